#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* go : Engine::Get().activeScene()->GetRootGameObjects()) names.push_back(go->name());
    return names;
}

std::vector<GameObject*> MakeRoots(int count) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < count; ++i) roots.push_back(GameObject::Create(std::to_string(i)));
    return roots;
}

}  // namespace

// Roots leave holes that are closed later: the order, the count and the sibling indices read as if
// each root had been erased at once.
TEST(SceneRoots, OrderAndIndicesSurviveRootsLeaving) {
    TestWorld world;
    auto roots = MakeRoots(6);
    Object::Destroy(roots[1]);
    roots[3]->transform()->SetParent(roots[0]->transform());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"0", "2", "4", "5"}));
    EXPECT_EQ(Engine::Get().activeScene()->rootCount(), 4);
    EXPECT_EQ(roots[4]->transform()->GetSiblingIndex(), 2);

    GameObject* late = GameObject::Create("6");
    roots[3]->transform()->SetParent(nullptr);  // back as the last root
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"0", "2", "4", "5", "6", "3"}));
    late->transform()->SetSiblingIndex(0);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"6", "0", "2", "4", "5", "3"}));
    EXPECT_EQ(roots[3]->transform()->GetSiblingIndex(), 5);
}

// Many roots coming and going (spawners): the list keeps exactly the live roots in creation order.
TEST(SceneRoots, ChurnKeepsTheLiveRootsInOrder) {
    TestWorld world;
    auto roots = MakeRoots(10);
    for (int i = 0; i < 9; ++i) Object::Destroy(roots[static_cast<std::size_t>(i)]);
    GameObject::Create("a");
    GameObject::Create("b");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"9", "a", "b"}));
    world.Frame();
    Object::DontDestroyOnLoad(roots[9]);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Engine::Get().persistentScene()->rootCount(), 1);
}
