/*
 * Moves a UI element under another parent and later restores it from values recorded at
 * construction. The constructor must therefore run while the element is still in its original
 * place. SetNewParent can leave a dummy in the vacated slot, and Reset removes that dummy before
 * returning the element.
 */
#include "game/Game/Scripts/Tutorial/TransformCase.h"

namespace Vornay {

TransformCase::TransformCase(engine::RectTransform* element) : rectTransform(element) {
    // With a null element the handle stays empty, and both SetNewParent and Reset leave the
    // hierarchy alone.
    if (!element) return;
    siblingIndex = element->GetSiblingIndex();
    parentTransform = element->parent();
    anchoredPosition = element->anchoredPosition();
    size = element->sizeDelta();
    scale = element->localScale();
    rotation = element->localRotation();
}

void TransformCase::SetNewParent(engine::Transform* newParent, bool createDummy) {
    engine::RectTransform* element = rectTransform.Get();
    if (!element) return;
    if (createDummy) {
        engine::GameObject* dummy = engine::GameObject::CreateWith<engine::RectTransform>(DUMMY_NAME, parentTransform.Get());
        auto* rect = static_cast<engine::RectTransform*>(dummy->transform());
        // The dummy takes the element's recorded slot and geometry, so a layout that arranges the
        // siblings still finds something of the same size there.
        rect->SetSiblingIndex(siblingIndex);
        rect->SetAnchorMin(element->anchorMin());
        rect->SetAnchorMax(element->anchorMax());
        rect->SetPivot(element->pivot());
        rect->SetAnchoredPosition(anchoredPosition);
        rect->SetSizeDelta(size);
        rect->SetLocalScale(scale);
        rect->SetLocalRotation(rotation);
        dummy->SetActive(true);
        dummyObject = dummy;
    }
    element->SetParent(newParent, true);
}

void TransformCase::Reset() {
    if (engine::GameObject* dummy = dummyObject.Get()) engine::Object::Destroy(dummy);
    dummyObject = nullptr;
    engine::RectTransform* element = rectTransform.Get();
    if (!element) return;
    element->SetParent(parentTransform.Get(), true);
    // Position, size, scale and rotation are relative to the parent, so they are written after the
    // move back.
    element->SetAnchoredPosition(anchoredPosition);
    element->SetSizeDelta(size);
    element->SetLocalScale(scale);
    element->SetLocalRotation(rotation);
    // The index counts among the children of the current parent, so it too has to follow
    // SetParent.
    element->SetSiblingIndex(siblingIndex);
}

}  // namespace Vornay
