/*
 * Registers the scenery marker as a component and makes its mirrored copies, both directions
 * sharing one helper.
 */
#include "game/Game/Scripts/LevelSystem/LevelEditorItem.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(LevelEditorItem);

engine::GameObject* LevelEditorItem::MirrorX() { return Mirror(true); }

engine::GameObject* LevelEditorItem::MirrorZ() { return Mirror(false); }

// Only the placement is mirrored: local position (3, 0, 2) becomes (-3, 0, 2) along x, while
// rotation and scale are copied unchanged. Returns null when no copy could be made.
engine::GameObject* LevelEditorItem::Mirror(bool alongX) {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* copy = engine::Instantiate(gameObject(), parent, false);
    if (!copy) return nullptr;
    engine::Vector3 position = transform()->localPosition();
    if (alongX) {
        position.x = -position.x;
    } else {
        position.z = -position.z;
    }
    copy->transform()->SetLocalPosition(position);
    copy->transform()->SetLocalRotation(transform()->localRotation());
    copy->transform()->SetLocalScale(transform()->localScale());
    return copy;
}

}  // namespace Vornay
