// The fuzz entries of number and date texts: parsing, and formatting with the text as the format.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringUtil.h"
#include "engine/text/TimeSpan.h"
#include "fuzz/FuzzEntries.h"

namespace fuzz {

namespace {

// The input's first line is the text, the rest the format (both may be empty).
std::pair<std::string_view, std::string_view> Split(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const auto newline = all.find('\n');
    // Without a newline the whole input serves as both: F2 is parsed as a text and also used as a
    // format, while 12, newline, F2 gives 12 and F2 apart.
    if (newline == std::string_view::npos) return {all, all};
    return {all.substr(0, newline), all.substr(newline + 1)};
}

// Runs one call that may refuse its format with invalid_argument. Other exceptions pass through
// and fail the entry, and a refusal here does not stop the calls after it.
template <class F>
void Refusable(F&& f) {
    try {
        f();
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

int NumberText(const std::uint8_t* data, std::size_t size) {
    const auto parts = Split(data, size);
    const std::string_view text = parts.first, format = parts.second;
    (void)engine::TryParseInt(text);
    (void)engine::TryParseInt64(text);
    (void)engine::TryParseBool(text);
    const auto f = engine::TryParseFloat(text);
    const auto d = engine::TryParseDouble(text);
    // When the text is no number a fixed one stands in, so the format is exercised for every
    // input.
    Refusable([&] { (void)engine::FormatNumber(d.value_or(-1234.5678), format); });
    Refusable([&] { (void)engine::FormatNumber(f.value_or(0.125f), format); });
    // This value does not fit in 32 bits, and the 200 below does not fit in a signed byte, so both
    // integer widths meet the format.
    Refusable([&] { (void)engine::FormatNumber(std::int64_t{-9000000000}, format); });
    Refusable([&] { (void)engine::FormatNumber(std::uint8_t{200}, format); });
    return 0;
}

int DateText(const std::uint8_t* data, std::size_t size) {
    const auto parts = Split(data, size);
    const std::string_view text = parts.first, format = parts.second;
    (void)engine::DateTime::TryParse(text);
    (void)engine::DateTime::TryParse(text, engine::DateTimeStyles::RoundtripKind);
    (void)engine::DateTime::TryParseExact(text, format);
    // Day, month, hour, minute and second all differ, and most are single digits, which a format
    // may have to pad.
    const engine::DateTime sample(2024, 3, 5, 14, 7, 9, 123, engine::DateTimeKind::Utc);
    Refusable([&] { (void)sample.ToString(format); });
    // The ends of the range, where rounding or negating a value could overflow.
    Refusable([&] { (void)engine::DateTime::MaxValue().ToString(format); });
    Refusable([&] { (void)engine::TimeSpan::MinValue().ToString(format); });
    return 0;
}

}  // namespace fuzz
