/*
 * Drives one laser segment through its mesh renderer: colour, visibility and placement. Every
 * method looks the renderer up again and does nothing when it is gone, so a line with an
 * unassigned renderer is harmless to its caller and reads as inactive.
 */
#include "game/Game/Scripts/Enemy/Bosses/BossSniperLaserLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"

namespace Vornay {

namespace {
const int SHADER_BASE_COLOR = engine::Shader::PropertyToID("_BaseColor");
}

void BossSniperLaserLine::SetColor(const engine::Color& color) {
    if (auto* renderer = meshRenderer.Get()) {
        if (engine::Material* material = renderer->material()) material->SetColor(SHADER_BASE_COLOR, color);
    }
}

void BossSniperLaserLine::SetActive(bool active) {
    if (auto* renderer = meshRenderer.Get()) renderer->gameObject()->SetActive(active);
}

bool BossSniperLaserLine::IsActive() const {
    auto* renderer = meshRenderer.Get();
    return renderer && renderer->gameObject()->activeSelf();
}

void BossSniperLaserLine::Initialise(const engine::Vector3& startPos, const engine::Vector3& hitPos,
                                     const engine::Vector3& scale) {
    auto* renderer = meshRenderer.Get();
    if (!renderer) return;
    engine::Transform* t = renderer->transform();
    // The mesh is centred on the midpoint and stretched along its forward axis, so the caller must
    // pass the segment's length as scale.z. From z = 0 to z = 10 the centre is 5 and the length
    // 10.
    t->SetPosition((startPos + hitPos) / 2.0f);
    t->SetLocalScale(scale);
    t->SetRotation(engine::Quaternion::LookRotation(EnemyStateHelpers::DirectionOrZero(hitPos - startPos)));
}

}  // namespace Vornay
