#pragma once

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

/// The PIDs of the instances along one occurrence path, from the top down. While `Next()` is true,
/// take `Current()`. A copy goes on from the same position.
class VORNKEL_API VORNKelInstancePIDIterImpl : public VORNUseCounted {
 public:
  void AddPID(const VORNString& pid) { pids_.push_back(pid); }

  virtual int GetCount() const;
  /// Whether a PID is left; does not move.
  bool Next() const { return index_ < GetCount(); }
  /// The PID at the position, empty past the end. Every call moves on.
  VORNString Current();

 private:
  int index_ = 0;
  VORNDynamicArray<VORNString> pids_;
};
