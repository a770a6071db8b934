/*
 * Draws one texture as a single quad. Setters ignore equal values and otherwise mark what has to
 * be rebuilt, and OnPopulateMesh later builds the quad from the adjusted rect, the colour and
 * uvRect.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(RawImage);

void RawImage::SetTexture(Texture* value) {
    if (texture_ == value) return;
    texture_ = value;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    if (uvRect_ == value) return;
    uvRect_ = value;
    SetVerticesDirty();
}

Texture* RawImage::mainTexture() const {
    // The image's own texture wins, then the material's, then plain white.
    if (texture_) return texture_;
    if (const Material* m = material(); m && m->mainTexture()) return m->mainTexture();
    return Texture2D::whiteTexture();
}

void RawImage::SetNativeSize() {
    const Texture* t = mainTexture();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    // With both anchors at one point the parent's size drops out and sizeDelta is the size. A 256
    // by 128 texture with a uvRect width of 0.5 and height of 1 gives 128 by 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(t->width()) * uvRect_.width, static_cast<float>(t->height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color();
    vh.AddVert(Vector3{r.xMin(), r.yMin(), 0.0f}, c, Vector2{uvRect_.xMin(), uvRect_.yMin()});
    vh.AddVert(Vector3{r.xMin(), r.yMax(), 0.0f}, c, Vector2{uvRect_.xMin(), uvRect_.yMax()});
    vh.AddVert(Vector3{r.xMax(), r.yMax(), 0.0f}, c, Vector2{uvRect_.xMax(), uvRect_.yMax()});
    vh.AddVert(Vector3{r.xMax(), r.yMin(), 0.0f}, c, Vector2{uvRect_.xMax(), uvRect_.yMin()});
    // Both triangles share the diagonal from vertex 0 to vertex 2, so the corner order above must
    // stay.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
