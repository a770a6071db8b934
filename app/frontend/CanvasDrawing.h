#pragma once
// The canvases' graphics from the UI's draw list, bottom to top: each graphic's mesh as coloured
// (and textured) triangles, texts as font runs, with canvas-group alpha and mask clip rects.
// Overlay canvases stand in screen pixels; camera canvases are projected through their camera,
// world canvases through theirs or the main camera.

#include <vector>

namespace engine {

class Picture;
struct UIDrawItem;

class CanvasDrawing {
public:
    static void Add(Picture& picture, const std::vector<UIDrawItem>& drawList);
};

}  // namespace engine
