/*
 * Draws what each camera sees of the scene into a Picture, as flat-shaded or textured triangles
 * and text runs. Cameras are taken by rising depth; each may fill its background, then a Collector
 * visits the game objects and emits what it gathered. Visiting turns components into world-space
 * triangles, which are clipped at the near plane, projected and stored with a sort key; Emit
 * orders them far to near and puts the texts on top. The triangle buffers are shared by all
 * Collectors, so one must be done before the next is made.
 */
#include "app/frontend/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "app/frontend/Picture.h"
#include "app/frontend/TextRuns.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/WorldDistanceFieldText.h"

namespace engine {

namespace {

// The camera's projection, taken once per picture (the steps of Camera::WorldToScreenPoint).
class Projector {
public:
    Projector(const Camera& camera, int targetHeight)
        : view_(camera.worldToCameraMatrix()),
          projection_(camera.projectionMatrix()),
          rect_(camera.pixelRect()),
          near_(camera.nearClipPlane()),
          height_(static_cast<float>(targetHeight)) {}

    // The camera looks down negative z in view space, so the sign is turned to make points in
    // front positive.
    [[nodiscard]] float Depth(const Vector3& world) const { return -view_.MultiplyPoint3x4(world).z; }
    [[nodiscard]] float nearPlane() const { return near_; }

