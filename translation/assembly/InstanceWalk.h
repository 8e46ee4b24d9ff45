#pragma once

#include <unordered_set>
#include <vector>

#include <VORNKel/InputPSInstance.h>

class VORNKelInputPSReferenceImpl;

namespace vornkel {

/// Walks instances depth first, each before those below it. A sub-assembly is entered only where it
/// is first met, so the walk takes as long as the source is large, however many paths lead through
/// it, and ends even in an assembly that contains itself.
class InstanceWalk {
 public:
  /// Calls `visit` for `top` and the instances below it until it answers true, and answers whether
  /// it did. What an earlier call entered is not entered again.
  template <class Visit>
  bool Until(const VORNKelInputPSInstance& top, Visit visit);

 private:
  struct Level {
    const VORNKelInputPSReferenceImpl* reference;
    int next;
    int count;
  };

  /// Goes down into what `instance` places, unless the walk has been there.
  void Enter(const VORNKelInputPSInstance& instance);
  /// Moves `instance` on to the next one; false at the end.
  bool Advance(VORNKelInputPSInstance& instance);

  std::vector<Level> levels_;  // Not the call stack: a source may be nested very deeply.
  std::unordered_set<const VORNKelInputPSReferenceImpl*> entered_;
};

template <class Visit>
bool InstanceWalk::Until(const VORNKelInputPSInstance& top, Visit visit) {
  levels_.clear();
  VORNKelInputPSInstance instance = top;
  do {
    if (visit(instance)) return true;
    Enter(instance);
  } while (Advance(instance));
  return false;
}

}  // namespace vornkel
