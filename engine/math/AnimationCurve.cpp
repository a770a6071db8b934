/*
 * Evaluates a curve through keys in time order, using cubic Hermite segments, and edits the key
 * list. Times outside the keys either take the nearest end value or are folded back into range by
 * the wrap mode. The constructor sorts the keys and the editing methods insert by time, but keys
 * may also be filled in unsorted, so Evaluate checks the order and sorts a copy when needed.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // A non-finite tangent on either side makes a step: the value holds at k0 until the time of
    // k1, where the next segment or the last key takes over.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    if (dt <= 0.0f) return k1.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs over 0..1, hence the factor dt.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyList) : keys(keyList) {
    std::stable_sort(keys.begin(), keys.end(), ByTime);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys.front().value;
    // Keys filled in from content may come unsorted.
    if (!std::is_sorted(keys.begin(), keys.end(), ByTime)) {
        std::vector<Keyframe> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), ByTime);
        return EvaluateSorted(sorted, preWrapMode, postWrapMode, time);
    }
    return EvaluateSorted(keys, preWrapMode, postWrapMode, time);
}

float AnimationCurve::EvaluateSorted(const std::vector<Keyframe>& k, WrapMode pre, WrapMode post, float time) {
    const float first = k.front().time;
    const float last = k.back().time;
    const float duration = last - first;
    if (time < first || time > last) {
        const WrapMode mode = time < first ? pre : post;
        // With no duration there is no span to repeat, so even a repeating mode takes the end
        // value.
        if (!Repeats(mode) || duration <= 0.0f) return time < first ? k.front().value : k.back().value;
        // Wrapping works on the offset from the first key, as a curve need not start at 0: for
        // keys from 1 to 3, time 3.5 passes in 2.5 with duration 2.
        time = first + (mode == WrapMode::Loop ? Mathf::Repeat(time - first, duration)
                                               : Mathf::PingPong(time - first, duration));
    }
    // At the last key's time upper_bound would return end(), leaving no next key to read.
    if (time >= last) return k.back().value;
    // The first key after `time`; its predecessor starts the segment.
    const auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (next == k.begin()) return k.front().value;
    return Hermite(*(next - 1), *next, time);
}

// The binary search needs keys already in time order; a key with an equal time goes after the
// existing ones.
int AnimationCurve::InsertSorted(const Keyframe& key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key, ByTime);
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys) {
        // Times are compared exactly; a duplicate leaves the curve unchanged and returns -1.
        if (k.time == key.time) return -1;
    }
    return InsertSorted(key);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    const auto i = static_cast<std::size_t>(index);
    // Only a key with neighbours on both sides is smoothed, using the slope between them: between
    // (0, 0) and (2, 4) a key at time 1 gets tangents of 2, whatever its value.
    if (i > 0 && i + 1 < keys.size()) {
        const Keyframe& prev = keys[i - 1];
        const Keyframe& next = keys[i + 1];
        const float slope = (next.value - prev.value) / (next.time - prev.time);
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) throw std::out_of_range("Index out of bounds.");
    Keyframe moved = key;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys[static_cast<std::size_t>(i)].time == key.time) {
            // Another key holds the target time, so the moved key keeps its old time but still
            // takes the new value and tangents.
            moved.time = keys[static_cast<std::size_t>(index)].time;
            break;
        }
    }
    keys.erase(keys.begin() + index);
    // The key may land at a different index than before, so callers must use the returned one.
    return InsertSorted(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("Index out of bounds.");
    keys.erase(keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key stands for a constant curve at
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With timeStart before timeEnd, the zero tangents face outwards, where no segment reads them.
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, tangent}, Keyframe{timeEnd, valueEnd, tangent, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // Flat tangents level the curve at both ends: from 0 to 1, a quarter of the way reads 0.15625.
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}};
}

}  // namespace engine