    // Target pixels in x and y, the distance in front of the camera in z.
    [[nodiscard]] Vector3 Project(const Vector3& world) const {
        const Vector3 v = view_.MultiplyPoint3x4(world);
        const Vector4 c = projection_ * Vector4(v.x, v.y, v.z, 1.0f);
        // A w of zero is replaced by 1 to keep the division defined; triangles and texts are held
        // to the near plane before they are projected.
        const float w = c.w != 0.0f ? c.w : 1.0f;
        // Maps -1..1 onto the camera's pixel rect: with x = 0 and width 540, a value of 0.5 lands
        // at 1.5 * 0.5 * 540 = 405.
        const float sx = rect_.x + (c.x / w + 1.0f) * 0.5f * rect_.width;
        const float sy = rect_.y + (c.y / w + 1.0f) * 0.5f * rect_.height;
        // Screen y grows up and picture y grows down, so a point at the top of a 960-pixel target
        // goes from 960 to 0.
        return {sx, height_ - sy, -v.z};
    }

private:
    Matrix4x4 view_;
    Matrix4x4 projection_;
    Rect rect_;
    float near_;
    float height_;
};

// A corner still in world space, where position, colour and texture coordinates can all be
// interpolated linearly when an edge is cut.
struct WorldVertex {
    Vector3 position;
    Color color;
    Vector2 uv;  // v = 0 at the top of the texture
};

// Triangles are ordered by their farthest corner, then by their middle. The depth buffer settles
// what covers what; the order matters for see-through triangles, blended far to near. A room is
// boxes standing on a floor seen from above and in front: by the farthest corner the floor goes
// first and whatever stands or lies on it after (by the middle alone a large floor triangle would
// come after everything in its farther half).
struct SortKey {
    float farthest = 0.0f;
    float middle = 0.0f;
    bool operator>(const SortKey& o) const {
        return farthest != o.farthest ? farthest > o.farthest : middle > o.middle;
    }
};

// A floor triangle with depths 2, 2, 10 has middle 4.67, a box face with 6, 6, 7 has 6.33. By the
// farthest corner the floor (10) is painted before the face (7); by the middle it would come after
// it.
SortKey SortDepth(float a, float b, float c) { return {std::max({a, b, c}), (a + b + c) / 3.0f}; }

struct Triangle {
    std::array<Picture::Vertex, 3> vertices;
    const Texture2D* texture = nullptr;
};

// Whether a mesh is a closed surface whose faces all turn the same way, and which way: +1 when the
// cross product of a triangle's edges (b - a) x (c - a) points out of the solid, -1 when it points
// in, 0 when the mesh is open or mixed (a flat decal, a ribbon: both sides can be seen). Worked out
// once per mesh and version.
class ClosedSurfaces {
public:
    // The result is kept per mesh instance ID, and a changed version replaces it in place. The 0
    // put in by try_emplace is only a placeholder until Classify has run. The map has no lock, so
    // calls must not overlap.
    static int Outward(const Mesh& mesh) {
        static std::map<int, std::pair<std::uint32_t, int>> known;
        auto [it, added] = known.try_emplace(mesh.GetInstanceID(), mesh.version(), 0);
        if (added || it->second.first != mesh.version()) it->second = {mesh.version(), Classify(mesh)};
        return it->second.second;
    }

private:
    // Numbers the distinct positions, counts the directed edges between them, and adds up a signed
    // volume. Only if each edge is matched by its reverse does the volume's sign decide the
    // answer.
    static int Classify(const Mesh& mesh) {
        const auto& p = mesh.vertices();
        const auto& t = mesh.triangles();
        if (t.empty() || t.size() % 3 != 0) return 0;
        // Corners that share a position are one corner (seams repeat positions for their UVs).
        std::map<std::array<long, 3>, int> ids;
        std::vector<int> corner(p.size());
        // Positions are compared on a grid of 1/10000 unit: 1.00001 and 1.00003 both give 10000
        // and so count as one corner.
        const auto cell = [](float v) { return std::lround(static_cast<double>(v) * 1.0e4); };
        for (std::size_t i = 0; i < p.size(); ++i) {
            const std::array<long, 3> key{cell(p[i].x), cell(p[i].y), cell(p[i].z)};
            // A position seen before returns its old number; a new one takes the next, counting
            // from 0.
            corner[i] = ids.try_emplace(key, static_cast<int>(ids.size())).first->second;
        }
        // Closed and consistent: every directed edge is met as often the other way round (by the
        // neighbour across it; a repeated triangle repeats both).
        std::map<std::pair<int, int>, int> edges;
        double volume = 0.0;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const int idx[3] = {t[i], t[i + 1], t[i + 2]};
            for (int k : idx) {
                // A bad index makes the mesh count as open, so none of its faces are culled;
                // AddMesh skips the bad triangle itself.
                if (k < 0 || static_cast<std::size_t>(k) >= p.size()) return 0;
            }
            for (int k = 0; k < 3; ++k) {
                const int from = corner[static_cast<std::size_t>(idx[k])];
                const int to = corner[static_cast<std::size_t>(idx[(k + 1) % 3])];
                // An edge whose ends fell together would be its own reverse and says nothing about
                // closedness.
                if (from == to) continue;
                ++edges[{from, to}];
            }
            const Vector3 &a = p[static_cast<std::size_t>(idx[0])], &b = p[static_cast<std::size_t>(idx[1])],
                          &c = p[static_cast<std::size_t>(idx[2])];
            // This is six times the signed volume of the tetrahedron from the origin to the
            // triangle. Over a closed surface the parts outside the solid cancel, so the sum does
            // not depend on where the origin lies.
            volume += static_cast<double>(Vector3::Dot(a, Vector3::Cross(b, c)));
        }
        for (const auto& [edge, n] : edges) {
            // A lone quad of triangles 0 1 2 and 2 3 0 fails here: the diagonal is met both ways,
            // but edge 0-1 has no reverse.
            const auto back = edges.find({edge.second, edge.first});
            if (back == edges.end() || back->second != n) return 0;
        }
        // A closed surface squashed flat, such as two faces back to back, encloses nothing and has
        // no outside to tell.
        if (std::fabs(volume) < 1e-9) return 0;
        return volume > 0.0 ? 1 : -1;
    }
};

// What one camera paints, far to near.
class Collector {
public:
    Collector(const Camera& camera, int targetHeight) : camera_(camera), projector_(camera, targetHeight) {}

