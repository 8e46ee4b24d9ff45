#pragma once

#include <cmath>

/// The modeling kernel's tolerances.
struct Gk_Def {
  /// Positions that differ by no more than this are the same.
  static constexpr double FuzzPos = 1e-6;
};

struct Gk_Func {
  static bool equal(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }
};
