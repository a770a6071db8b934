/*
 * Exercises what renderers draw with: shader property ids, materials, property blocks, meshes,
 * trails and lines, along with the bounds that result and the count of assets made at run time. A
 * recurring rule is shared against own data: reading a renderer's material or a filter's mesh
 * makes a private copy once, while the shared getters copy nothing. The fixture points the
 * resource root at test content and puts the game's root back afterwards. Meshes and lines reject
 * bad input by logging an error and keeping their data, so those tests capture the log and then
 * look at the state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "TestPaths.h"

using namespace engine;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(TEST_FIXTURES_DIR "/render"); }
    // The root is static state that outlives the test. Teardown runs even when an ASSERT ends the
    // test body early, so later tests still find the game's content.
    void TearDown() override { Resources::SetRoot(GAME_ASSETS_DIR); }
    TestWorld world;
};

TEST_F(RendererTest, PropertyIdsAreStablePerName) {
    const int color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_EmissionColor"), color);
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    // The pointers are compared, so looking up the same name twice must give the same shader
    // object.
    EXPECT_EQ(Shader::Find("Standard"), Shader::Find("Standard"));
    EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST_F(RendererTest, MaterialReadsItsAuthoredValues) {
    auto* m = Resources::Load<Material>("materials/Body");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader(), Shader::Find("Universal Render Pipeline/Lit"));
    // The fixture gives _BaseColor and _Color different values, so a mix-up between the two would
    // show.
    EXPECT_EQ(m->GetColor("_BaseColor"), Color::red);
    EXPECT_EQ(m->color(), Color::green) << "color is _Color";
    EXPECT_FLOAT_EQ(m->GetFloat(Shader::PropertyToID("_MaskPercent")), 0.25f);
    EXPECT_EQ(m->GetVector("_Tiling"), Vector4(2, 2, 0, 0));
    EXPECT_FALSE(m->HasProperty("_EmissionColor"));
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::clear) << "unset values read as clear";
}

TEST_F(RendererTest, MaterialAccessMakesOneCopyPerRendererAndLeavesTheSharedOneAlone) {
    auto* shared = Resources::Load<Material>("materials/Body");
    auto* a = world.Create("a")->AddComponent<MeshRenderer>();
    auto* b = world.Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call copies the shared material and installs the copy on this renderer. Later
    // calls return that copy, and since sharedMaterial() now returns it too, the original can no
    // longer be reached through this renderer.
    Material* own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy replaces the shared material on this renderer";
    // Editing the copy must reach neither the loaded asset nor the other renderer that still uses
    // it.
    own->SetColor("_BaseColor", Color::blue);
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::red);
    EXPECT_EQ(b->sharedMaterial(), shared);

    Material* given = Material::Create(*shared);
    b->SetMaterial(given);
    EXPECT_EQ(b->material(), given) << "a material set as the renderer's own is not copied";
    // With no material assigned there is nothing to copy, and the result is null instead of a new
    // default.
    EXPECT_EQ(world.Create("c")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
    auto* renderer = world.Create("a")->AddComponent<MeshRenderer>();
    const int emission = Shader::PropertyToID("_EmissionColor");
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(emission, Color::white);
    block.SetFloat("_MaskPercent", 0.5f);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    renderer->SetPropertyBlock(block);
    // Changed after the block was handed over; the renderer must still hold white.
    block.SetColor(emission, Color::black);
    EXPECT_EQ(renderer->propertyBlock().GetColor(emission), Color::white) << "the renderer keeps its own copy";

    MaterialPropertyBlock read;
    // A value the renderer does not have, put here to show that reading replaces the block's
    // contents and does not merge into them.
    read.SetInt("_Stale", 3);
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(emission), Color::white);
    EXPECT_FLOAT_EQ(read.GetFloat("_MaskPercent"), 0.5f);
    EXPECT_FALSE(read.HasFloat(Shader::PropertyToID("_Stale"))) << "reading replaces the block's values";
}

TEST_F(RendererTest, MeshRefusesInconsistentDataAndKeepsItsBounds) {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, -1}});
    EXPECT_EQ(mesh->bounds(), Bounds()) << "setting vertices does not recalculate the bounds";
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    // Setting triangles is what computes the bounds. The vertices span x 0 to 2, y 0 to 1 and z -1
    // to 0, which gives this centre and size.
    EXPECT_EQ(mesh->bounds().center, Vector3(1, 0.5f, -0.5f));
    EXPECT_EQ(mesh->bounds().size(), Vector3(2, 1, 1));

    struct Case {
        const char* what;
        std::function<void()> change;
        const char* error;
    };
    // Each change must be refused as a whole, with an error logged and the mesh left as it was.
    // The cases share one mesh, so each depends on the one before having left 4 vertices and 6
    // indices. With 4 vertices the last valid index is 3, so index 4 is just past the end.
    const Case cases[] = {
        {"triangles not in threes", [&] { mesh->SetTriangles({0, 1}); },
         "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3."},
        {"index past the vertices", [&] { mesh->SetTriangles({0, 1, 4}); },
         "Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: 3, VertexCount: 4"},
        {"fewer vertices than referenced", [&] { mesh->SetVertices({{0, 0, 0}}); },
         "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the triangles array."},
        {"normals of another count", [&] { mesh->SetNormals({{0, 0, 1}}); },
         "Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array."},
    };
    for (const Case& c : cases) {
        // A new capture per case, so that a message from an earlier case cannot satisfy this one.
        LogCapture log;
        c.change();
        EXPECT_TRUE(log.Contains(c.error)) << c.what;
        EXPECT_EQ(mesh->vertexCount(), 4) << c.what;
        EXPECT_EQ(mesh->triangles().size(), 6u) << c.what;
        EXPECT_TRUE(mesh->normals().empty()) << c.what;
    }

    mesh->RecalculateNormals();
    // Vertex 1 belongs to the first triangle only, which lies flat in the z = 0 plane. Its normal
    // is therefore not blended with that of the tilted second triangle.
    EXPECT_EQ(mesh->normals()[1], Vector3(0, 0, -1)) << "clockwise triangles face -z toward a viewer at -z";
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_TRUE(mesh->triangles().empty());
}

TEST_F(RendererTest, FilterMeshIsCopiedOnceAndBoundsFollowTheTransform) {
    Mesh* shared = Mesh::Create();
    shared->SetName("Quad");
    shared->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}});
    shared->SetTriangles({0, 1, 2});
    GameObject* go = world.Create("ring");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    filter->SetSharedMesh(shared);
    // Works as for materials: the first call makes a copy with a changed name, and later calls
    // return the same one.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Quad Instance");
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->vertexCount(), 3);

    go->transform()->SetPosition({5, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(renderer->bounds().center, Vector3(5, 0, 0));
    // The mesh is 2 by 0 by 2 and is scaled by 2. The quarter turn swaps x and z, which leaves the
    // square outline the same.
    EXPECT_EQ(renderer->bounds().size(), Vector3(4, 0, 4));
    // Without a mesh the bounds shrink to a point at the transform's position.
    filter->SetSharedMesh(nullptr);
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero);
    EXPECT_EQ(renderer->bounds().center, Vector3(5, 0, 0));
}

TEST_F(RendererTest, TrailAddsPointsAsItMovesAndDropsThemAfterItsTime) {
    GameObject* bullet = world.Create("bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    // The time is 2.5 frames of 0.1 s, so a point survives two frames after the one that added it
    // and is gone by the fourth.
    trail->SetTime(0.25f);
    trail->SetMinVertexDistance(0.5f);
    world.Frame(0.1f);
    EXPECT_EQ(trail->positionCount(), 1);
    bullet->transform()->SetPosition({0.2f, 0, 0});
    world.Frame(0.1f);
    EXPECT_EQ(trail->positionCount(), 1) << "closer than the minimum distance";
    // Now 1 unit from the last point and past the minimum distance. The first point is 0.2 s old
    // and still there.
    bullet->transform()->SetPosition({1, 0, 0});
    world.Frame(0.1f);
    ASSERT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), Vector3(1, 0, 0));

    trail->SetEmitting(false);
    bullet->transform()->SetPosition({3, 0, 0});
    // The first point reaches 0.4 s and drops out, while the second is 0.2 s old and stays. Ageing
    // goes on while emitting is off.
    world.Frames(2, 0.1f);
    EXPECT_EQ(trail->positionCount(), 1) << "the first point aged out; none added while not emitting";
    world.Frames(2, 0.1f);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->SetEmitting(true);
    world.Frame(0.1f);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RendererTest, LinePositionsAreCheckedAndGiveTheBounds) {
    GameObject* go = world.Create("laser");
    go->transform()->SetPosition({0, 0, 10});
    auto* line = go->AddComponent<LineRenderer>();
    // Makes two slots. Slot 0 is never written and is expected to sit at the origin.
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 4});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    LogCapture log;
    // With two points, index 2 is one past the end: the write is logged and dropped and does not
    // grow the line. Reading out of range gives zero.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(5), Vector3::zero);
    EXPECT_TRUE(log.Contains("LineRenderer.SetPosition index out of bounds!"));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->bounds().center, Vector3(0, 0, 2)) << "world-space points ignore the transform";
    // The points span 4 along z, and half the 0.5 width is added on each side of every axis: 4 +
    // 0.25 + 0.25 = 4.5.
    EXPECT_EQ(line->bounds().size(), Vector3(0.5f, 0.5f, 4.5f));
    line->SetUseWorldSpace(false);
    // Read as local points, the line's centre at z = 2 is shifted by the transform's z = 10.
    EXPECT_EQ(line->bounds().center, Vector3(0, 0, 12));
}

TEST_F(RendererTest, RunTimeAssetsAreFreedWithTheWorldUnlessDestroyedFirst) {
    // Counts are compared with this starting value, so assets that already exist do not matter.
    const std::size_t before = RuntimeAssets::count();
    Material* kept = Material::Create(Shader::Find("Standard"));
    Mesh* dropped = Mesh::Create();
    EXPECT_EQ(RuntimeAssets::count(), before + 2);
    Object::Destroy(dropped);
    // The count is read after a frame, by which time the destroyed mesh must be gone and the
    // material still there.
    world.Frame();
    EXPECT_EQ(RuntimeAssets::count(), before + 1);
    EXPECT_TRUE(kept->IsAlive());
}

}  // namespace
