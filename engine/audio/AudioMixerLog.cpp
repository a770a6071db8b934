/*
 * Holds one shared, bounded list of sound events plus a running total, both emptied by Clear and
 * on an engine reset.
 */
#include "engine/audio/AudioMixerLog.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct LogState {
    std::deque<AudioMixerLog::Entry> entries;
    std::size_t total = 0;
};

LogState& L() {
    static LogState s;
    return s;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { AudioMixerLog::Clear(); });
    return true;
}();

}  // namespace

const std::deque<AudioMixerLog::Entry>& AudioMixerLog::entries() { return L().entries; }

std::size_t AudioMixerLog::totalRecorded() { return L().total; }

int AudioMixerLog::Count(Kind kind, std::string_view clip) {
    const auto& e = L().entries;
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const Entry& x) { return x.kind == kind && x.clip == clip; }));
}

void AudioMixerLog::Record(Entry entry) {
    auto& s = L();
    // Dropping the oldest entry first keeps the list within kCapacity, while the total still
    // grows: 5000 records leave 4096 entries and a total of 5000.
    if (s.entries.size() >= kCapacity) s.entries.pop_front();
    s.entries.push_back(std::move(entry));
    ++s.total;
}

void AudioMixerLog::Clear() {
    L() = LogState{};
}

}  // namespace engine
