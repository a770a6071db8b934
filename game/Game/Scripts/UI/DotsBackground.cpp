/*
 * Copies the configured colours and drift into the background image's material, doing nothing
 * without an image or a material of its own. Shader property ids are looked up once and reused by
 * later calls.
 */
#include "game/Game/Scripts/UI/DotsBackground.h"

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Vornay {

namespace {
struct DotsProperties {
    int baseColor = engine::Shader::PropertyToID("_BaseColor");
    int dotsColor = engine::Shader::PropertyToID("_DotsColor");
    int movingSpeed = engine::Shader::PropertyToID("_MovingSpeed");
};
// A function-local static delays the lookups until the first call, instead of running them during
// static initialisation.
const DotsProperties& Properties() {
    static const DotsProperties ids;
    return ids;
}
}  // namespace

void DotsBackground::ApplyParams() {
    BackgroundUI* image = backgroundImage.Get();
    if (!image) return;
    engine::Material* material = image->material();
    // The shared default material is every graphic's: only an authored dots material takes these.
    if (!material || material == engine::Graphic::defaultGraphicMaterial()) return;
    const DotsProperties& ids = Properties();
    material->SetColor(ids.baseColor, baseColor);
    material->SetColor(ids.dotsColor, dotsColor);
    // The shader property takes four components; x and y carry the drift.
    material->SetVector(ids.movingSpeed, engine::Vector4(movingSpeed.x, movingSpeed.y, 0.0f, 0.0f));
}

}  // namespace Vornay
