#pragma once
// Pixel drawing into a readable texture (debug pictures). Pixels outside the texture are skipped;
// call Apply on the texture afterwards.

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

namespace engine {
class Texture2D;
}

namespace Vornay {

class TextureExtensions {
public:
    // Every pixel of the straight line from `from` to `to`, both ends included.
    static void DrawLine(engine::Texture2D* texture, engine::Vector2Int from, engine::Vector2Int to,
                         const engine::Color& color);
    // A filled square of (2 x radius + 1) pixels a side around `centre`.
    static void DrawBigDot(engine::Texture2D* texture, engine::Vector2Int centre, const engine::Color& color,
                           int radius = 1);
};

}  // namespace Vornay
