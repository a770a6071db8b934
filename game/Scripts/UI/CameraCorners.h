#pragma once
// The world rectangle a camera sees at depth 0: left and bottom under the screen's lower-left
// corner, right and top under its upper-right one.

namespace engine {
class Camera;
}

namespace Vornay {

class CameraCorners {
public:
    explicit CameraCorners(const engine::Camera* camera);

    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float right() const { return right_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float bottom() const { return bottom_; }
    [[nodiscard]] float Width() const { return right_ - left_; }
    [[nodiscard]] float Height() const { return top_ - bottom_; }

private:
    float left_ = 0.0f;
    float right_ = 0.0f;
    float top_ = 0.0f;
    float bottom_ = 0.0f;
};

}  // namespace Vornay
