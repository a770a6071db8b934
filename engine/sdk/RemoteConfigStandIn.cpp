/*
 * Simulates remote configuration with values that move through two maps: a fetch fills staged_,
 * activation copies it to active_, and GetValue reads active_ alone. FetchAsync and ActivateAsync
 * return their task at once and finish it in an event on SdkEventQueue, so callers see no change
 * before a later frame. A fetch is answered from the cache if recent enough, then refused if
 * throttled, and otherwise ends as the next scripted outcome says. The same code picks the
 * implementation that DefaultInstance() hands out, and an engine reset returns both to their
 * initial state.
 */
#include "engine/sdk/RemoteConfigStandIn.h"

#include "engine/assets/ContentFault.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/sdk/SdkEventQueue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

namespace engine::sdk {

namespace {

// Borrowed, not owned: an installed object must stay alive until it is replaced or the engine is
// reset.
RemoteConfig* installed = nullptr;

// 4 MiB, or 4,194,304 bytes.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{4} << 20;

}  // namespace

RemoteConfig& RemoteConfig::DefaultInstance() { return installed ? *installed : RemoteConfigStandIn::Instance(); }

void RemoteConfig::Install(RemoteConfig* implementation) { installed = implementation; }

RemoteConfigStandIn& RemoteConfigStandIn::Instance() {
    static RemoteConfigStandIn instance;
    return instance;
}

RemoteConfigStandIn::RemoteConfigStandIn() {
    // Capturing `this` works because the sole instance is the static one in Instance().
    Engine::onReset().Add([this] {
        Reset();
        installed = nullptr;
    });
}

// Fetches still under way are not cancelled here; their events sit in SdkEventQueue, which clears
// them in its own OnReset.
void RemoteConfigStandIn::Reset() {
    staged_.clear();
    active_.clear();
    hasStaged_ = false;
    hasFetched_ = false;
    info_ = ConfigInfo{};
    outcomes_.clear();
    fetchDelay_ = kDefaultFetchDelay;
    serverFetches_ = 0;
}

bool RemoteConfigStandIn::ReadValues(std::map<std::string, std::string>& values, std::string& error) {
    const std::filesystem::path path = DataFolder::File(kFileName);
    Json json;
    // The data folder's file replaces the asset entirely: keys are not merged, and a broken file
    // fails the fetch instead of falling back to the asset.
    if (FileSystem::Exists(path)) {
        // The data folder's file stands in for the service: outside input, refused with a log line.
        const auto read = FileSystem::ReadAll(path, kMaxFileBytes);
        if (!read) {
            error = read.error;
            return false;
        }
        json = ParseJson(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
        if (json.is_discarded() || !json.is_object()) {
            error = path.string() + " is not a JSON object";
            return false;
        }
    } else if (Resources::Exists(kAssetPath)) {
        // The authored defaults are content: a fault in them is bad content, as for any settings.
        try {
            ContentFault::Recording([&] {
                json = Resources::ReadJson(kAssetPath);
                if (!json.is_object()) throw ContentError(Resources::FilePath(kAssetPath), "", "expected an object");
            });
        } catch (const ContentError& e) {
            error = e.what();
            return false;
        }
    } else {
        return true;  // nothing configured: no values
    }
    for (const auto& [key, value] : json.items()) {
        // Strings lose their quotes, other members keep their JSON form: "5" and 5 both become the
        // text 5, and true becomes the text true.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

Task<> RemoteConfigStandIn::FetchAsync(TimeSpan cacheExpiration) {
    Task<> task;
    const DateTime now = Clock::UtcNow();
    // The comparison is strict, so an expiry of zero does not accept a fetch made at this very
    // moment. With an expiry of 12 hours, a fetch one hour old is reused. This path leaves staged_
    // alone and uses up no scripted outcome.
    if (hasFetched_ && now.Ticks() - info_.fetchTime.Ticks() < cacheExpiration.Ticks()) {
        SdkEventQueue::Get().Schedule(0.0, [this, task] {
            info_.lastFetchStatus = LastFetchStatus::Success;
            task.SetResult();
        });
        return task;
    }
    // Checked after the cache, so a recent fetch still succeeds during a throttle. A refusal uses
    // up no scripted outcome either.
    if (now.Ticks() < info_.throttledEndTime.Ticks()) {
        SdkEventQueue::Get().Schedule(0.0, [this, task] {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            task.SetException("Fetch throttled");
        });
        return task;
    }
    FetchOutcome outcome = FetchOutcome::Completed();
    if (!outcomes_.empty()) {
        outcome = std::move(outcomes_.front());
        outcomes_.pop_front();
    }
    ++serverFetches_;
    // Must be read before Pending is written, because an outcome without a status puts this value
    // back.
    const LastFetchStatus before = info_.lastFetchStatus;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    SdkEventQueue::Get().Schedule(fetchDelay_, [this, task, before, outcome = std::move(outcome)] {
        const LastFetchStatus reported = outcome.status.value_or(before);
        switch (outcome.task) {
            case TaskStatus::Canceled:
                info_.lastFetchStatus = reported;
                task.SetCanceled();
                return;
            case TaskStatus::Faulted:
                info_.lastFetchStatus = reported;
                info_.lastFetchFailureReason = outcome.failureReason;
                if (outcome.failureReason == FetchFailureReason::Throttled) {
                    // Counted from the end of the fetch, not from the call: with a 0.25 s delay, a
                    // 60 s throttle lasts until about 60.25 s after FetchAsync.
                    info_.throttledEndTime =
                        DateTime(Clock::UtcNowTicks() + TimeSpan::FromSeconds(outcome.throttleSeconds).Ticks(),
                                 DateTimeKind::Utc);
                }
                task.SetException(outcome.message);
                return;
            default: break;
        }
        // Read into a local map first, so a failed read leaves the staged values and the last
        // fetch time as they were.
        std::map<std::string, std::string> values;
        std::string error;
        if (!ReadValues(values, error)) {
            Debug::LogError("[RemoteConfig] " + error);
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            task.SetException(error);
            return;
        }
        staged_ = std::move(values);
        hasStaged_ = true;
        hasFetched_ = true;
        // Set on success only; a failed or cancelled fetch therefore does not renew the cache.
        info_.fetchTime = Clock::UtcNow();
        info_.lastFetchStatus = reported;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        task.SetResult();
    });
    return task;
}

Task<bool> RemoteConfigStandIn::ActivateAsync() {
    Task<bool> task;
    SdkEventQueue::Get().Schedule(0.0, [this, task] {
        // Evaluated when the event runs, not at the call, so a fetch that finishes in between is
        // included. The flag is then cleared, and a second activation without a new fetch gives
        // false.
        const bool activated = hasStaged_;
        // Replaces the whole map, so keys missing from the newest fetch disappear.
        if (activated) active_ = staged_;
        hasStaged_ = false;
        task.SetResult(activated);
    });
    return task;
}

ConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
    const auto it = active_.find(std::string(key));
    if (it == active_.end()) return {};
    return ConfigValue(it->second, ValueSource::RemoteValue);
}

}  // namespace engine::sdk
