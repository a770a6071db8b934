#pragma once
// An angular limit of a joint, in degrees.

namespace engine {

struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("limit", limit);
        v("bounciness", bounciness);
        v("contactDistance", contactDistance);
    }
};

}  // namespace engine
