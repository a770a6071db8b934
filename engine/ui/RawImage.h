#pragma once
// A texture on a canvas, showing the part of it given by uvRect (normalised).

#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
public:
    [[nodiscard]] Texture* texture() const { return texture_; }
    void SetTexture(Texture* value);
    [[nodiscard]] const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& value);

    [[nodiscard]] Texture* mainTexture() const override;
    // The shown part of the texture at one canvas unit per pixel.
    void SetNativeSize() override;

    template <class V>
    void Fields(V& v) {
        MaskableGraphic::Fields(v);
        v("texture", texture_);
        v("uvRect", uvRect_);
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Texture* texture_ = nullptr;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
