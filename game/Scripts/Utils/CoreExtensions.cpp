/*
 * Holds the helpers that need the full engine types or have no template parameters. The transform
 * setters read the whole vector, replace one component through the pure vector functions and write
 * it back. The random helpers build on each other: the rotated box uses the plain box draw, and
 * the ID draw uses the generic unique selection.
 */
#include "game/Scripts/Utils/CoreExtensions.h"

#include <cctype>
#include <cmath>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace Vornay {

using engine::Vector3;

std::string CoreExtensions::ToHex(const engine::Color& c) {
    const engine::Color32 c32(c);
    // Alpha is dropped: channels 255, 128, 0 give "#FF8000".
    return engine::Format("#{0:X2}{1:X2}{2:X2}", static_cast<int>(c32.r), static_cast<int>(c32.g), static_cast<int>(c32.b));
}

Vector3 CoreExtensions::ToWorldPosition(const engine::Vector2& screenPoint, float depth) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, depth)) : Vector3::zero;
}

void CoreExtensions::SetAlpha(engine::Graphic* graphic, float a) {
    if (graphic) graphic->SetColor(SetAlpha(graphic->color(), a));
}

engine::Transform* CoreExtensions::ResetLocal(engine::Transform* t) {
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(Vector3::one);
    return t;
}

engine::Transform* CoreExtensions::ResetGlobal(engine::Transform* t) {
    t->SetPosition(Vector3::zero);
    t->SetRotation(engine::Quaternion::identity);
    // Position and rotation are set in world space but the scale is local, so a scaled parent
    // still affects the final size.
    t->SetLocalScale(Vector3::one);
    return t;
}

void CoreExtensions::SetPositionX(engine::Transform* t, float x) { t->SetPosition(SetX(t->position(), x)); }
void CoreExtensions::SetPositionY(engine::Transform* t, float y) { t->SetPosition(SetY(t->position(), y)); }
void CoreExtensions::SetPositionZ(engine::Transform* t, float z) { t->SetPosition(SetZ(t->position(), z)); }
// Negating keeps the magnitude, so a second flip restores the original scale.
void CoreExtensions::FlipX(engine::Transform* t) { t->SetLocalScale(MultX(t->localScale(), -1.0f)); }
void CoreExtensions::FlipY(engine::Transform* t) { t->SetLocalScale(MultY(t->localScale(), -1.0f)); }

Vector3 CoreExtensions::GetRandomPositionAroundObject(const Vector3& p, float minRadius, float maxRadius) {
    const float r = engine::Random::Range(minRadius, maxRadius);
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // The offset lies in the XZ plane and the height of p is kept: radius 2 at 90 degrees adds 2
    // to z.
    return {p.x + r * std::cos(angle), p.y, p.z + r * std::sin(angle)};
}

Vector3 CoreExtensions::GetRandomPosition(const engine::Bounds& bounds) {
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

Vector3 CoreExtensions::GetRandomPosition(const engine::Bounds& bounds, const engine::Quaternion& rotation,
                                          const Vector3& offset) {
    // The box is drawn around the origin so that the rotation turns it about its own centre.
    // Adding the centre first would swing the point around the world origin.
    const Vector3 local = GetRandomPosition(engine::Bounds(Vector3::zero, bounds.size()));
    return bounds.center + rotation * local + offset;
}

std::vector<int> CoreExtensions::GetUniqueRandomObjectIDs(int size, int count) {
    // A negative size is treated as zero and gives an empty list.
    std::vector<int> ids(static_cast<std::size_t>(std::max(0, size)));
    std::iota(ids.begin(), ids.end(), 0);
    return GetUniqueRandomObjects(ids, count);
}

std::string CoreExtensions::AddSpaces(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // The cast matters: passing a negative char to the character tests is undefined behaviour.
        if (!std::islower(static_cast<unsigned char>(text[i]))) continue;
        // The pattern also takes a blank that is already there between the two letters.
        std::size_t j = i + 1;
        // Skipping an existing blank keeps "Main Menu" from getting a second one.
        if (j < text.size() && text[j] == ' ') ++j;
        if (j < text.size() && std::isupper(static_cast<unsigned char>(text[j]))) {
            out += ' ';
            out += text[j];
            // The upper-case letter is already written, so the loop resumes after it. When no pair
            // is found, i stays put and a skipped blank is copied on the next pass.
            i = j;
        }
    }
    return out;
}

std::string CoreExtensions::FindStringInsideBrackets(std::string_view text) {
    const auto open = text.find('[');
    if (open == std::string_view::npos) return {};
    // Searching after the opening bracket ignores an earlier closing one: "a]b[c]" gives "c".
    const auto close = text.find(']', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

}  // namespace Vornay
