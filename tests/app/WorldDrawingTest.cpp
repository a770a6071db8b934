/*
 * Builds small worlds, has WorldDrawing turn the camera's view of them into a Picture, and checks
 * the items that come out: their order, vertex positions, colours, textures and depths. In the
 * drawing tests WorldScene supplies the world and camera, Triangle adds flat shapes, and Draw
 * steps the world by one frame before collecting the picture. The first item is the camera's
 * clear, so the drawn things are looked for from item 1 on, or by their depth-tested flag. The
 * last test needs no camera: it asks FlatColor directly which of a renderer's colours wins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frontend/Picture.h"
#include "app/frontend/WorldDrawing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A camera at the origin looking along +z over a 1000 x 1000 screen.
struct WorldScene {
    // A member, so it already exists when the constructor body creates the camera object in it,
    // and each test that makes a WorldScene gets its own world.
    TestWorld world;
    Camera* camera = nullptr;

    WorldScene() {
        Screen::SetSize(1000, 1000);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // The alpha is 0 on purpose: the first test expects the clear to come out with alpha 1 all
        // the same.
        camera->SetBackgroundColor(Color{0.0f, 0.0f, 1.0f, 0.0f});
    }

    // Gives every triangle its own mesh and material, so changing one object leaves the others
    // alone. The object stays where Create puts it, so the corners can be read as world positions.
    // At least three corners are needed, since the indices are fixed at 0, 1, 2.
    GameObject* Triangle(const char* name, std::vector<Vector3> corners, const Color& color) {
        GameObject* go = GameObject::Create(name);
        Mesh* mesh = Mesh::Create();
        mesh->SetVertices(std::move(corners));
        mesh->SetTriangles({0, 1, 2});
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        Material* material = Material::Create(Shader::Find("Standard"));
        material->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }

    // The world frame comes first, so that what the test has just set up is brought up to date
    // before it is drawn. Each call moves the world on by a frame, so drawing twice gives pictures
    // of two different frames.
    Picture Draw() {
        world.Frame();
        Picture picture(1000, 1000);
        WorldDrawing::AddCameras(picture);
        return picture;
    }
};

// The near triangle is created before the far one, so the expected order can come only from depth
// and not from the order of creation.
TEST(WorldDrawing, TheCameraClearsThenMeshesAreProjectedFarToNearInTheirMaterialColour) {
    WorldScene scene;
    scene.Triangle("Near", {{-1, -1, 5}, {0, 1, 5}, {1, -1, 5}}, Color::red);
    scene.Triangle("Far", {{-1, -1, 10}, {0, 1, 10}, {1, -1, 10}}, Color::green);

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 2u);
    // The clear: opaque background over the camera's whole view.
    const Picture::Item& clear = picture.items()[0];
    ASSERT_EQ(clear.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(clear.vertices[0].color.b, 1.0f);
    EXPECT_FLOAT_EQ(clear.vertices[0].color.a, 1.0f);
    // Vertex 2 is the corner opposite vertex 0, so its x of 1000 shows that the clear spans the
    // full width of the screen.
    EXPECT_FLOAT_EQ(clear.vertices[2].position.x, 1000.0f);

    const Picture::Item& meshes = picture.items()[1];
    // Both triangles share one item: vertices 0 to 2 are the one painted first, 3 to 5 the one
    // painted over it.
    ASSERT_EQ(meshes.vertices.size(), 6u);
    // Far first, so the near one covers it.
    EXPECT_GT(meshes.vertices[0].color.g, 0.0f);
    // Shading may darken a colour, so the lit channel is only required to be above 0, while a
    // channel that is 0 in the material must stay exactly 0.
    EXPECT_EQ(meshes.vertices[0].color.r, 0.0f);
    EXPECT_GT(meshes.vertices[3].color.r, 0.0f);
    EXPECT_EQ(meshes.vertices[3].color.g, 0.0f);
    // Where the camera puts them, with y measured from the top.
    const Vector3 apex = scene.camera->WorldToScreenPoint({0, 1, 5});
    // Vertex 4 is the second corner of the near triangle, its apex at (0, 1, 5). Screen points
    // count y from the bottom and the picture from the top, hence 1000 minus the screen's y.
    EXPECT_NEAR(meshes.vertices[4].position.x, apex.x, 1e-2f);
    EXPECT_NEAR(meshes.vertices[4].position.y, 1000.0f - apex.y, 1e-2f);
    EXPECT_LT(meshes.vertices[4].position.y, 500.0f);
}

TEST(WorldDrawing, TrianglesAreCutAtTheNearPlaneAndLayersOutsideTheMaskAreLeftOut) {
    WorldScene scene;
    // One corner behind the camera: what is in front is a quad, two triangles.
    scene.Triangle("Crossing", {{-1, -1, 5}, {0, 0, -5}, {1, -1, 5}}, Color::red);
    GameObject* hidden = scene.Triangle("Hidden", {{-1, -1, 5}, {0, 1, 5}, {1, -1, 5}}, Color::green);
    hidden->SetLayer(3);
    // All bits but bit 3 are set, so layer 3 alone is left out. Were it drawn, the hidden triangle
    // would bring green vertices and raise the count.
    scene.camera->SetCullingMask(~(1 << 3));

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 2u);
    const Picture::Item& meshes = picture.items()[1];
    // The two corners at z 5 stay, and the two edges running to z -5 are each cut once: four
    // points, two triangles, six vertices. Close to z 0 those edges are at y about -0.5, and
    // dividing that by a tiny depth sends the cut far down the picture.
    ASSERT_EQ(meshes.vertices.size(), 6u);
    for (const Picture::Vertex& v : meshes.vertices) {
        EXPECT_EQ(v.color.g, 0.0f);
        // A corner behind the camera has no sensible screen position, so the cut has to happen
        // before the corners are projected.
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // The cut runs along the near plane, far below the view: nothing flips over to the top.
        EXPECT_GT(v.position.y, 500.0f);
    }
}

TEST(WorldDrawing, SpritesAreTexturedQuadsAndParticlesSquaresFacingTheCamera) {
    WorldScene scene;
    // The sprite's rectangle takes 2 x 2 of these 4 x 2 pixels, so its u runs from 0 to 2 / 4 =
    // 0.5, and at 2 pixels per unit it is 2 / 2 = 1 unit wide.
    Texture2D* texture = Texture2D::Create(4, 2);
    texture->Apply();
    GameObject* flag = GameObject::Create("Flag");
    flag->transform()->SetPosition({0, 0, 10});
    auto* sprite = flag->AddComponent<SpriteRenderer>();
    // The left half of the texture, one unit wide, mirrored.
    sprite->SetSprite(Sprite::Create(texture, Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f));
    sprite->SetFlipX(true);
    sprite->SetColor(Color{1, 1, 1, 0.5f});

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, 0, 5});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    // Without speed the three particles stay at the emitter, so all their squares can be measured
    // against one centre.
    particles->main().startSpeed = 0.0f;
    particles->main().startSize = 0.5f;
    particles->main().startColor = Color::yellow;
    particles->Emit(3);

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 3u);
    const Picture::Item& quad = picture.items()[1];
    EXPECT_EQ(quad.texture, texture);
    ASSERT_EQ(quad.vertices.size(), 6u);
    // No texture coordinate here is -1, so the value would give away a quad without a vertex left
    // of the middle. Both left corners carry the same u, so it does not matter which is seen last.
    float leftU = -1.0f;
    for (const Picture::Vertex& v : quad.vertices) {
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        if (v.position.x < 500.0f) leftU = v.uv.x;
    }
    EXPECT_FLOAT_EQ(leftU, 0.5f);  // mirrored: the left edge shows the half's right edge

    const Picture::Item& dots = picture.items()[2];
    EXPECT_EQ(dots.texture, nullptr);
    // Three particles, two triangles each, three vertices a triangle: 18.
    ASSERT_EQ(dots.vertices.size(), 18u);
    const Vector3 centre = scene.camera->WorldToScreenPoint({0, 0, 5});
    // A size of 0.5 reaches 0.25 to either side of the centre, so this is where a square's corner
    // lands on screen.
    const Vector3 corner = scene.camera->WorldToScreenPoint({0.25f, 0.25f, 5});
    for (const Picture::Vertex& v : dots.vertices) {
        EXPECT_NEAR(std::abs(v.position.x - centre.x), corner.x - centre.x, 1e-2f);
        EXPECT_FLOAT_EQ(v.color.g, Color::yellow.g);
    }
}

// Sorting by the triangles' middles would fail here. Along the view the floor's middle (0, 0, 3.3)
// is about 23.5 away and the crate's (0, 0.33, 10) about 27.1, so the crate would be painted first
// and the floor would cover it.
TEST(WorldDrawing, WhatStandsOnTheFarHalfOfALargeFloorIsPaintedOverTheFloor) {
    WorldScene scene;
    // Seen from above and in front, as the game camera looks at a room.
    scene.camera->transform()->SetPosition({0, 18, -12});
    scene.camera->transform()->SetRotation(Quaternion::Euler(55, 0, 0));
    // One floor triangle whose middle lies nearer than the crate on its far side.
    scene.Triangle("Floor", {{-20, 0, -10}, {0, 0, 30}, {20, 0, -10}}, Color::green);
    scene.Triangle("Crate", {{-0.5f, 0, 10}, {0, 1, 10}, {0.5f, 0, 10}}, Color::red);

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 2u);
    const std::vector<Picture::Vertex>& v = picture.items()[1].vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_GT(v[0].color.g, 0.0f) << "the floor goes first";
    EXPECT_GT(v[3].color.r, 0.0f) << "the crate is painted over it";
}

TEST(WorldDrawing, AClosedSolidLosesItsFarFacesAndAnOpenSheetShowsBothSides) {
    WorldScene scene;
    // Borrows Triangle for the object, its filter and its material, then swaps the placeholder
    // corners for the real shape. The vertices go in before the indices that refer to them: the
    // cube's indices reach 7, past the three placeholders.
    const auto add = [&](const char* name, std::vector<Vector3> corners, std::vector<int> triangles, const Vector3& at,
                         bool mirrored) {
        GameObject* go = scene.Triangle(name, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Color::red);
        Mesh* mesh = go->GetComponent<MeshFilter>()->sharedMesh();
        mesh->SetVertices(std::move(corners));
        mesh->SetTriangles(std::move(triangles));
        go->transform()->SetPosition(at);
        // A negative scale on one axis reverses the winding of the faces, so a test of facing by
        // winding alone would keep the wrong ones.
        if (mirrored) go->transform()->SetLocalScale({-1, 1, 1});
    };
    // A unit cube, its faces turned out (six faces of two triangles).
    const std::vector<Vector3> cube{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                    {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                    {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
    // Each edge belongs to exactly two triangles, which makes the solid closed. The winding turns
    // the faces out: for 0, 2, 1 the cross product of the edges from corner 0 to corners 2 and 1
    // is (0, 0, -1), away from the cube's middle.
    const std::vector<int> faces{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                 3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    // Counts the triangles of depth-tested items alone, three indices to each; other items add 0.
    // It draws afresh, so it sees whatever has been added so far.
    const auto drawn = [&] {
        std::size_t n = 0;
        const Picture picture = scene.Draw();
        for (const Picture::Item& item : picture.items()) n += item.depthTested ? item.indices.size() / 3 : 0;
        return n;
    };
    add("Cube", cube, faces, {0, 0, 10}, false);
    // Kept as the measure for the later counts, which then hold however many side faces are kept.
    const std::size_t cubeTriangles = drawn();
    EXPECT_GE(cubeTriangles, 2u);
    EXPECT_LE(cubeTriangles, 6u) << "at most three faces of a cube face the camera";
    // The face kept is the near one (z 9.5), never the far one (z 10.5).
    bool nearFace = false, farFace = false;
    const Picture cubePicture = scene.Draw();
    for (const Picture::Item& item : cubePicture.items()) {
        if (!item.depthTested) continue;
        for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            float lo = 1e9f, hi = 0.0f;
            for (std::size_t k = 0; k < 3; ++k) {
                const float d = item.vertices[static_cast<std::size_t>(item.indices[i + k])].depth;
                lo = std::min(lo, d);
                hi = std::max(hi, d);
            }
            // A triangle on a side face reaches from depth 9.5 to 10.5 and so matches neither
            // test; only one lying wholly in the near or far face does.
            nearFace = nearFace || hi < 9.6f;
            farFace = farFace || lo > 10.4f;
        }
    }
    EXPECT_TRUE(nearFace);
    EXPECT_FALSE(farFace);
    // Mirrored, the same cube is still seen from outside.
    add("Mirrored", cube, faces, {0, 0, 20}, true);
    // Seen straight on, a cube turns one face, two triangles, to the camera. Keeping the wrong
    // side of the mirrored one would leave its other five faces, ten triangles, and break the
    // doubled count.
    EXPECT_EQ(drawn(), 2 * cubeTriangles);
    // One face alone is open: drawn whichever way it turns.
    add("Sheet", {{-1, -1, 5}, {1, -1, 5}, {0, 1, 5}}, {0, 1, 2}, Vector3::zero, false);
    // The last two corners are swapped compared with the sheet before, so the two wind in opposite
    // directions, yet each must add one triangle.
    add("Turned", {{-1, -1, 6}, {0, 1, 6}, {1, -1, 6}}, {0, 1, 2}, Vector3::zero, false);
    EXPECT_EQ(drawn(), 2 * cubeTriangles + 2);
}

// The line is given no colour of its own, so the 0.5 found on its vertices comes from the property
// block.
TEST(WorldDrawing, ALineFadesByTheAlphaItsRendererCarries) {
    WorldScene scene;
    auto* line = GameObject::Create("Arrow")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 5}, {0, 1, 5}});
    MaterialPropertyBlock block;
    block.SetFloat("_Alpha", 0.5f);
    line->SetPropertyBlock(block);

    const Picture picture = scene.Draw();
    ASSERT_EQ(picture.items().size(), 2u);
    for (const Picture::Vertex& v : picture.items()[1].vertices) EXPECT_FLOAT_EQ(v.color.a, 0.5f);
}

}  // namespace

TEST(WorldDrawing, FlatColourTakesTheBaseColourThenColourPlusEmissionWithTheBlockBeforeTheMaterial) {
    TestWorld world;
    MeshRenderer* renderer = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    const auto flat = [&] { return WorldDrawing::FlatColor(*renderer); };
    EXPECT_EQ(flat(), Color::white);  // no material at all

    Material* material = Material::Create(Shader::Find("Standard"));
    renderer->SetSharedMaterial(material);
    material->SetColor("_Color", Color{0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // The material is changed after it was given to the renderer and the new colour must show at
    // once. With both names set, _BaseColor wins over _Color.
    material->SetColor("_BaseColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color{0.0f, 0.0f, 1.0f, 0.5f});
    renderer->SetPropertyBlock(block);
    // The block's _Color beats even the material's _BaseColor: the block is asked first, whichever
    // of the two names it uses.
    EXPECT_EQ(flat(), (Color{0.0f, 0.0f, 1.0f, 0.5f}));

    // The hit flash: emission added on top, each channel at most 1, alpha kept.
    block.SetColor("_EmissionColor", Color{0.5f, 0.5f, 0.5f, 1.0f});
    renderer->SetPropertyBlock(block);
    // 0 + 0.5 gives 0.5 for red and green, and blue's 1 + 0.5 is held at 1. The alpha stays the
    // block's 0.5 although the emission's is 1.
    EXPECT_EQ(flat(), (Color{0.5f, 0.5f, 1.0f, 0.5f}));
    material->SetColor("_EmissionColor", Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Adding the material's white emission would turn the result white, so an unchanged colour
    // shows that the block's emission replaces it.
    EXPECT_EQ(flat(), (Color{0.5f, 0.5f, 1.0f, 0.5f}));
}
