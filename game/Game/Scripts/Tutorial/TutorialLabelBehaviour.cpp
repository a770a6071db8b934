/*
 * Keeps a label in place above a moving transform: `Activate` stores the target and offset,
 * `Update` copies the target's position every frame, and `Disable` hides the object so that it can
 * be shown again.
 */
#include "game/Game/Scripts/Tutorial/TutorialLabelBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/animation/Animation.h"

namespace Vornay {

ENGINE_COMPONENT(TutorialLabelBehaviour);

void TutorialLabelBehaviour::Awake() {
    // The label's bob, when its template has one.
    labelAnimation = gameObject()->GetComponentInChildren<engine::Animation>();
}

void TutorialLabelBehaviour::Update() {
    // The offset is added in world space, so the parent's rotation does not swing the label; with
    // the parent gone, the label stays where it last was.
    if (engine::Transform* parent = parentTransform.Get()) transform()->SetPosition(parent->position() + offset);
}

void TutorialLabelBehaviour::Activate(const std::string& text, engine::Transform* parent, const engine::Vector3& labelOffset) {
    parentTransform = parent;
    offset = labelOffset;
    if (engine::DistanceFieldText* l = label.Get()) l->SetText(text);
    gameObject()->SetActive(true);
    if (engine::Behaviour* animation = labelAnimation.Get()) animation->SetEnabled(true);
}

void TutorialLabelBehaviour::Disable() {
    gameObject()->SetActive(false);
    if (engine::Behaviour* animation = labelAnimation.Get()) animation->SetEnabled(false);
}

}  // namespace Vornay
