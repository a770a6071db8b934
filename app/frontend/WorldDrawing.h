#pragma once
// The world as the cameras see it: each enabled camera in depth order clears its part of the
// picture, then its visible renderers (meshes, sprites, lines, trails, particles, world text) are
// projected and painted far to near. Meshes are flat-shaded in their material's colour.

namespace engine {

class Camera;
class Picture;

class WorldDrawing {
public:
    static void AddCameras(Picture& picture);
    static void AddCamera(Picture& picture, const Camera& camera);
};

}  // namespace engine
