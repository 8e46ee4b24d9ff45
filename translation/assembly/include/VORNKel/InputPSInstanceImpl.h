#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/SourceLink.h>
#include <VORNVeltrax/Identifier.h>

class VORNAssemblyExporter;
class VORNKelInputPSReferenceImpl;
class VORNKelInputProductStructureImpl;

namespace vornkel {
struct SourceColor;
}

/// Reads one component of a source assembly; see `VORNKelInputPSInstance` for the getters. Each
/// reports `NotInitialized` when the exporter, the component or the structure is missing.
class VORNKEL_API VORNKelInputPSInstanceImpl : public VORNUseCounted {
 public:
  VORNKelInputPSInstanceImpl() = default;
  /// Owns neither the exporter nor the structure.
  VORNKelInputPSInstanceImpl(VORNAssemblyExporter* exporter, const VORNIdentifier& component,
                             VORNKelInputProductStructureImpl* structure);
  /// A copy looks its reference up for itself.
  VORNKelInputPSInstanceImpl(const VORNKelInputPSInstanceImpl& other);
  VORNKelInputPSInstanceImpl& operator=(const VORNKelInputPSInstanceImpl& other);

  /// A walk makes and drops an instance for every component that it passes: the memory of the
  /// last one dropped in a thread serves the next one made there.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  /// A new handle, on a copy of this object.
  VORNKelInputPSInstance GetPSInstance() const;
  /// A new handle, on a new object over the component.
  static VORNKelInputPSInstance MakePSInstance(VORNAssemblyExporter* exporter,
                                               const VORNIdentifier& component,
                                               VORNKelInputProductStructureImpl* structure);
  /// A new handle on `instance`, which nothing else holds.
  static VORNKelInputPSInstance MakePSInstance(
      VORNUseCountedHolder<VORNKelInputPSInstanceImpl> instance) {
    return VORNKelInputPSInstance(std::move(instance));
  }
  /// Null for a default-constructed object.
  const VORNIdentifier* GetComponent() const { return component_ ? &*component_ : nullptr; }

  VORNString GetInstanceName() const;
  bool GetPID(VORNString& pid) const;
  bool GetPersistentName(VORNString& name) const;
  bool GetGUID(VORNString& guid) const;
  bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const;
  bool GetAlphaColor(unsigned short& alpha) const;
  bool GetHidden(bool& hidden) const;
  bool GetSuppressed(bool& suppressed) const;
  void GetInstancePositionMatrix(double rotation[3][3], double translation[3]) const;
  /// Answers whether there were user properties or a configuration name.
  bool GetMiscData(VORNKelPSInstanceMiscDataImpl& misc_data) const;

  /// The structure's reference for the placed definition, made on first sight of the definition.
  /// Null, without a report, when the exporter, the component or the structure is missing.
  VORNKelInputPSReferenceImpl* GetReference() const;
  bool FindExistingInstanceFor(const VORNIdentifier& component,
                               VORNKelInputPSInstance& instance) const;

 private:
  friend class VORNKelInputPSReferenceImpl;  // Knows the reference of the instances that it makes.

  /// Holds `placed`, a reference of a structure that is there, from the start, and looks at the
  /// structure through its link: that saves a link of its own, which costs a shared count. The
  /// component is empty, for the maker to have the source write it in place.
  VORNKelInputPSInstanceImpl(VORNAssemblyExporter* exporter, VORNKelInputPSReferenceImpl& placed,
                             const vornkel::SourceLink& placed_link);

  /// Reports what is missing, and answers the exporter when the source can be read all the same.
  VORNAssemblyExporter* Validate() const { return GetReadableEnds().exporter; }
  /// The same, with the structure: the exporter only where there is a component to read.
  vornkel::SourceLink::Ends GetReadableEnds() const {
    // One look at the link: each costs a test of the structure's life.
    vornkel::SourceLink::Ends ends = GetEnds();
    if (!component_) ends.exporter = nullptr;
    if (!ends.exporter || !ends.structure) ReportNotInitialized();
    return ends;
  }
  static void ReportNotInitialized();
  vornkel::SourceColor GetColor() const;
  /// Both ends of the link to the source, for one look at the structure.
  vornkel::SourceLink::Ends GetEnds() const {
    if (!placed_link_) return source_.GetEnds();
    // The structure cuts the links of its references when it cuts its own.
    VORNKelInputProductStructureImpl* structure = placed_link_->structure();
    return {structure ? source_.exporter() : nullptr, structure};
  }
  VORNAssemblyExporter* exporter() const { return GetEnds().exporter; }
  VORNKelInputProductStructureImpl* structure() const { return GetEnds().structure; }
  /// A copy of the link that looks at the structure for itself.
  vornkel::SourceLink CopyLink() const;

  // Without a structure of its own, when it looks through the link of what it places.
  vornkel::SourceLink source_;
  std::optional<VORNIdentifier> component_;
  // What is placed: held once it was asked for, or from the making when the parent knew it.
  mutable VORNUseCountedHolder<VORNKelInputPSReferenceImpl> reference_;
  // The structure's reference for the definition, when the parent knew it; good while the link
  // to the structure holds.
  VORNKelInputPSReferenceImpl* placed_ = nullptr;
  // Whether the reference was asked for: from then on it is answered whatever becomes of the
  // structure. Before, one held from the making counts only while the structure is there.
  mutable bool reference_given_ = false;
  // The link of the reference held from the making, when this one looks through it.
  const vornkel::SourceLink* placed_link_ = nullptr;
};
