/*
 * Both routines draw straight into the caller's texture through SetPixel, do nothing on a null
 * texture, and leave Apply to the caller.
 */
#include "game/Scripts/Utils/TextureExtensions.h"

#include <cstdlib>

#include "engine/render/Texture2D.h"

namespace Vornay {

void TextureExtensions::DrawLine(engine::Texture2D* texture, engine::Vector2Int from, engine::Vector2Int to,
                                 const engine::Color& color) {
    if (!texture) return;
    // Bresenham: whole pixels only, no gaps whatever the slope.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    for (;;) {
        texture->SetPixel(x, y, color);
        if (x == to.x && y == to.y) break;
        // `twice` is taken once, so both tests judge the same error and a diagonal step can move x
        // and y together. From (0,0) to (3,1) the error starts at 2 and the pixels are (0,0),
        // (1,0), (2,1), (3,1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void TextureExtensions::DrawBigDot(engine::Texture2D* texture, engine::Vector2Int centre, const engine::Color& color,
                                   int radius) {
    if (!texture) return;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) texture->SetPixel(x, y, color);
    }
}

}  // namespace Vornay