    void Visit(GameObject& go) {
        // One mask bit per layer: an object on layer 5 is visited only if bit 5 is set.
        if (((camera_.cullingMask() >> go.layer()) & 1) == 0) return;
        // The first matching type wins, so a component that is a Renderer never reaches the
        // particle and text branches below.
        for (Component* c : go.components()) {
            if (auto* r = dynamic_cast<Renderer*>(c)) {
                if (!r->enabled()) continue;
                if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
                    if (Mesh* m = mr->drawnMesh()) AddMesh(*m, go.transform()->localToWorldMatrix(), *mr);
                } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
                    // The whole skinned mesh is placed by one matrix, the root bone's if there is
                    // one; no bone weights are applied here.
                    const Transform* placement = sk->rootBone() ? sk->rootBone() : go.transform();
                    if (Mesh* m = sk->sharedMesh()) AddMesh(*m, placement->localToWorldMatrix(), *sk);
                } else if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
                    AddSprite(*sr);
                } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
                    AddLine(*lr);
                } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
                    AddTrail(*tr);
                }
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                AddParticles(*ps);
            } else if (auto* tm = dynamic_cast<TextMesh*>(c)) {
                AddTextMesh(*tm);
            } else if (auto* tmp = dynamic_cast<WorldDistanceFieldText*>(c)) {
                // A text with a canvas is skipped here; canvases are added to the picture after
                // all cameras.
                if (tmp->isActiveAndEnabled() && !tmp->canvas()) AddWorldText(*tmp);
            }
        }
    }

    // Far to near, through a depth buffer; the texts go on top, far to near among themselves, so a
    // floating figure is never hidden behind what it floats over.
    void Emit(Picture& picture) {
        std::vector<std::pair<SortKey, std::size_t>>& order = buffers_.order;
        order.reserve(triangles_.size());
        // Indices are sorted in place of the triangles, so the large elements are not moved. The
        // stable sort keeps triangles with equal keys in the order they were collected.
        for (std::size_t i = 0; i < triangles_.size(); ++i) order.emplace_back(depths_[i], i);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

        std::vector<Picture::Vertex> vertices;
        std::vector<int> indices;
        const Texture2D* texture = nullptr;
        // Ends the current batch as one depth-tested item. The vectors are cleared even after
        // being moved from, since their state is otherwise unspecified.
        auto flush = [&] {
            if (!indices.empty()) picture.AddTriangles(std::move(vertices), std::move(indices), texture, nullptr, true);
            vertices.clear();
            indices.clear();
        };
        for (const auto& [depth, index] : order) {
            const Triangle& t = triangles_[index];
            // Only neighbours in the sorted order share an item: textures A, A, B, A give three
            // items, because joining the last A to the first two would break the far-to-near
            // order. The flush must come before the texture changes, as it reads the variable by
            // reference.
            if (t.texture != texture) {
                flush();
                texture = t.texture;
            }
            for (const Picture::Vertex& v : t.vertices) {
                indices.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(v);
            }
        }
        flush();

        std::vector<std::size_t> textOrder(texts_.size());
        for (std::size_t i = 0; i < textOrder.size(); ++i) textOrder[i] = i;
        std::stable_sort(textOrder.begin(), textOrder.end(),
                         [&](std::size_t a, std::size_t b) { return texts_[a].depth > texts_[b].depth; });
        for (std::size_t i : textOrder) {
            const TextRuns::Run& run = texts_[i];
            picture.AddText(run.text, run.box, run.fontPixels, run.bold, run.color);
        }
    }

