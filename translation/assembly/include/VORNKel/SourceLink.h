#pragma once

#include <VORNKel/WeakLink.h>

class VORNAssemblyExporter;
class VORNKelInputProductStructureImpl;

namespace vornkel {

/// The way back from what a product structure hands out to the structure and its reader. It owns
/// neither, and both turn null when the structure is destroyed or filled again.
class SourceLink {
 public:
  SourceLink() = default;
  /// Either may be null. Without a structure, the exporter must outlive the link.
  SourceLink(VORNAssemblyExporter* exporter, VORNKelInputProductStructureImpl* structure);
  /// Without a structure: the exporter must outlive the link.
  explicit SourceLink(VORNAssemblyExporter* exporter) : exporter_(exporter) {}

  /// Both ends, for the price of one look at the structure.
  struct Ends {
    VORNAssemblyExporter* exporter;
    VORNKelInputProductStructureImpl* structure;
  };

  bool IsCut() const { return has_structure_ && !structure_; }
  VORNAssemblyExporter* exporter() const { return IsCut() ? nullptr : exporter_; }
  VORNKelInputProductStructureImpl* structure() const { return structure_.get(); }
  Ends GetEnds() const {
    VORNKelInputProductStructureImpl* structure = structure_.get();
    return {has_structure_ && !structure ? nullptr : exporter_, structure};
  }

 private:
  VORNAssemblyExporter* exporter_ = nullptr;
  WeakLink<VORNKelInputProductStructureImpl> structure_;
  bool has_structure_ = false;
};

}  // namespace vornkel
