/*
 * Builds the frame's picture by calling the drawing steps in painting order: what is added later
 * covers what came before, so the labels end up on top.
 */
#include "app/frontend/PictureBuilder.h"

#include "app/frontend/CanvasDrawing.h"
#include "app/frontend/WorldDrawing.h"
#include "engine/core/Overlay.h"
#include "engine/text/StringUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

Picture PictureBuilder::Build(int width, int height) {
    Picture picture(width, height);
    WorldDrawing::AddCameras(picture);
    CanvasDrawing::Add(picture, Canvas::GetDrawList());
    AddOverlayLabels(picture);
    return picture;
}

void PictureBuilder::AddOverlayLabels(Picture& picture) {
    for (const Overlay::Label& label : Overlay::Labels()) {
        const float size = static_cast<float>(label.fontSize > 0 ? label.fontSize : kDefaultLabelSize);
        float top = label.rect.y;
        for (std::string& line : Split(label.text, '\n')) {
            // The zero width keeps the line's natural width. AddText drops an empty line, yet the
            // next one still moves down by one text size.
            picture.AddText(std::move(line), Rect{label.rect.x, top, 0.0f, size}, size, label.bold, label.color);
            top += size;
        }
    }
}

}  // namespace engine