private:
    // Clips the triangle at the near plane, projects it and keeps it for sorting.
    void AddTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, const Texture2D* texture) {
        // Clipping has to happen before projection: a corner behind the camera would be divided by
        // a w of the wrong sign and land on the wrong side of the screen.
        const float nearPlane = projector_.nearPlane();
        const std::array<WorldVertex, 3> in{a, b, c};
        std::array<float, 3> d{};
        for (std::size_t i = 0; i < 3; ++i) d[i] = projector_.Depth(in[i].position);
        // A triangle cut by the near plane keeps at most four corners.
        std::array<WorldVertex, 4> poly;
        std::size_t corners = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t j = (i + 1) % 3;
            // A corner exactly on the near plane counts as inside.
            const bool insideI = d[i] >= nearPlane, insideJ = d[j] >= nearPlane;
            if (insideI) poly[corners++] = in[i];
            if (insideI != insideJ) {
                // The divisor cannot be zero, because one end is inside and the other is not. With
                // the plane at 0.3 and depths 0.1 and 0.5, t = 0.2 / 0.4 = 0.5, the middle of the
                // edge.
                const float t = (nearPlane - d[i]) / (d[j] - d[i]);
                poly[corners++] = {Vector3::LerpUnclamped(in[i].position, in[j].position, t),
                                   Color::LerpUnclamped(in[i].color, in[j].color, t),
                                   Vector2::LerpUnclamped(in[i].uv, in[j].uv, t)};
            }
        }
        // Nothing is left when all three corners lie in front of the near plane's far side, that
        // is, nearer than the plane.
        if (corners < 3) return;
        std::array<Picture::Vertex, 4> projected;
        for (std::size_t i = 0; i < corners; ++i) {
            const Vector3 p = projector_.Project(poly[i].position);
            projected[i] = {{p.x, p.y}, poly[i].color, poly[i].uv, p.z};
        }
        // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3.
        for (std::size_t i = 1; i + 1 < corners; ++i) {
            triangles_.push_back({{projected[0], projected[i], projected[i + 1]}, texture});
            // Pushed together with the triangle, so both vectors keep the same length; Emit pairs
            // them by index.
            depths_.push_back(SortDepth(projected[0].depth, projected[i].depth, projected[i + 1].depth));
        }
    }

    // The corners must run around the outline, not zigzag, because the two triangles share the
    // diagonal from corner 0 to corner 2.
    void AddQuad(const std::array<Vector3, 4>& corners, const std::array<Color, 4>& colors,
                 const std::array<Vector2, 4>& uvs, const Texture2D* texture) {
        AddTriangle({corners[0], colors[0], uvs[0]}, {corners[1], colors[1], uvs[1]}, {corners[2], colors[2], uvs[2]},
                    texture);
        AddTriangle({corners[2], colors[2], uvs[2]}, {corners[3], colors[3], uvs[3]}, {corners[0], colors[0], uvs[0]},
                    texture);
    }

    void AddMesh(const Mesh& mesh, const Matrix4x4& toWorld, const Renderer& renderer) {
        const Color base = WorldDrawing::FlatColor(renderer);
        // A fully transparent renderer is dropped before its vertices are transformed.
        if (base.a <= 0.0f) return;
        const auto& positions = mesh.vertices();
        const auto& colors = mesh.colors();
        const auto& tris = mesh.triangles();
        const int count = static_cast<int>(positions.size());
        // Scratch space that the next mesh overwrites. Resizing reuses the memory already there,
        // and each element is set right below, so old contents do not matter.
        std::vector<Vector3>& world = worldPositions_;
        world.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) world[i] = toWorld.MultiplyPoint3x4(positions[i]);
        // The far side of a closed solid is always covered by its near side: left out. (A mirrored
        // placement turns the faces inside out.)
        const int outward = ClosedSurfaces::Outward(mesh) * (toWorld.determinant() < 0.0f ? -1 : 1);
        const Vector3 eye = camera_.transform()->position();
        const Vector3 viewForward = camera_.transform()->forward();
        const bool orthographic = camera_.orthographic();
        // A light from above and slightly behind the viewer, so faces of a solid read apart.
        static const Vector3 light = Vector3{0.3f, 1.0f, -0.5f}.normalized();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const int ia = tris[i], ib = tris[i + 1], ic = tris[i + 2];
            if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
            const Vector3& a = world[static_cast<std::size_t>(ia)];
            const Vector3& b = world[static_cast<std::size_t>(ib)];
            const Vector3& c = world[static_cast<std::size_t>(ic)];
            const Vector3 cross = Vector3::Cross(b - a, c - a);
            if (outward != 0) {
                // For a perspective camera the sight line differs from face to face, and any point
                // of the face's plane gives the same sign, so corner a will do. An orthographic
                // camera looks along one direction everywhere.
                const Vector3 toFace = orthographic ? viewForward : a - eye;
                // An outward normal that runs along with the sight line belongs to a face turned
                // away; at exactly 0 the face is seen edge-on. An open mesh has outward 0 and
                // keeps both sides.
                if (static_cast<float>(outward) * Vector3::Dot(cross, toFace) >= 0.0f) continue;
            }
            const Vector3 normal = cross.normalized();
            // Shade runs from 0.6 for a face edge-on to the light up to 1.0 for one square to it.
            // The absolute value makes both windings equally bright, which open meshes need.
            const float shade = 0.6f + 0.4f * std::fabs(Vector3::Dot(normal, light));
            auto color = [&](int index) {
                Color k = base;
                // Vertex colours count only when there is exactly one per vertex; otherwise the
                // base colour stands alone.
                if (colors.size() == positions.size()) k = k * colors[static_cast<std::size_t>(index)];
                // Shading darkens the colour but leaves alpha alone, so a mesh does not become
                // more see-through on its darker faces.
                return Color{k.r * shade, k.g * shade, k.b * shade, k.a};
            };
            // Meshes are painted without a texture; FlatColor stands for the whole material.
            AddTriangle({a, color(ia), {}}, {b, color(ib), {}}, {c, color(ic), {}}, nullptr);
        }
    }

    void AddSprite(const SpriteRenderer& renderer) {
        const Sprite* sprite = renderer.sprite();
        if (!sprite || renderer.color().a <= 0.0f) return;
        const Bounds b = sprite->bounds();
        const Matrix4x4 m = renderer.transform()->localToWorldMatrix();
        const Vector3 lo = b.min(), hi = b.max();
        // From the lower left corner up, across and down again, flat at z = 0; the texture
        // coordinates below follow the same order.
        const std::array<Vector3, 4> corners{
            m.MultiplyPoint3x4({lo.x, lo.y, 0.0f}), m.MultiplyPoint3x4({lo.x, hi.y, 0.0f}),
            m.MultiplyPoint3x4({hi.x, hi.y, 0.0f}), m.MultiplyPoint3x4({hi.x, lo.y, 0.0f})};
        const Vector4 uv = sprite->outerUV();
        // Turns v over, because picture vertices count it from the top of the texture: a bottom
        // edge at 0 becomes 1.
        float u0 = uv.x, u1 = uv.z, v0 = 1.0f - uv.y, v1 = 1.0f - uv.w;
        // Flipping swaps texture coordinates and not corners, so the quad itself stays in place.
        if (renderer.flipX()) std::swap(u0, u1);
        if (renderer.flipY()) std::swap(v0, v1);
        const Color k = renderer.color();
        AddQuad(corners, {k, k, k, k}, {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}},
                Drawable(sprite->texture()));
    }

    static const Texture2D* Drawable(const Texture2D* texture) {
        // Without pixels the sprite is still drawn, as a quad in its plain colour.
        if (!texture || texture->pixelData().empty()) return nullptr;
        return texture;
    }

    // A ribbon through the points, turned toward the camera; widths and colours run from start to end.
    void AddRibbon(const std::vector<Vector3>& points, bool loop, float startWidth, float endWidth,
                   const Color& startColor, const Color& endColor) {
        const std::size_t n = points.size();
        // This also keeps n - 1, the divisor below, from being zero.
        if (n < 2) return;
        const Transform* ct = camera_.transform();
        // A loop has one segment more, from the last point back to the first.
        const std::size_t segments = loop ? n : n - 1;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t i = s, j = (s + 1) % n;
            const float ti = static_cast<float>(i) / static_cast<float>(n - 1);
            // In a loop of 4 points the closing segment runs from point 3 to point 0. Its end
            // counts as 1.0 and not 0, so the piece keeps the end width and colour rather than
            // running back through the whole range.
            const float tj = loop && j == 0 ? 1.0f : static_cast<float>(j) / static_cast<float>(n - 1);
            const Vector3 along = points[j] - points[i];
            if (along.sqrMagnitude() <= 0.0f) continue;
            const Vector3 middle = (points[i] + points[j]) * 0.5f;
            const Vector3 toCamera = camera_.orthographic() ? -ct->forward() : ct->position() - middle;
            // At right angles to both the segment and the line of sight, so the ribbon shows its
            // full width. A segment pointing straight at the camera has no such direction and
            // falls back to the camera's right.
            Vector3 side = Vector3::Cross(along, toCamera).normalized();
            if (side.sqrMagnitude() <= 0.0f) side = ct->right();
            // Half the width to each side of the point.
            const Vector3 wi = side * (Mathf::LerpUnclamped(startWidth, endWidth, ti) * 0.5f);
            const Vector3 wj = side * (Mathf::LerpUnclamped(startWidth, endWidth, tj) * 0.5f);
            const Color ci = Color::LerpUnclamped(startColor, endColor, ti);
            const Color cj = Color::LerpUnclamped(startColor, endColor, tj);
            AddQuad({points[i] - wi, points[i] + wi, points[j] + wj, points[j] - wj}, {ci, ci, cj, cj}, {}, nullptr);
        }
    }

    static Color Faded(Color color, float alpha) {
        color.a *= alpha;
        return color;
    }

    void AddLine(const LineRenderer& line) {
        std::vector<Vector3> points = line.GetPositions();
        if (!line.useWorldSpace()) {
            // Points of a local-space line are moved to world space first, since AddRibbon
            // measures them against the camera's world position.
            for (Vector3& p : points) p = line.transform()->TransformPoint(p);
        }
        const float k = line.widthMultiplier();
        const float alpha = WorldDrawing::AlphaOf(line);
        AddRibbon(points, line.loop(), line.startWidth() * k, line.endWidth() * k, Faded(line.startColor(), alpha),
                  Faded(line.endColor(), alpha));
    }

    void AddTrail(const TrailRenderer& trail) {
        // Points are kept oldest first; a trail starts at its object, so draw from the newest.
        std::vector<Vector3> points;
        for (auto it = trail.points().rbegin(); it != trail.points().rend(); ++it) points.push_back(it->position);
        const float k = trail.widthMultiplier();
        const float alpha = WorldDrawing::AlphaOf(trail);
        AddRibbon(points, false, trail.startWidth() * k, trail.endWidth() * k, Faded(trail.startColor(), alpha),
                  Faded(trail.endColor(), alpha));
    }

    void AddParticles(const ParticleSystem& system) {
        if (!system.isActiveAndEnabled() || system.particles().empty()) return;
        // Local particles are stored relative to the system and follow its transform; the others
        // already have world positions.
        const bool local = system.main().simulationSpace == ParticleSystemSimulationSpace::Local;
        const Transform* t = system.transform();
        // The camera's own axes span each particle's square, so it stays parallel to the picture
        // plane. Its size is used as it stands, without the transform's scale.
        const Vector3 right = camera_.transform()->right();
        const Vector3 up = camera_.transform()->up();
        for (const ParticleSystem::Particle& p : system.particles()) {
            const Vector3 centre = local ? t->TransformPoint(p.position) : p.position;
            const Vector3 r = right * (p.startSize * 0.5f), u = up * (p.startSize * 0.5f);
            const Color k = p.startColor;
            AddQuad({centre - r - u, centre - r + u, centre + r + u, centre + r - u}, {k, k, k, k}, {}, nullptr);
        }
    }

    void AddRuns(const TextLayoutResult& layout, const Matrix4x4& toWorld, const Color& tint) {
        // The depth test comes before the projection, so a run with a corner nearer than the near
        // plane is dropped whole by TextRuns::From, not cut.
        const auto project = [&](const Vector3& local, Vector3& target) {
            const Vector3 world = toWorld.MultiplyPoint3x4(local);
            if (projector_.Depth(world) < projector_.nearPlane()) return false;
            target = projector_.Project(world);
            return true;
        };
        for (TextRuns::Run& run : TextRuns::From(layout, project, tint)) texts_.push_back(std::move(run));
    }

    void AddTextMesh(const TextMesh& text) {
        if (text.text().empty()) return;
        // A font size of 10 makes lines one unit high at character size 1.
        const float size = text.characterSize() * 0.1f * static_cast<float>(text.fontSize() > 0 ? text.fontSize() : 10);
        TextGenerationSettings s;
        s.fontSize = size;
        s.alignment = TextAnchor::MiddleCenter;
        s.wrap = false;
        // White, because AddRuns multiplies each glyph colour by the text's own colour.
        s.color = Color::white;
        AddRuns(TextLayout::Generate(text.text(), s, Rect{0.0f, 0.0f, 0.0f, 0.0f}),
                text.transform()->localToWorldMatrix(), text.color());
    }

    void AddWorldText(const WorldDistanceFieldText& text) {
        AddRuns(text.GenerateLayout(), text.transform()->localToWorldMatrix(), Color::white);
    }

    const Camera& camera_;
    Projector projector_;
    // Kept from picture to picture (cleared, not freed): a busy room's tens of thousands of
    // triangles would otherwise be fresh memory every frame.
    struct Buffers {
        std::vector<Triangle> triangles;
        std::vector<SortKey> depths;
        std::vector<Vector3> worldPositions;
        std::vector<std::pair<SortKey, std::size_t>> order;
    };
    // Hands out the one static set, emptied. World positions are not cleared, since AddMesh
    // resizes and overwrites them itself. A second Collector made while the first is still
    // collecting would wipe its triangles.
    static Buffers& Reused() {
        static Buffers buffers;
        buffers.triangles.clear();
        buffers.depths.clear();
        buffers.order.clear();
        return buffers;
    }

    // Must stay declared before the references below: members are initialised in declaration
    // order, and those bind to its fields.
    Buffers& buffers_ = Reused();
    std::vector<Triangle>& triangles_ = buffers_.triangles;
    std::vector<SortKey>& depths_ = buffers_.depths;
    std::vector<Vector3>& worldPositions_ = buffers_.worldPositions;
    std::vector<TextRuns::Run> texts_;
};

