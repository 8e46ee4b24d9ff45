#pragma once

#include <optional>

#include <VORNBase/Containers.h>
#include <VORNBase/Point3D.h>
#include <VORNKel/Export.h>
#include <VORNMultiProc/Streams.h>
#include <VORNVeltrax/PersistentID.h>

// The pieces that all inter-process records share.

/// An optional value of a record: a bool, then the value only when the bool is true.
template <class T>
using StreamHasValue = std::optional<T>;

/// A point of a record: three doubles.
using StreamPoint3D = VORNPoint3D;

VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const StreamPoint3D& point);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, StreamPoint3D& point);

/// PID type, description, part-entity flag and entity type, then a payload that the entity type
/// chooses. Empty and instance-qualified IDs have no payload; reading one leaves `id` as it was.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNPersistentID& id);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNPersistentID& id);

template <class A, class B>
VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNPair<A, B>& pair) {
  return out << pair.first << pair.second;
}

template <class A, class B>
VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNPair<A, B>& pair) {
  return in >> pair.first >> pair.second;
}

template <class T>
VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const StreamHasValue<T>& value) {
  out << value.has_value();
  return value ? out << *value : out;
}

template <class T>
VORNIPCInStream& operator>>(VORNIPCInStream& in, StreamHasValue<T>& value) {
  bool has = false;
  in >> has;
  T held{};
  if (has) in >> held;
  value = has ? StreamHasValue<T>(std::move(held)) : std::nullopt;
  return in;
}
