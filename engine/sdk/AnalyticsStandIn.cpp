/*
 * Checks analytics events against naming and size limits, appends the accepted ones to a log in
 * the data folder, and hands out an instance id that is kept between runs. Callers arrive through
 * Analytics::Get(), which falls back to the singleton here while no other implementation is
 * installed. Logging is done before LogEvent returns, whereas id requests go through SdkEventQueue
 * and end after a delay. The reset hook added by the constructor restores the scripted delay and
 * fault and also uninstalls a replacement implementation.
 */
#include "engine/sdk/AnalyticsStandIn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/sdk/SdkEventQueue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

namespace engine::sdk {

namespace {

// Not owned: an installed implementation must outlive its use here, or be taken out with
// Install(nullptr) first.
Analytics* installed = nullptr;

// Names under these prefixes belong to the analytics service itself (its automatic events and
// parameters), so the game may not log them.
constexpr std::array<std::string_view, 2> kReservedPrefixes = {"analytics_", "sdk_"};
// Matched as whole, case-sensitive names, unlike the prefixes: "error" is refused, "error_shown"
// passes.
constexpr std::array<std::string_view, 19> kReservedEvents = {
    "ad_activeview",  "ad_click",        "ad_exposure",          "ad_query",
    "adunit_exposure", "app_clear_data", "app_exception",        "app_remove",
    "app_update",     "error",           "first_open",           "first_visit",
    "in_app_purchase", "notification_dismiss", "notification_foreground", "notification_open",
    "os_update",      "screen_view",     "session_start"};

// 1 to 40 characters of letters, digits and underscores, starting with a letter, no reserved prefix.
bool IsValidName(std::string_view name) {
    // The empty check has to come first, since front() on an empty view is undefined.
    if (name.empty() || name.size() > AnalyticsStandIn::kMaxNameLength) return false;
    // The cast matters because std::isalpha is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    if (!std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
        return false;
    }
    // substr stops at the end of the name, so the short name "sdk" compares unequal to "sdk_" and
    // passes, while "sdk_init" is refused.
    return std::none_of(kReservedPrefixes.begin(), kReservedPrefixes.end(),
                        [&](std::string_view p) { return name.substr(0, p.size()) == p; });
}

bool IsHex32(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

Analytics& Analytics::Get() { return installed ? *installed : AnalyticsStandIn::Instance(); }

void Analytics::Install(Analytics* implementation) { installed = implementation; }

AnalyticsStandIn& AnalyticsStandIn::Instance() {
    static AnalyticsStandIn instance;
    return instance;
}

AnalyticsStandIn::AnalyticsStandIn() {
    Engine::onReset().Add([this] {
        Reset();
        installed = nullptr;
    });
}

// Leaves the log and the id file alone, so the instance id survives a world reset.
void AnalyticsStandIn::Reset() {
    nextInstanceIdFault_.reset();
    instanceIdDelay_ = kDefaultInstanceIdDelay;
    reportedWriteFailure_ = false;
}

void AnalyticsStandIn::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Applies to event names alone; a parameter may be called "error".
    const bool reserved = std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end();
    if (!IsValidName(name) || reserved) {
        Debug::LogError("[Analytics] Event not logged: invalid or reserved name \"" + std::string(name) + "\"");
        return;
    }
    Json params = Json::object();
    for (const AnalyticsParameter& p : parameters) {
        // Counts the parameters kept so far, so a dropped one uses up no place. A repeated name
        // overwrites its earlier value and adds nothing to the count, but once 25 are kept even a
        // repeat is dropped.
        if (params.size() == kMaxParameters) {
            Debug::LogWarning("[Analytics] " + std::string(name) + ": more than 25 parameters, \"" + p.name + "\" dropped");
            continue;
        }
        if (!IsValidName(p.name)) {
            Debug::LogWarning("[Analytics] " + std::string(name) + ": parameter with invalid name \"" + p.name + "\" dropped");
            continue;
        }
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            // Measured in bytes: a value of 100 passes, one of 101 is dropped while the rest of
            // the event is still logged.
            if (text->size() > kMaxStringValueLength) {
                Debug::LogWarning("[Analytics] " + std::string(name) + ": value of \"" + p.name +
                                  "\" is longer than 100 characters, dropped");
                continue;
            }
            params[p.name] = *text;
        } else if (const auto* number = std::get_if<std::int64_t>(&p.value)) {
            params[p.name] = *number;
        } else {
            params[p.name] = std::get<double>(p.value);
        }
    }
    Json line = Json::object();
    line["time"] = Clock::UnixTimeSeconds();
    line["name"] = std::string(name);
    line["params"] = std::move(params);

    const auto path = DataFolder::File(kLogFileName);
    // Append mode keeps the lines of earlier runs, and binary mode keeps '\n' from being
    // translated on Windows.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line.dump() << '\n';
    // Pushes the buffered line out now, so that a failed write shows in the stream state tested
    // below. A failed open shows there too.
    out.flush();
    if (!out && !reportedWriteFailure_) {
        reportedWriteFailure_ = true;
        Debug::LogError("[Analytics] Cannot write " + path.string());
    }
}

Task<std::string> AnalyticsStandIn::GetAnalyticsInstanceIdAsync() {
    Task<std::string> task;
    // Taken when the request is made, so one scripted fault hits one request, and a fault set
    // afterwards waits for the next.
    auto fault = std::exchange(nextInstanceIdFault_, std::nullopt);
    SdkEventQueue::Get().Schedule(instanceIdDelay_, [this, task, fault = std::move(fault)] {
        if (fault) task.SetException(*fault);
        else task.SetResult(LoadOrCreateInstanceId());
    });
    return task;
}

std::string AnalyticsStandIn::LoadOrCreateInstanceId() {
    const auto path = DataFolder::File(kInstanceIdFileName);
    if (auto read = FileSystem::ReadAll(path, 64)) {
        const std::string stored(read.bytes.begin(), read.bytes.end());
        // Anything but exactly 32 hex digits is replaced by a new id; a stored id followed by a
        // newline has 33 characters and fails.
        if (IsHex32(stored)) return stored;
    }
    std::array<std::uint8_t, 16> bytes{};
    if (!SecureRandom::Fill(bytes)) {
        Debug::LogError("[Analytics] No secure random bytes for the instance id");
        return Md5::Hex(bytes);  // not kept, so the next run tries again
    }
    const std::string id = Md5::Hex(bytes);
    // A failed write is logged but the id is still returned; a later request may then produce a
    // different one.
    if (auto written = FileSystem::WriteAtomic(path, id); !written) {
        Debug::LogError("[Analytics] Cannot keep the instance id: " + written.error);
    }
    return id;
}

}  // namespace engine::sdk