// Turns a rect with a bottom-left origin into one measured from the top: at target height 960, y =
// 100 and height 200 give a top edge of 960 - 100 - 200 = 660.
Rect TargetRect(const Rect& screen, int targetHeight) {
    return {screen.x, static_cast<float>(targetHeight) - screen.y - screen.height, screen.width, screen.height};
}

}  // namespace

void WorldDrawing::AddCamera(Picture& picture, const Camera& camera) {
    // With other clear flags nothing is filled, and what earlier cameras painted stays visible
    // behind this one. A skybox is shown as the plain background colour.
    if (camera.clearFlags() == CameraClearFlags::SolidColor || camera.clearFlags() == CameraClearFlags::Skybox) {
        Color background = camera.backgroundColor();
        // Forced opaque so that the fill fully covers what lies beneath it, whatever alpha the
        // colour carries.
        background.a = 1.0f;
        picture.AddFill(TargetRect(camera.pixelRect(), picture.height()), background);
    }
    Collector collector(camera, picture.height());
    Engine::Get().ForEachGameObject([&](GameObject& go) { collector.Visit(go); }, false);
    collector.Emit(picture);
}

// The renderer's property block overrides the shared material; with neither set the result is 1,
// fully opaque.
float WorldDrawing::AlphaOf(const Renderer& renderer) {
    static const int alphaId = Shader::PropertyToID("_Alpha");
    if (renderer.propertyBlock().HasFloat(alphaId)) return renderer.propertyBlock().GetFloat(alphaId);
    const Material* material = renderer.sharedMaterial();
    if (material && material->properties().HasFloat(alphaId)) return material->GetFloat(alphaId);
    return 1.0f;
}

