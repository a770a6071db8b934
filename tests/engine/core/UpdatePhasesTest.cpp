#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Plain : public Behaviour {};
class UpdateOnly : public Behaviour {
public:
    std::string id = "u";
    void Update() override { journal.push_back(id + ".Update"); }
};
class LateOnly : public Behaviour {
public:
    std::string id = "l";
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
};
// Overrides through its base only.
class DerivedUpdate : public UpdateOnly {};
class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};
class Hidden : public Behaviour {
protected:
    void FixedUpdate() override {}
};

}  // namespace

TEST(UpdatePhases, TheTypeTellsWhichPhasesItOverrides) {
    using P = detail::UpdatePhases;
    EXPECT_EQ(P::Of<Plain>(), 0);
    EXPECT_EQ(P::Of<UpdateOnly>(), P::kUpdate);
    EXPECT_EQ(P::Of<DerivedUpdate>(), P::kUpdate);
    EXPECT_EQ(P::Of<LateOnly>(), P::kLateUpdate);
    // An override that cannot be named from outside still counts.
    EXPECT_EQ(P::Of<Hidden>(), P::kFixedUpdate);
}

// Each phase keeps the order in which its behaviours were last enabled, whatever else the other
// phases hold; an exception in one Update leaves the others running.
TEST(UpdatePhases, EachPhaseRunsInTheOrderLastEnabled) {
    TestWorld world;
    journal.clear();
    GameObject* go = world.Create("a");
    auto* a = go->AddComponent<UpdateOnly>();
    a->id = "a";
    go->AddComponent<Thrower>();
    auto* l = go->AddComponent<LateOnly>();
    auto* b = go->AddComponent<DerivedUpdate>();
    b->id = "b";
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "l.LateUpdate"}));

    a->SetEnabled(false);
    a->SetEnabled(true);
    l->SetEnabled(false);
    journal.clear();
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "a.Update"}));
    l->SetEnabled(true);
    journal.clear();
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "a.Update", "l.LateUpdate"}));
}
