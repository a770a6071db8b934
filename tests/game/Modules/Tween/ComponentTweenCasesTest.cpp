/*
 * Runs tweens on real engine components and reads the results back from those components, not from
 * the tween. A plain Frame() advances a quarter of a second, so a one-second case is half-way
 * after two frames and finished after four. Start values are read from the component or passed in,
 * and the last step must land exactly on the requested result. The later tests cover waits,
 * callbacks and targets destroyed while a case runs; such a case must stop without reporting
 * completion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/Tween/Cases/AnimationTweenCases.h"
#include "game/Modules/Tween/Cases/AudioTweenCases.h"
#include "game/Modules/Tween/Cases/CameraTweenCases.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Cases/MaterialTweenCases.h"
#include "game/Modules/Tween/Cases/ParticleTweenCases.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/RendererTweenCases.h"
#include "game/Modules/Tween/Cases/SpriteRendererTweenCases.h"
#include "game/Modules/Tween/Cases/SystemTweenCases.h"
#include "game/Modules/Tween/Cases/TextTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Color;

using ComponentTweens = Vornay::testing::TweenWorld;

// Runs one shared timetable over several factories: two frames to the midpoint, two more to the
// end. For DOVolume that means 0.2, then 0.4, then 0.6.
TEST_F(ComponentTweens, FloatPropertiesReachHalfWayAndTheExactResult) {
    struct Row {
        const char* name;
        // The reader keeps the raw component pointer, which stays valid because the row's object
        // is not destroyed during the test.
        std::function<std::function<float()>(engine::GameObject*)> start;  // starts, returns a reader
        float from;
        float to;
    };
    const std::vector<Row> rows = {
        {"DOVolume",
         [](engine::GameObject* go) {
             auto* s = go->AddComponent<engine::AudioSource>();
             s->SetVolume(0.2f);
             AudioTweenCases::DOVolume(s, 0.6f, 1.0f);
             return std::function<float()>([s] { return s->volume(); });
         },
         0.2f, 0.6f},
        {"DOSize",
         [](engine::GameObject* go) {
             // No start size is set, so the row's 5 is the value a new camera has. The field of
             // view row relies on 60 in the same way, and the text mesh row on an alpha of 1.
             auto* c = go->AddComponent<engine::Camera>();
             CameraTweenCases::DOSize(c, 9.0f, 1.0f);
             return std::function<float()>([c] { return c->orthographicSize(); });
         },
         5.0f, 9.0f},
        {"DOFieldOfView",
         [](engine::GameObject* go) {
             auto* c = go->AddComponent<engine::Camera>();
             CameraTweenCases::DOFieldOfView(c, 40.0f, 1.0f);
             return std::function<float()>([c] { return c->fieldOfView(); });
         },
         60.0f, 40.0f},
        {"sprite DOFade",
         [](engine::GameObject* go) {
             auto* s = go->AddComponent<engine::SpriteRenderer>();
             s->SetColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
             SpriteRendererTweenCases::DOFade(s, 0.0f, 1.0f);
             return std::function<float()>([s] { return s->color().a; });
         },
         1.0f, 0.0f},
        {"text mesh DOFade",
         [](engine::GameObject* go) {
             auto* t = go->AddComponent<engine::TextMesh>();
             TextTweenCases::DOFade(t, 0.5f, 1.0f);
             return std::function<float()>([t] { return t->color().a; });
         },
         1.0f, 0.5f},
    };
    for (const Row& row : rows) {
        auto read = row.start(world.Create(row.name));
        Frames(2);
        // The midpoint is computed, so a few units of float rounding are allowed. The end value
        // below is compared exactly, because a finished case must store the result itself and not
        // an interpolated neighbour of it.
        EXPECT_FLOAT_EQ(read(), (row.from + row.to) * 0.5f) << row.name;
        Frames(2);
        EXPECT_EQ(read(), row.to) << row.name;
    }
}

// A fade may write the alpha alone and must read the other channels afresh each frame. If it kept
// the whole colour from its start, the red set between the two frames would be overwritten.
TEST_F(ComponentTweens, FadeKeepsTheColourThatOthersSet) {
    auto* sprite = world.Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    SpriteRendererTweenCases::DOFade(sprite, 0.0f, 1.0f);
    Frame();
    // Passes the current alpha, 0.75 after one frame, back in so that just the colour changes
    // here.
    sprite->SetColor(Color(1.0f, 0.0f, 0.0f, sprite->color().a));
    Frame();
    EXPECT_EQ(sprite->color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
}

// Each channel, alpha included, runs between its own two ends: green goes from 0 to 0.5 and is
// 0.25 half-way. The text mesh gets no start colour, so its midpoint of 0.5 in each channel
// depends on a new mesh being opaque white.
TEST_F(ComponentTweens, ColourPropertiesInterpolatePerChannel) {
    auto* sprite = world.Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(Color(0, 0, 0, 0));
    SpriteRendererTweenCases::DOColor(sprite, Color(1, 0.5f, 0.25f, 1), 1.0f);
    auto* mesh = world.Create("Text")->AddComponent<engine::TextMesh>();
    TextTweenCases::DOColor(mesh, Color(0, 0, 0, 0), 1.0f);
    Frames(2);
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(mesh->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    Frames(2);
    EXPECT_EQ(sprite->color(), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(mesh->color(), Color(0, 0, 0, 0));
}

// The interpolated size is cut down to a whole number, not rounded. From 20 to 30 the steps are
// 22.5, 25, 27.5 and 30, which give 22, 25, 27 and 30; rounding to nearest would turn 27.5 into
// 28.
TEST_F(ComponentTweens, FontSizeStepsInWholeNumbers) {
    auto* mesh = world.Create("Text")->AddComponent<engine::TextMesh>();
    mesh->SetFontSize(20);
    TextTweenCases::DOFontSize(mesh, 30, 1.0f);
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        Frame();
        sizes.push_back(mesh->fontSize());
    }
    EXPECT_EQ(sizes, (std::vector<int>{22, 25, 27, 30}));
}

// The two cases share a material but have different durations, so one ends while the other is
// half-way.
TEST_F(ComponentTweens, MaterialPropertyByIdEndsExactlyAtTheResult) {
    auto* material = engine::Material::Create(engine::Shader::Find("Standard"));
    const int tint = engine::Shader::PropertyToID("_TintColor");
    const int glow = engine::Shader::PropertyToID("_Glow");
    material->SetColor(tint, Color(0, 0, 0, 1));
    material->SetFloat(glow, 1.0f);
    // 0.3 seconds is not a multiple of the frame step. The second frame arrives at 0.5 seconds,
    // well past the end, and the colour must still be the exact result instead of one extrapolated
    // beyond it.
    MaterialTweenCases::DOColor(material, tint, Color(0.3f, 0.6f, 0.9f, 1), 0.3f);
    MaterialTweenCases::DoFloat(material, glow, 3.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 2.0f);
    EXPECT_EQ(material->GetColor(tint), Color(0.3f, 0.6f, 0.9f, 1));
    Frames(2);
    EXPECT_EQ(material->GetFloat(glow), 3.0f);
}

// The material goes away before the case has had its first frame. State stays at 0, which shows
// that the target is checked before any progress is made. A material is not a component, so this
// path needs a test apart from the table of components below.
TEST_F(ComponentTweens, DestroyedMaterialStopsItsCase) {
    auto* material = engine::Material::Create(engine::Shader::Find("Standard"));
    auto fade = MaterialTweenCases::DoFloat(material, engine::Shader::PropertyToID("_Glow"), 3.0f, 1.0f);
    engine::Object::Destroy(material);
    Frame();
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(fade->State(), 0.0f);
}

// Both cases write to the same renderer, so each has to start from the renderer's current block
// and change its own property. Writing back the passed block as a whole would drop _Other and undo
// the other case's progress.
TEST_F(ComponentTweens, PropertyBlockCaseKeepsTheBlocksOtherProperties) {
    auto* renderer = world.Create("Arrow")->AddComponent<engine::MeshRenderer>();
    const int flash = engine::Shader::PropertyToID("_FlashColor");
    const int alpha = engine::Shader::PropertyToID("_Alpha");
    const int other = engine::Shader::PropertyToID("_Other");
    // Holds the start values, white and 1. The renderer's own block below contains just _Other, so
    // the midpoints can be right only if the cases start from this one.
    engine::MaterialPropertyBlock block;
    block.SetColor(flash, Color(1, 1, 1, 1));
    block.SetFloat(alpha, 1.0f);
    engine::MaterialPropertyBlock current;
    current.SetFloat(other, 7.0f);
    renderer->SetPropertyBlock(current);

    RendererTweenCases::DOPropertyBlockColor(renderer, flash, block, Color(1, 0, 0, 1), 1.0f);
    RendererTweenCases::DOPropertyBlockFloat(renderer, alpha, block, 0.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(renderer->propertyBlock().GetColor(flash), Color(1, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(alpha), 0.5f);
    Frames(2);
    EXPECT_EQ(renderer->propertyBlock().GetColor(flash), Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->propertyBlock().GetFloat(alpha), 0.0f);
    EXPECT_EQ(renderer->propertyBlock().GetFloat(other), 7.0f);
}

// These waits have no duration: they poll the effect and complete on the frame after it has ended.
// Destroying the target is a different outcome, in which the wait becomes inactive but never
// counts as completed.
TEST_F(ComponentTweens, WaitsCompleteWhenTheEffectHasEndedAndStopWithTheirTarget) {
    auto* particles = world.Create("Sparks")->AddComponent<engine::ParticleSystem>();
    particles->Play();
    int particleDone = 0;
    ParticleTweenCases::WaitForEnd(particles)->OnComplete([&] { ++particleDone; });
    Frames(2);
    EXPECT_EQ(particleDone, 0);
    // Clearing matters here. Stopping emission alone would leave live particles, and the effect
    // would not yet be over.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frame();
    EXPECT_EQ(particleDone, 1);

    auto* animation = world.Create("Door")->AddComponent<engine::Animation>();
    // The clip lasts 0.5 seconds, so after one frame of 0.25 it is still playing. The end seen
    // later therefore comes from Stop(), not from the clip running out.
    animation->SetClip(engine::AnimationClip::Create(0.5f));
    ASSERT_TRUE(animation->Play());
    int animationDone = 0;
    AnimationTweenCases::WaitForEnd(animation)->OnComplete([&] { ++animationDone; });
    Frame();
    EXPECT_EQ(animationDone, 0);
    animation->Stop();
    Frame();
    EXPECT_EQ(animationDone, 1);

    particles->Play();
    // Played again first, so that the wait has a running effect and cannot complete before the
    // object is destroyed.
    auto orphan = ParticleTweenCases::WaitForEnd(particles);
    engine::Object::Destroy(particles->gameObject());
    Frame();
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_FALSE(orphan->IsCompleted());
}

TEST_F(ComponentTweens, SystemCasesFeedTheirCallbacks) {
    std::vector<float> actions;
    SystemTweenCases::DOAction<float>([&](float a, float b, float t) { actions.push_back(a + (b - a) * t); }, 2.0f,
                                      4.0f, 0.5f);
    std::vector<Color> colors;
    Tween::DoColor(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.5f, [&](Color c) { colors.push_back(c); });
    int checks = 0;
    Tween::DoWaitForCondition([&](SystemTweenCases::Condition& c) {
        if (++checks == 3) c.Complete();
    });
    Frames(3);
    // With t at 0.5 and 1 the values are 3 and 4. The second 4 is one more call with the end
    // value, so a callback must tolerate receiving its final value twice.
    EXPECT_EQ(actions, (std::vector<float>{3.0f, 4.0f, 4.0f}));
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors[0], Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(colors[2], Color(1, 1, 1, 1));
    EXPECT_EQ(checks, 3);
    // One more frame proves that a completed condition is no longer polled.
    Frame();
    EXPECT_EQ(checks, 3);
}

// The watch has to work while the game is paused, for example behind a loading screen, so it
// ignores the time scale. Its progress mirrors the operation's, and reaching 0.9 is not enough:
// the callback waits for Complete().
TEST_F(ComponentTweens, AsyncOperationCaseRunsUnscaledUntilTheOperationIsDone) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    int done = 0;
    auto watch = SystemTweenCases::OnCompleted(operation, [&] { ++done; });
    EXPECT_TRUE(watch->IsUnscaled());
    // With scaled time stopped, a case running on scaled time would never get to see the operation
    // finish.
    engine::Time::SetTimeScale(0.0f);
    operation->SetProgress(0.9f);
    Frame();
    EXPECT_FLOAT_EQ(watch->Progress(), 0.9f);
    EXPECT_EQ(done, 0);
    operation->Complete();
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(watch->IsOperationDone());
    // The time scale is static engine state, not part of this test's objects, so it is put back to
    // 1 before leaving.
    engine::Time::SetTimeScale(1.0f);
}

// One row for each kind of target, all held to the same contract: after the target is destroyed
// the case is inactive, not completed, keeps its last State and never calls OnComplete. A new
// family of cases belongs in this table.
TEST_F(ComponentTweens, EveryFamilyStopsSilentlyOnceItsTargetIsDestroyed) {
    using Start = std::function<std::shared_ptr<TweenCase>(engine::GameObject*)>;
    struct Row {
        const char* name;
        Start start;
    };
    // Captured by reference in the property block row, so it has to outlive the table.
    const engine::MaterialPropertyBlock block;
    const std::vector<Row> rows = {
        {"transform", [](engine::GameObject* go) { return TransformTweenCases::DOPushScale(go->transform(), 2.0f, 1.0f, 1.0f, 1.0f); }},
        {"rectangle",
         [](engine::GameObject* go) {
             return RectTransformTweenCases::DOAnchoredPositionShake(go->AddComponent<engine::Image>(), 5.0f, 1.0f);
         }},
        {"graphic",
         [](engine::GameObject* go) {
             return GraphicTweenCases::DOColor(go->AddComponent<engine::Image>(), Color(1, 0, 0, 1), 1.0f);
         }},
        {"canvas group",
         [](engine::GameObject* go) { return UITweenCases::DOFade(go->AddComponent<engine::CanvasGroup>(), 0, 1); }},
        {"layout element",
         [](engine::GameObject* go) {
             return UITweenCases::DOPreferredHeight(go->AddComponent<engine::LayoutElement>(), 9, 1);
         }},
        {"image",
         [](engine::GameObject* go) { return ImageTweenCases::DOFillAmount(go->AddComponent<engine::Image>(), 0, 1); }},
        {"text", [](engine::GameObject* go) { return TextTweenCases::DOFontSize(go->AddComponent<engine::Text>(), 9, 1); }},
        {"distance-field text",
         [](engine::GameObject* go) {
             return TextTweenCases::DOFontSize(go->AddComponent<engine::UIDistanceFieldText>(), 9.0f, 1.0f);
         }},
        {"text mesh",
         [](engine::GameObject* go) { return TextTweenCases::DOFade(go->AddComponent<engine::TextMesh>(), 0, 1); }},
        {"sprite",
         [](engine::GameObject* go) {
             return SpriteRendererTweenCases::DOFade(go->AddComponent<engine::SpriteRenderer>(), 0, 1);
         }},
        {"property block",
         [&block](engine::GameObject* go) {
             return RendererTweenCases::DOPropertyBlockFloat(go->AddComponent<engine::MeshRenderer>(),
                                                             engine::Shader::PropertyToID("_Alpha"), block, 0, 1);
         }},
        {"camera",
         [](engine::GameObject* go) { return CameraTweenCases::DOSize(go->AddComponent<engine::Camera>(), 9, 1); }},
        {"audio",
         [](engine::GameObject* go) { return AudioTweenCases::DOVolume(go->AddComponent<engine::AudioSource>(), 0, 1); }},
        {"animation wait",
         [](engine::GameObject* go) {
             auto* animation = go->AddComponent<engine::Animation>();
             // Five seconds keeps the animation playing past the single frame before the destroy,
             // so the wait cannot complete first.
             animation->SetClip(engine::AnimationClip::Create(5.0f));
             animation->Play();
             return AnimationTweenCases::WaitForEnd(animation);
         }},
    };
    for (const Row& row : rows) {
        // The object is created with a RectTransform because several rows add UI components to it.
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(row.name, nullptr);
        int completions = 0;
        auto tweenCase = row.start(go);
        tweenCase->OnComplete([&] { ++completions; });
        Frame();
        // Taken before the destroy. Holding the shared pointer keeps the case readable after the
        // tween system has dropped it.
        const float reached = tweenCase->State();
        engine::Object::Destroy(go);
        // Four frames would be enough to finish a one-second case, so a case that carried on
        // unnoticed would show up as completed.
        Frames(4);
        EXPECT_FALSE(tweenCase->IsActive()) << row.name;
        EXPECT_FALSE(tweenCase->IsCompleted()) << row.name;
        EXPECT_EQ(tweenCase->State(), reached) << row.name;
        EXPECT_EQ(completions, 0) << row.name;
    }
    // The stopped cases must also have left the per-frame phase, or they would go on being counted
    // and updated.
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}
