#pragma once

#include <VORNKel/VizWrapper.h>

namespace vornkel::viz {

/// Gives `object` to `owner` through `setter`, and answers a new wrapper over it. Null when there
/// is no owner, or it refuses the object.
template <class Wrapper, class Owner, class Setter, class T>
Wrapper* Attach(const Owner& owner, Setter setter, const VORNReferenceHandle<T>& object) {
  return Call(owner, setter, object) ? new Wrapper(object) : nullptr;
}

}  // namespace vornkel::viz
