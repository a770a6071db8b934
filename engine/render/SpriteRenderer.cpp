/*
 * Reports the sprite's bounds with the transform's matrix, or no bounds at all while no sprite is
 * set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

bool SpriteRenderer::LocalBounds(Bounds& local, Matrix4x4& toWorld) const {
    const Sprite* s = sprite_.Get();
    if (!s) return false;
    local = s->bounds();
    // Flipping mirrors about the pivot, so the centre changes sign and the size stays.
    if (flipX_) local.center.x = -local.center.x;
    if (flipY_) local.center.y = -local.center.y;
    toWorld = transform()->localToWorldMatrix();
    return true;
}

}  // namespace engine
