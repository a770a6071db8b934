#pragma once
// The whole picture of the current frame: the cameras' world, the canvases, then the overlay labels.

#include "app/frontend/Picture.h"

namespace engine {

class PictureBuilder {
public:
    // Text size of overlay labels that name none, in pixels.
    static constexpr int kDefaultLabelSize = 24;

    [[nodiscard]] static Picture Build(int width, int height);
    static void AddOverlayLabels(Picture& picture);
};

}  // namespace engine
