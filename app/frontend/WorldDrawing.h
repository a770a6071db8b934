#pragma once
// The world as the cameras see it: each enabled camera in depth order clears its part of the
// picture, then its visible renderers (meshes, sprites, lines, trails, particles) are projected
// into depth-tested triangles, far to near, and its world texts are laid on top. Meshes are
// flat-shaded in their renderer's flat colour.
namespace engine {

class Camera;
class Picture;
class Renderer;
struct Color;

class WorldDrawing {
public:
    static void AddCameras(Picture& picture);
    static void AddCamera(Picture& picture, const Camera& camera);
    // The base colour (`_BaseColor`, else `_Color`; white without either) plus the emission
    // (`_EmissionColor`), each read from the property block before the material, so a hit flash
    // written into a block shows over any material.
    [[nodiscard]] static Color FlatColor(const Renderer& renderer);
    // The fade a renderer's `_Alpha` sets (block before material; 1 without it), over any colour.
    [[nodiscard]] static float AlphaOf(const Renderer& renderer);
};

}  // namespace engine
