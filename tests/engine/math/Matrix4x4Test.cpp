/*
 * Checks the matrix class against facts known from outside it: quaternion arithmetic,
 * hand-computed cells and points on the faces of a view volume. The transform tests walk one
 * shared table of position, angles and scale, build a matrix from each row and compare it with the
 * same transform done step by step. Whole matrices are compared through a helper that reports the
 * first differing cell, while points and rotations go through the shared math matchers. The tests
 * share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Angles are in degrees. The rows go from the identity to a plain quarter turn, then uneven scale
// with three angles set, then a pitch of 89 close to the pole with a small scale. Scales are all
// positive, which lets rotation and scale be read back from the matrix without a sign ambiguity.
const TrsCase kTrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-5.0f, 0.5f, 12.0f}, {30.0f, -45.0f, 170.0f}, {2.0f, 0.5f, 3.0f}},
    {{100.0f, -20.0f, 7.0f}, {89.0f, 10.0f, 0.0f}, {0.1f, 0.1f, 0.1f}},
};

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    // The tolerance is absolute per cell, so large translation cells get no extra slack.
    for (int i = 0; i < 16; ++i) {
        if (engine::Mathf::Abs(a[i] - b[i]) > tolerance) {
            return ::testing::AssertionFailure() << "cell " << i << ": " << a[i] << " vs " << b[i] << "\n" << a;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Both orders are checked because matrix products do not commute.
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity, 1e-4f)) << c.position;
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity, 1e-4f)) << c.position;
    }
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p{0.3f, -1.0f, 2.0f};
    for (const auto& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // For the second row, p = (0.3, -1, 2) turns 90 degrees about y into (2, -1, -0.3), and
        // adding the position gives (3, 1, 2.7).
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), q * Vector3::Scale(c.scale, p) + c.position, 1e-3f));
        // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and the full point
        // transform must agree with the 3x4 one.
        EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-3f));
        // The rightmost factor acts on a point first, so scale stands last.
        const Matrix4x4 composed = Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale);
        EXPECT_TRUE(NearMatrix(composed, m, 1e-4f));
        EXPECT_TRUE(SameRotation(m.rotation(), q, 0.05f));
        EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-4f));
        EXPECT_TRUE(m.ValidTRS());
    }
}

TEST(Matrix4x4, CellsAreColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate({5.0f, 6.0f, 7.0f});
    EXPECT_EQ(m.m03, 5.0f);
    // The flat index is row + 4 * column: cell 12 is row 0 of column 3, the same cell as m03.
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_EQ(m(1, 3), 6.0f);
    EXPECT_TRUE(Near(Vector3(m.GetColumn(3)), {5.0f, 6.0f, 7.0f}));
    EXPECT_EQ(m.GetRow(2), Vector4(0.0f, 0.0f, 1.0f, 7.0f));
    m.SetColumn(0, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m.m10, 2.0f);
    EXPECT_EQ(m[3], 4.0f);
    // This also clears the 4 that SetColumn left in m30, and leaves the translation in column 3
    // alone.
    m.SetRow(3, {0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(m.transpose().m30, 5.0f);
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.determinant(), 0.0f);
    // With no inverse to give, the result is the zero matrix rather than an exception or
    // infinities.
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero);
    EXPECT_FALSE(flat.ValidTRS());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    // The camera looks along negative z, while near and far are given as positive distances. After
    // the divide by w, the near plane lands at -1 and the far plane at 1.
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -100.0f}).z, 1.0f, 1e-3f);
    // The top edge of the field of view at depth d lies at d * tan(30 degrees).
    const float d = 10.0f;
    const float top = d * std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, top, -d}).y, 1.0f, 1e-4f);
    // The aspect of 2 makes the half width twice the half height, about 11.55 against 5.77 at
    // depth 10.
    EXPECT_NEAR(p.MultiplyPoint({2.0f * top, 0.0f, -d}).x, 1.0f, 1e-4f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 1.0f, 11.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4.0f, -2.0f, -1.0f}), {-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4.0f, 2.0f, -11.0f}), {1.0f, 1.0f, 1.0f}));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{1.0f, 2.0f, 3.0f};
    const Vector3 to{4.0f, 2.0f, 7.0f};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    // The offset from eye to target is (3, 0, 4), of length 5, so five units along local forward
    // end exactly on the target. The matrix therefore takes local space to world space and is not
    // a view matrix.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward * 5.0f), to, 1e-4f));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero), from));
    EXPECT_NEAR(m.MultiplyVector(Vector3::up).y, 1.0f, 1e-5f);
}

TEST(Matrix4x4, MultipliesHomogeneousVectors) {
    const Matrix4x4 m = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::identity, {2.0f, 2.0f, 2.0f});
    // With w = 1 the translation is added, 2 * 1 + 1 = 3 in x; with w = 0 it drops out and leaves
    // 2.
    EXPECT_EQ(m * Vector4(1.0f, 1.0f, 1.0f, 1.0f), Vector4(3.0f, 4.0f, 5.0f, 1.0f));
    EXPECT_EQ(m * Vector4(1.0f, 1.0f, 1.0f, 0.0f), Vector4(2.0f, 2.0f, 2.0f, 0.0f));
}

}  // namespace
