/*
 * Implements the 4x4 matrix: cell access, products, inversion, taking a transform apart, and
 * building transform and projection matrices. Storage is column-major while most formulas think in
 * rows and columns; the indexers bridge the two, and the row, column, product, transpose and print
 * code goes through them and shares their range check. inverse() and determinant() share one
 * double-precision routine. TRS() builds on Rotate() and LookAt() on TRS(), while rotation() and
 * lossyScale() read the same columns back. Several factories rely on a default-constructed matrix
 * being all zeros.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// The cells in column-major order.
constexpr float Matrix4x4::*kCells[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

}  // namespace

// Goes through a table of member pointers, so the sixteen cells stay separate named floats and
// need no array or pointer arithmetic across members.
float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
    return this->*kCells[index];
}

// Casting const away lets both overloads share one range check; the cell is only read and returned
// by value.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still give a valid linear
    // index: (5, 0) would map to 5, which is m11.
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
    // Column-major: (1, 2) becomes 1 + 2 * 4 = 9, the slot of m12.
    return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

// A bad index throws on the first element, before any cell has been written. SetRow behaves the
// same way.
void Matrix4x4::SetColumn(int index, const Vector4& column) {
    for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector3 r = MultiplyPoint3x4(p);
    // The bottom row yields the point's w. With a Perspective() matrix that row is (0, 0, -1, 0),
    // so a point at z = -5 has w = 5 and is scaled by 1/5.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return r * w;
}

// Takes the point's w as 1 and skips the bottom row, so it matches MultiplyPoint only when that
// row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// Rows of a times columns of b: with column vectors, b acts on a point first and a second. The sum
// goes into a separate matrix, so m = m * n is fine.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    }
    return true;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    }
    return r;
}

namespace {

// Cofactor expansion in double; returns the determinant and, when asked, the inverse.
double Invert(const Matrix4x4& m, Matrix4x4* out) {
    // Widening to double first keeps products of three or four floats from overflowing or
    // vanishing as they could in float.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];  // column-major: a[row + col * 4]
    double inv[16];
    // These four entries are row 0 of the adjugate, the cofactors of the input's column 0. They
    // are enough for the determinant, so the determinant-only call returns before the other twelve
    // are computed.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (out == nullptr) return det;
    // Only an exact zero or a non-finite determinant counts as singular; a nearly singular matrix
    // is still inverted and may get very large entries.
    if (det == 0.0 || !std::isfinite(det)) {
        *out = Matrix4x4::zero;
        return det;
    }
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // inv already holds the cofactors in transposed position, so dividing by the determinant
    // completes the inverse.
    for (int i = 0; i < 16; ++i) (*out)[i] = static_cast<float>(inv[i] / det);
    return det;
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    Invert(*this, &r);
    return r;
}

// Narrowing to float can lose a tiny determinant: a uniform scale of 1e-16 gives about 1e-48,
// which becomes 0 here although inverse() still inverts that matrix.
float Matrix4x4::determinant() const { return static_cast<float>(Invert(*this, nullptr)); }

bool Matrix4x4::isIdentity() const { return *this == identity; }

// Uses only the y and z columns. LookRotation normalises forward and rebuilds x from a cross
// product, so scale drops out and a mirrored x column is not seen; lossyScale() carries that
// mirroring as its sign.
Quaternion Matrix4x4::rotation() const {
    const Vector3 forward{m02, m12, m22};
    const Vector3 up{m01, m11, m21};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s{Vector3{m00, m10, m20}.magnitude(), Vector3{m01, m11, m21}.magnitude(),
              Vector3{m02, m12, m22}.magnitude()};
    // A mirrored basis shows as a negative x scale.
    const Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    // This triple product is the determinant of the upper 3x3, negative when an odd number of axes
    // is mirrored. A scale of (1, -2, 1) reads back as (-1, 2, 1), and rotation() differs to
    // match; two mirrored axes cancel into a half turn and leave the scale positive.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
    return s;
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    const Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    const float l0 = c0.magnitude(), l1 = c1.magnitude(), l2 = c2.magnitude();
    // Rejects collapsed axes before their lengths are used as divisors below.
    if (l0 < 1e-6f || l1 < 1e-6f || l2 < 1e-6f) return false;
    constexpr float tolerance = 1e-4f;
    // Dividing by the lengths turns each dot product into a cosine, so the tolerance does not
    // depend on scale; 1e-4 allows about 0.006 degrees away from a right angle. Mirrored axes
    // pass.
    return Mathf::Abs(Vector3::Dot(c0, c1) / (l0 * l1)) < tolerance &&
           Mathf::Abs(Vector3::Dot(c0, c2) / (l0 * l2)) < tolerance &&
           Mathf::Abs(Vector3::Dot(c1, c2) / (l1 * l2)) < tolerance;
}

// Expects a unit quaternion; any other length gives a matrix that is not a pure rotation. For 90
// degrees about z, q is (0, 0, 0.7071, 0.7071), so zz and wz are 1, m00 is 0 and m10 is 1: x turns
// into y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 m = identity;
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& s) {
    // Scaling the rotation's columns and filling in the last one equals Translate * Rotate * Scale
    // without two full products. Rotate() has already set the bottom row to (0, 0, 0, 1).
    Matrix4x4 m = Rotate(q);
    for (int r = 0; r < 3; ++r) {
        m(r, 0) *= s.x;
        m(r, 1) *= s.y;
        m(r, 2) *= s.z;
    }
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

// fov is the full vertical angle in degrees; the width follows from aspect. At 90 degrees and
// aspect 2, m11 is 1 and m00 is 0.5.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // Maps -zNear to -1 and -zFar to 1 after the divide. With near 1 and far 3, m22 is -2 and m23
    // is -3: z = -3 gives 6 - 3 = 3 over w = 3, which is 1.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Copies -z into w for the perspective divide; m33 must stay 0 for that.
    m.m32 = -1.0f;
    return m;
}

// Each pair of bounds must differ, since their difference is a divisor. Bounds 0 and 10 give a
// factor of 0.2 and an offset of -1, so 0 lands on -1 and 10 on 1. The negative z factor makes the
// far plane, at -zFar, land on 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// Prints row by row, unlike the memory order, with no newline after the closing bracket.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r) {
        os << (r == 0 ? "[" : " ") << m(r, 0) << ' ' << m(r, 1) << ' ' << m(r, 2) << ' ' << m(r, 3)
           << (r == 3 ? "]" : "\n");
    }
    return os;
}

}  // namespace engine
