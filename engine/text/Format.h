#pragma once
// Composite formatting as .NET's string.Format: "{0}", "{1:F2}", "{0,5}", "{0,-6:D2}", with "{{" and
// "}}" for literal braces. Arguments: numbers (engine/text/NumberFormat rules), bool ("True"),
// char, strings, enums (their name; the number with "D"/"X" formats), and any type with a
// ToString(std::string_view format) or ToString() member or a free ToString(const T&) found by
// argument-dependent lookup. Alignment pads to a width counted in UTF-16 code units, as .NET does.
// A malformed format or an index without argument throws std::invalid_argument.
//
// The arguments are described on the stack and numbers are written straight into the result, so
// a call allocates nothing beyond its result (and what an argument's own ToString allocates).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/text/NumberFormat.h"

namespace engine {

namespace detail {

struct FormatArg {
    enum class Kind : std::uint8_t { Signed, Unsigned, Double, Float, Bool, Char, String, Enum, Object };
    using AppendFn = void (*)(std::string& out, const void* object, std::string_view format);

    Kind kind = Kind::Signed;
    int bits = 64;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    float f = 0;
    std::string_view s;
    const void* object = nullptr;
    AppendFn append = nullptr;  // objects: the text; enums: the name
};

template <class T>
concept HasFormatToString = requires(const T& v, std::string_view format) {
    { v.ToString(format) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class T>
void AppendObject(std::string& out, const void* object, std::string_view format) {
    const T& v = *static_cast<const T*>(object);
    if constexpr (HasFormatToString<T>) {
        if constexpr (HasToString<T>) {
            if (format.empty()) {
                out += v.ToString();
                return;
            }
        }
        out += v.ToString(format);
    } else if constexpr (HasToString<T>) {
        out += v.ToString();
    } else {
        out += ToString(v);
    }
}

template <class E>
void AppendEnumName(std::string& out, const void* object, std::string_view) {
    out += EnumToString(*static_cast<const E*>(object));
}

template <class T>
FormatArg MakeArg(const T& v) {
    FormatArg a;
    using K = FormatArg::Kind;
    if constexpr (std::same_as<T, bool>) {
        a.kind = K::Bool;
        a.i = v ? 1 : 0;
    } else if constexpr (std::same_as<T, char>) {
        a.kind = K::Char;
        a.i = v;
    } else if constexpr (std::same_as<T, float>) {
        a.kind = K::Float;
        a.f = v;
    } else if constexpr (std::is_floating_point_v<T>) {
        a.kind = K::Double;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        a.kind = K::Signed;
        a.i = v;
        a.bits = static_cast<int>(sizeof(T) * 8);
    } else if constexpr (std::is_integral_v<T>) {
        a.kind = K::Unsigned;
        a.u = v;
    } else if constexpr (std::is_enum_v<T>) {
        a.kind = K::Enum;
        a.i = static_cast<std::int64_t>(v);
        a.bits = static_cast<int>(sizeof(T) * 8);
        a.object = &v;
        a.append = &AppendEnumName<T>;
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
        a.kind = K::String;  // a null text prints nothing, as .NET prints null
        if (v != nullptr) a.s = std::string_view(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        a.kind = K::String;
        a.s = std::string_view(v);
    } else {
        static_assert(HasFormatToString<T> || HasToString<T> || HasFreeToString<T>,
                      "Format argument needs a ToString");
        a.kind = K::Object;
        a.object = &v;
        a.append = &AppendObject<T>;
    }
    return a;
}

void FormatComposite(std::string& out, std::string_view format, const FormatArg* args, std::size_t count);

}  // namespace detail

// Appends to `out` (reuse one string across frames to avoid allocating at all).
template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        detail::FormatComposite(out, format, nullptr, 0);
    } else {
        const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeArg(args)...};
        detail::FormatComposite(out, format, list.data(), list.size());
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    out.reserve(format.size() + 8 * sizeof...(Args));
    FormatTo(out, format, args...);
    return out;
}

}  // namespace engine
