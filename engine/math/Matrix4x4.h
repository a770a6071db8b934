#pragma once
// A 4x4 float matrix, column-major: mRC is row R, column C; points are
// column vectors (M * p), so TRS applies scale, then rotation, then translation.

#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Memory order is column by column.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w),
          m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
          m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w),
          m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element by (row, column); throws std::out_of_range outside 0..3.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15.
    float& operator[](int index);
    float operator[](int index) const;

    [[nodiscard]] Vector4 GetColumn(int index) const;
    [[nodiscard]] Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // With the projective divide by w.
    [[nodiscard]] Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transforms only: rotation, scale and translation.
    [[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale, no translation.
    [[nodiscard]] Vector3 MultiplyVector(const Vector3& vector) const;

    // The zero matrix when not invertible.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;
    [[nodiscard]] bool isIdentity() const;
    // The rotation and the per-axis scale of a TRS matrix.
    [[nodiscard]] Quaternion rotation() const;
    [[nodiscard]] Vector3 lossyScale() const;
    // True when the upper 3x3 is a rotation times a scale without shear.
    [[nodiscard]] bool ValidTRS() const;
    void SetTRS(const Vector3& position, const Quaternion& q, const Vector3& s) { *this = TRS(position, q, s); }

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Projection matrices in the OpenGL convention (clip z in [-1, 1], camera looking down -z).
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Places an object at `from` with its z axis toward `to` (not a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    // Column by column with the vectors' approximate equality.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4{1.0f, 0.0f, 0.0f, 0.0f}, Vector4{0.0f, 1.0f, 0.0f, 0.0f},
                                               Vector4{0.0f, 0.0f, 1.0f, 0.0f}, Vector4{0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
