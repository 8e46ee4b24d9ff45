/*
 * Applies a row-major 3 by 3 matrix and a translation to points and normals, and chains two such
 * transforms. A point is a column vector, so it becomes matrix times point plus translation.
 * Callers read a transform either through lent pointers or as a copy, and the copying form is
 * built on the lending one. Chaining reuses the point routine for the translation, so both follow
 * the same convention.
 */
#include <algorithm>
#include <cmath>

#include <VORNVisualizationRep/Transform.h>

namespace {

// Sums are taken in double and rounded once.
using Vector = std::array<double, 3>;
using Rows = std::array<Vector, 3>;

Vector VectorAt(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

Rows RowsOf(const std::array<float, 9>& matrix) {
  return {VectorAt(&matrix[0]), VectorAt(&matrix[3]), VectorAt(&matrix[6])};
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector Times(const Rows& rows, const Vector& v) {
  return {Dot(rows[0], v), Dot(rows[1], v), Dot(rows[2], v)};
}

}  // namespace

// Fetches the pointers first and copies only when that succeeded, so a failure leaves both output
// arrays untouched. The lent matrix must hold nine floats, row after row: row 2 starts at element
// 6.
VORNResult VORNVisualizationTransform::GetTransform(float matrix[3][3],
                                                    float translation[3]) const {
  const float* own_matrix = nullptr;
  const float* own_translation = nullptr;
  if (!matrix || !translation || !GetTransform(own_matrix, own_translation).IsSuccess()) {
    return VORNResult::Failure;
  }
  for (int row = 0; row < 3; ++row) std::copy_n(own_matrix + 3 * row, 3, matrix[row]);
  std::copy_n(own_translation, 3, translation);
  return VORNResult::Success;
}

// Goes through the copying getter, so it works for any implementation of the interface. If `other`
// has no transform to give, the members keep their initial values.
VORNDefaultVisualizationTransform::VORNDefaultVisualizationTransform(
    const VORNVisualizationTransform& other) {
  float matrix[3][3];
  float translation[3];
  if (other.GetTransform(matrix, translation).IsSuccess()) SetTransform(matrix, translation);
}

// The pointers lead into this object: they last no longer than it does, and a later `SetTransform`
// changes what they show.
VORNResult VORNDefaultVisualizationTransform::GetTransform(const float*& matrix,
                                                           const float*& translation) const {
  matrix = matrix_.data();
  translation = translation_.data();
  return VORNResult::Success;
}

// Compares exactly, without a tolerance, so a product that rounding left slightly off the identity
// does not count as one.
bool VORNDefaultVisualizationTransform::IsIdentity() const {
  return matrix_ == kIdentity && translation_ == vorn::viz::Triple{};
}

VORNResult VORNDefaultVisualizationTransform::SetTransform(const float (*matrix)[3],
                                                           const float* translation) {
  // Both pointers are tested before anything is written, so a failure never leaves a new matrix
  // beside an old translation.
  if (!matrix || !translation) return VORNResult::Failure;
  for (int row = 0; row < 3; ++row) std::copy_n(matrix[row], 3, &matrix_[3 * row]);
  std::copy_n(translation, 3, translation_.begin());
  return VORNResult::Success;
}

// The result applies this transform first and `next` second, which makes its matrix that of `next`
// times this one.
VORNDefaultVisualizationTransform VORNDefaultVisualizationTransform::operator*(
    const VORNDefaultVisualizationTransform& next) const {
  VORNDefaultVisualizationTransform both;
  const Rows next_rows = RowsOf(next.matrix_);
  for (int column = 0; column < 3; ++column) {
    const Vector image =
        Times(next_rows, {matrix_[column], matrix_[3 + column], matrix_[6 + column]});
    for (int row = 0; row < 3; ++row)
      both.matrix_[3 * row + column] = static_cast<float>(image[row]);
  }
  both.translation_ = translation_;
  // The first translation is itself a point that `next` moves. With (1, 0, 0) here, and a `next`
  // that doubles and then adds (0, 5, 0), the result is (2, 5, 0).
  next.MovePoints(both.translation_);
  return both;
}

void VORNDefaultVisualizationTransform::MovePoints(std::span<float> points) const {
  const Rows rows = RowsOf(matrix_);
  // Only whole triples are moved: of 7 floats the last stays as it is.
  for (std::size_t at = 0; at + 3 <= points.size(); at += 3) {
    const Vector turned = Times(rows, VectorAt(&points[at]));
    for (int i = 0; i < 3; ++i) points[at + i] = static_cast<float>(turned[i] + translation_[i]);
  }
}

void VORNDefaultVisualizationTransform::TurnNormals(std::span<float> normals) const {
  // Normals go through the inverse transposed, which is the cofactors over the determinant. Of
  // the determinant only the sign matters.
  const Rows rows = RowsOf(matrix_);
  // These rows also suit a singular matrix, as nothing is divided by the determinant. Scaling x by
  // 2 gives the diagonal 1, 2, 2, so the normal (1, 1, 0) turns to (1, 2, 0) before it is scaled
  // to length 1.
  const Rows cofactors = {Cross(rows[1], rows[2]), Cross(rows[2], rows[0]),
                          Cross(rows[0], rows[1])};
  // A mirroring matrix has a negative determinant, which flips the cofactors. With x negated, the
  // normal (1, 0, 0) gives (1, 0, 0) from the cofactors, and the sign makes it (-1, 0, 0).
  const double sign = Dot(rows[0], cofactors[0]) < 0 ? -1 : 1;
  for (std::size_t at = 0; at + 3 <= normals.size(); at += 3) {
    const Vector turned = Times(cofactors, VectorAt(&normals[at]));
    const double length = std::sqrt(Dot(turned, turned));
    // A zero normal, or one that a singular matrix wipes out, keeps its old value, since dividing
    // by zero would write NaN.
    if (length == 0) continue;
    for (int i = 0; i < 3; ++i) normals[at + i] = static_cast<float>(sign * turned[i] / length);
  }
}
