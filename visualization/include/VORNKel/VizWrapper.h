// The visualization classes are thin wrappers over handles of the visualization representation.
//
// - Copies of a wrapper reach the same object.
// - An empty handle, a failed call and a missing part all come out as false, 0, null or an empty
//   text. Nothing throws or logs.
// - A wrapper or iterator that an operation returns is new, and the caller releases it, unless the
//   operation says that it is borrowed.
// - Blocks of coordinates and indices are borrowed, and live as long as their element. Coordinates
//   are x, y and z; their counts count points, not floats.

#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/OptionalValue.h>
#include <VORNVisualizationRep/Attributes.h>
#include <VORNVisualizationRep/Object.h>

namespace vornkel::viz {

/// The guarded call: whether there is an object, and its operation succeeds. Here and below,
/// `object` is a handle or a pointer.
template <class Pointer, class Operation, class... Args>
bool Call(const Pointer& object, Operation operation, Args&&... args) {
  return object && ((*object).*operation)(std::forward<Args>(args)...).IsSuccess();
}

/// What a getter gives, if it succeeds. `preset` stays where it writes nothing.
template <class Pointer, class Class, class T>
std::optional<T> Ask(const Pointer& object, VORNResult (Class::*getter)(T&) const,
                     std::type_identity_t<T> preset = {}) {
  if (!Call(object, getter, preset)) return std::nullopt;
  return preset;
}

/// What a getter gives, or else null, 0, false or the empty text.
template <class Pointer, class Getter>
auto Fetch(const Pointer& object, Getter getter) {
  auto value = Ask(object, getter);
  return std::move(value).value_or(typename decltype(value)::value_type{});
}

/// The same for the entry at `index` of a list.
template <class Pointer, class Class, class T>
T Fetch(const Pointer& object, VORNResult (Class::*getter)(int, T&) const, int index) {
  T entry{};
  return Call(object, getter, index, entry) ? entry : T{};
}

/// A new wrapper over `object`; null when there is none.
template <class Wrapper, class Pointer>
Wrapper* Wrap(const Pointer& object) {
  return object ? new Wrapper(object) : nullptr;
}

}  // namespace vornkel::viz

/// The base of the classes that wrap one object of the representation.
template <class T>
class VORNKelVizWrapper : public VORNUseCounted {
 public:
  VORNKelVizWrapper() = default;
  explicit VORNKelVizWrapper(VORNReferenceHandle<T> handle) : handle_(std::move(handle)) {}

 protected:
  using Object = T;

  /// Calls a setter, and answers whether there is an object, whatever that says to the value.
  template <class Setter, class... Args>
  bool Tell(Setter setter, Args&&... args) {
    vornkel::viz::Call(handle_, setter, std::forward<Args>(args)...);
    return handle_.IsValid();
  }

  VORNReferenceHandle<T> handle_;
};

/// A channel that a colour does not fill reads as `VORN_VIS_COLOR_UNDEFINED`.
class VORNKEL_API VORNKelVizColorUtils {
 public:
  static bool GetRGBColor(const VORNVisualizationColor* color, unsigned short& r, unsigned short& g,
                          unsigned short& b);
  static bool GetAlphaColor(const VORNVisualizationColor* color, unsigned short& alpha);
};

class VORNKEL_API VORNKelVizUtils {
 public:
  /// The entity's text, even an empty one; else its number, as 32 unsigned bits, in decimal.
  static bool GetId(const VORNVisualizationEntityID* entity, VORNString& text);
};

/// The base of the wrappers over bodies, views and captures.
template <class T>
class VORNKelVizNamedWrapper : public VORNKelVizWrapper<T> {
 public:
  using VORNKelVizWrapper<T>::VORNKelVizWrapper;

  bool GetDisplayName(VORNString& name) const {
    return vornkel::GetIfSet(vornkel::viz::Ask(this->handle_, &T::GetDisplayName), name);
  }
  bool GetID(VORNString& id) const {
    return vornkel::GetIfSet(vornkel::viz::Ask(this->handle_, &T::GetPID), id);
  }
  /// The ID of the depicted entity in the mechanical model.
  bool GetMechanicalID(VORNString& id) const {
    return VORNKelVizUtils::GetId(vornkel::viz::Fetch(this->handle_, &T::GetEntityID), id);
  }
};
