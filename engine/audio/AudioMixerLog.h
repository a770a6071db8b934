#pragma once
// What the sources have sounded: every start, one-shot, stop, pause and resume, in order, with the
// real time it happened. Tests read it; the window front end may sound from it. Keeps the latest
// kCapacity entries so a long run does not grow without bound.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

class AudioMixerLog {
public:
    ENGINE_NESTED_ENUM(Kind, Play, OneShot, Stop, Pause, UnPause)

    struct Entry {
        Kind kind = Kind::Play;
        std::string clip;     // the clip's name
        float volume = 1.0f;  // the source's volume (times the scale for a one-shot)
        float pitch = 1.0f;
        bool loop = false;
        Ref<AudioSource> source;
        std::string sourceName;  // the source's object, readable after it is gone
        float time = 0.0f;       // unscaled time
    };

    static constexpr std::size_t kCapacity = 4096;

    [[nodiscard]] static const std::deque<Entry>& entries();
    // Entries ever recorded since the last Clear, including those dropped for capacity.
    [[nodiscard]] static std::size_t totalRecorded();
    // Recorded entries of that kind and clip name still held.
    [[nodiscard]] static int Count(Kind kind, std::string_view clip);
    static void Record(Entry entry);
    static void Clear();
};

}  // namespace engine
