#pragma once
// Finds the graphics of its canvas under a pointer: raycast targets that are drawn, contain the
// point and pass every raycast filter above them, top-most first.

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    // On: graphics turned to face away from the viewer are not hit.
    [[nodiscard]] bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    [[nodiscard]] Camera* eventCamera() const override;
    [[nodiscard]] int sortOrderPriority() const override;
    [[nodiscard]] Canvas* canvas() const;

    template <class V>
    void Fields(V& v) {
        v("ignoreReversedGraphics", ignoreReversedGraphics_);
    }

private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
