/*
 * Checks the Fields method through which the math types hand their members to a visitor. One
 * visitor records the names, which pins their spelling and order; another writes numbers, which
 * proves that the members are passed by reference and not as copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace {

// Records the field names a type declares, in order.
struct NameRecorder {
    std::vector<std::string> names;
    // A template, because the visited members have different types: floats in a vector, but lists
    // and modes in a curve or gradient.
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

// Needs a type that can be value-initialised; the member values play no part in the result.
template <class T>
std::vector<std::string> NamesOf() {
    T value{};
    NameRecorder r;
    value.Fields(r);
    return r.names;
}

using Names = std::vector<std::string>;

TEST(MathFields, DeclareTheContentNamesInOrder) {
    // The parentheses around each Names list are required: the preprocessor would otherwise split
    // the braces at their commas into extra macro arguments.
    EXPECT_EQ(NamesOf<engine::Vector2>(), (Names{"x", "y"}));
    EXPECT_EQ(NamesOf<engine::Vector3>(), (Names{"x", "y", "z"}));
    EXPECT_EQ(NamesOf<engine::Vector4>(), (Names{"x", "y", "z", "w"}));
    EXPECT_EQ(NamesOf<engine::Vector2Int>(), (Names{"x", "y"}));
    EXPECT_EQ(NamesOf<engine::Vector3Int>(), (Names{"x", "y", "z"}));
    EXPECT_EQ(NamesOf<engine::Quaternion>(), (Names{"x", "y", "z", "w"}));
    EXPECT_EQ(NamesOf<engine::Color>(), (Names{"r", "g", "b", "a"}));
    EXPECT_EQ(NamesOf<engine::Color32>(), (Names{"r", "g", "b", "a"}));
    EXPECT_EQ(NamesOf<engine::Rect>(), (Names{"x", "y", "width", "height"}));
    EXPECT_EQ(NamesOf<engine::Bounds>(), (Names{"center", "extents"}));
    EXPECT_EQ(NamesOf<engine::Keyframe>(), (Names{"time", "value", "inTangent", "outTangent"}));
    EXPECT_EQ(NamesOf<engine::AnimationCurve>(), (Names{"keys", "preWrapMode", "postWrapMode"}));
    EXPECT_EQ(NamesOf<engine::GradientColorKey>(), (Names{"color", "time"}));
    EXPECT_EQ(NamesOf<engine::GradientAlphaKey>(), (Names{"alpha", "time"}));
    EXPECT_EQ(NamesOf<engine::Gradient>(), (Names{"colorKeys", "alphaKeys", "mode"}));
}

// A visitor that writes through the references it is handed.
struct Filler {
    float next = 1.0f;
    // Accepts float members only, so it suits types such as Quaternion and Rect. Each call stores
    // the current number and then advances it.
    void operator()(const char*, float& f) { f = next++; }
};

TEST(MathFields, VisitorWritesReachTheFields) {
    engine::Quaternion q;
    Filler f;
    q.Fields(f);
    EXPECT_EQ(q.x, 1.0f);
    EXPECT_EQ(q.w, 4.0f);
    engine::Rect r;
    // The same filler carries on counting: the quaternion took 1 to 4, so the rectangle gets 5 to
    // 8 and its height, visited last, is 8.
    r.Fields(f);
    EXPECT_EQ(r.height, 8.0f);
}

}  // namespace
