#pragma once
// What a virtual camera asks of the real camera's lens.

namespace engine {

struct LensSettings {
    // Vertical, in degrees (perspective cameras).
    float fieldOfView = 40.0f;
    // Half the vertical view in world units (orthographic cameras).
    float orthographicSize = 10.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
    }
};

}  // namespace engine
