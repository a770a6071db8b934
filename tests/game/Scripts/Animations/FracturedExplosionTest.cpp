/*
 * Checks an explosion that swaps a solid model for its fragments, throws them apart, shrinks them
 * to nothing and calls back, and a restore that undoes all of it. The fixture builds a crate with
 * a solid child and a fractured child holding two pieces, one on either side of the centre, so the
 * sign of a velocity shows whether a piece flew outwards. The shrink waits 0.5 s and lasts 0.5 s,
 * so four quarter-second frames cover the whole effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Scripts/Animations/FracturedExplosion.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Vector3;

class Explosions : public Vornay::testing::TweenWorld {
protected:
    void SetUp() override {
        TweenWorld::SetUp();
        auto* crate = world.Create("Crate");
        solid = world.Create("Solid", crate->transform());
        fractured = world.Create("Fractured", crate->transform());
        for (float x : {-1.0f, 1.0f}) {
            auto* piece = world.Create("Piece", fractured->transform());
            piece->transform()->SetLocalPosition(Vector3(x, 0, 0));
            piece->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
            auto* body = piece->AddComponent<engine::Rigidbody>();
            // Without gravity the velocities checked later come from the explosion alone.
            body->SetUseGravity(false);
            pieces.push_back(piece->transform());
        }
        explosion.solidObject = solid;
        explosion.fracturedObject = fractured;
        explosion.scaleDuration = 0.5f;
        explosion.scaleDelay = 0.5f;
        explosion.scaleEasing = Ease::Type::Linear;
        // Comes last because it records the pieces found under the fractured object.
        explosion.Initialise();
    }

    engine::GameObject* solid = nullptr;
    engine::GameObject* fractured = nullptr;
    // Kept here because an explosion detaches the pieces from their parent.
    std::vector<engine::Transform*> pieces;
    FracturedExplosion explosion;
};

TEST_F(Explosions, InitialiseRecordsTheFragmentsAndShowsTheSolidModel) {
    EXPECT_EQ(explosion.Fractures().size(), 2u);
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(fractured->activeSelf());
}

TEST_F(Explosions, ExplodeThrowsTheFragmentsApartShrinksThemAndCallsBack) {
    int exploded = 0;
    explosion.Explode([&] { ++exploded; });
    EXPECT_FALSE(solid->activeSelf());
    EXPECT_TRUE(fractured->activeSelf());
    for (auto* piece : pieces) EXPECT_EQ(piece->parent(), nullptr);
    Frame();
    EXPECT_GT(pieces[1]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    EXPECT_LT(pieces[0]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    EXPECT_EQ(pieces[0]->localScale().x, 0.5f);  // still in the shrink's delay
    // Now 0.75 s in, half of the linear shrink is done: 0.5 has become 0.25.
    Frames(2);
    EXPECT_FLOAT_EQ(pieces[0]->localScale().x, 0.25f);
    EXPECT_EQ(exploded, 0);
    Frame();
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(pieces[0]->localScale(), Vector3::zero);

    // An explosion that has not been restored ignores a second call, callback included.
    explosion.Explode([&] { ++exploded; });
    Frames(4);
    EXPECT_EQ(exploded, 1);
}

TEST_F(Explosions, RestoreBeforeTheEndPutsEverythingBackAndSuppressesTheCallback) {
    int exploded = 0;
    explosion.Explode(Vector3(0, -5, 0), [&] { ++exploded; });
    // Stops in the middle of the shrink, so the restore has running tweens to end.
    Frames(3);
    explosion.Restore();
    EXPECT_FALSE(explosion.IsExploded());
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(fractured->activeSelf());
    // Runs past the moment the shrink would have ended; a tween left over would change the scale
    // or call back here.
    Frames(4);
    EXPECT_EQ(exploded, 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->parent(), fractured->transform());
        EXPECT_EQ(pieces[i]->localPosition(), Vector3(i == 0 ? -1.0f : 1.0f, 0, 0));
        EXPECT_EQ(pieces[i]->localScale(), Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(pieces[i]->GetComponent<engine::Rigidbody>()->velocity(), Vector3::zero);
    }

    // After a restore it can explode again, and the count of 1 comes from this callback alone.
    explosion.Explode([&] { ++exploded; });
    Frames(4);
    EXPECT_EQ(exploded, 1);
}
