#pragma once

#include <memory>

#include <VORNBase/Library.h>
#include <VORNKel/MPImporterAbstraction.h>
#include <VORNMultiProc/ProcessPool.h>

namespace vornkel {

template <class Abstraction>
struct AbstractionEntries;

template <>
struct AbstractionEntries<VORNKelMPPartImporterAbstraction> {
  static constexpr const char* kCreate = "CreateVORNMPKelPartImporterAbstraction";
  static constexpr const char* kDestroy = "DestroyVORNMPKelPartImporterAbstraction";
};

template <>
struct AbstractionEntries<VORNKelMPPartVizImporterAbstraction> {
  static constexpr const char* kCreate = "CreateVORNMPKelPartVizImporterAbstraction";
  static constexpr const char* kDestroy = "DestroyVORNMPKelPartVizImporterAbstraction";
};

}  // namespace vornkel

/// Makes an abstraction in the modeler's library for a kernel.
template <class Abstraction>
class VORNKelMPAbstractionLoader {
 public:
  /// Destroys through the library's entry; that stays loaded, so this may outlive the loader.
  using Owner = std::unique_ptr<Abstraction, void (*)(Abstraction*)>;

  explicit VORNKelMPAbstractionLoader(VORNProcessPool::ChildProcessType type)
      : library_(VORNProcessPool::GetModelerLibraryName(type)) {
    library_.LoadAndInitialize(true);
  }

  /// Empty when the library or either entry is missing.
  Owner Create() const {
    using Entries = vornkel::AbstractionEntries<Abstraction>;
    auto* create = library_.GetFunction<Abstraction*()>(Entries::kCreate);
    auto* destroy = library_.GetFunction<void(Abstraction*)>(Entries::kDestroy);
    return Owner(create && destroy ? create() : nullptr, destroy);
  }

 private:
  VORNLibrary library_;
};