Color WorldDrawing::FlatColor(const Renderer& renderer) {
    static const int baseColorId = Shader::PropertyToID("_BaseColor");
    static const int colorId = Shader::PropertyToID("_Color");
    static const int emissionId = Shader::PropertyToID("_EmissionColor");
    const MaterialPropertyBlock& block = renderer.propertyBlock();
    const Material* material = renderer.sharedMaterial();
    // The first of the ids found, the block before the material.
    auto find = [&](std::initializer_list<int> ids, Color& out) {
        // The block is searched for all the ids before the material is looked at, so a block's
        // _Color wins over a material's _BaseColor.
        for (int id : ids) {
            if (block.HasColor(id)) {
                out = block.GetColor(id);
                return true;
            }
        }
        for (int id : ids) {
            if (material && material->properties().HasColor(id)) {
                out = material->GetColor(id);
                return true;
            }
        }
        return false;
    };
    Color base = Color::white;
    // The result may be ignored: when nothing is found, base keeps its white.
    find({baseColorId, colorId}, base);
    // The two alphas multiply: a colour alpha of 0.5 with an _Alpha of 0.5 gives 0.25.
    base.a *= AlphaOf(renderer);
    Color emission{0.0f, 0.0f, 0.0f, 0.0f};
    if (find({emissionId}, emission)) {
        // Emission only brightens and is capped per channel, so 0.8 + 0.5 gives 1; alpha is not
        // affected.
        base.r = std::min(base.r + emission.r, 1.0f);
        base.g = std::min(base.g + emission.g, 1.0f);
        base.b = std::min(base.b + emission.b, 1.0f);
    }
    return base;
}

void WorldDrawing::AddCameras(Picture& picture) {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depths are painted first and so lie underneath. The stable sort keeps cameras of equal
    // depth in their listed order, and it works on a local copy of the list.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : cameras) AddCamera(picture, *camera);
}

}  // namespace engine
