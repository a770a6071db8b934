#pragma once
// A float curve through keys with cubic Hermite segments, held at the end values outside the
// keys unless a wrap mode repeats it.

#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace engine {

class AnimationCurve {
public:
    // Sorted by time; AddKey and MoveKey keep them so.
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyList);

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
    }

    // 0 with no keys, the key's value with one.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] int length() const { return static_cast<int>(keys.size()); }

    // Returns the new key's index, or -1 when a key at that time exists already.
    int AddKey(const Keyframe& key);
    // The tangents come from the neighbours (flat at the ends).
    int AddKey(float time, float value);
    // Replaces the key at index and returns its index after re-sorting. If another key sits at the
    // new time, the old time is kept. Throws std::out_of_range for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // Throws std::out_of_range for a bad index.
    void RemoveKey(int index);

    // A straight line; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value) {
        return Linear(timeStart, value, timeEnd, value);
    }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    static float EvaluateSorted(const std::vector<Keyframe>& sorted, WrapMode pre, WrapMode post, float time);
    int InsertSorted(const Keyframe& key);
};

}  // namespace engine
