#pragma once
// An invisible pointer target: a graphic whose mesh is always empty.

#include "engine/ui/Graphic.h"

namespace Vornay {

class RaycastGraphics : public engine::Graphic {
public:
    // Nothing to draw, so nothing ever needs rebuilding.
    void SetMaterialDirty() override {}
    void SetVerticesDirty() override {}

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace Vornay
