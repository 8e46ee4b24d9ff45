#pragma once

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Orientation.h>

// The assembly that is to be written, as a host or a builder describes it:
//
//     VORNKelOutputProductStructure product;
//     VORNKelOutputPSReference bolt(product, 1);
//     bolt.SetOutputPartData(part);
//     VORNKelOutputPSInstance first(bolt);
//     product.AddToRoot(first);
//
// References and instances are light handles, good for as long as their structure lives. When the
// modeler cannot make what a call needs, the call does nothing and reports a failure to the system
// object. Counted data is taken by reference; type tags must live for ever.

class VORNKelAsmPSInstance;
class VORNKelAsmPSReference;
class VORNKelAsmProductStructure;
class VORNKelInputPSInstance;
class VORNKelInputPSReference;
class VORNKelInputProductStructure;
class VORNKelMiscOutputAsmData;
class VORNKelMiscOutputPartData;
class VORNKelOutputPSInstance;
class VORNKelOutputPart;
class VORNKelOutputProductStructure;
class VORNKelVisualizationDataImpl;
class VORNKelVizOutputDataImpl;

/// Names a part or a sub-assembly by a number; handles with the same number name the same one, and
/// 0 is the top product. It takes either a part or instances, whichever comes first.
class VORNKEL_API VORNKelOutputPSReference : public VORNUseCounted {
 public:
  VORNKelOutputPSReference(VORNKelOutputProductStructure& structure, unsigned unique_id)
      : structure_(&structure), unique_id_(unique_id) {}

  void SetName(const VORNString& name);
  void SetOrientation(VORNOrientation orientation);
  /// Whether it is complete. The exporter tries to read a part that is not from its source file.
  bool IsDefined();
  void SetDefined(bool defined);

  void AddInstance(VORNKelOutputPSInstance& instance);

  /// Each ignores null.
  void SetOutputPartData(VORNKelOutputPart* part);
  void SetOutputMiscData(VORNKelMiscOutputAsmData* data);
  void SetOutputMiscData(VORNKelMiscOutputPartData* data);
  /// Shares the scene, views and captures of `data`, which stays the caller's.
  void SetOutputVisu(VORNKelVizOutputDataImpl* data, const char* type_tag);

  /// Like `SetOutputVisu`, makes a part a scene and nothing else, unless its bodies or its file are
  /// given afterwards.
  void SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag);
  /// `part` is the modeler's, and is not owned.
  void SetPart(void* part, const char* type_tag);
  /// **Hands the file over**: it is deleted with the structure. Never give this a source file.
  void SetPartPath(const VORNString& path, const char* part_type);

 protected:
  VORNKelOutputPSReference(const VORNKelOutputPSReference&) = default;

 private:
  friend class VORNKelOutputPSInstance;
  friend class VORNKelOutputProductStructure;

  /// Made on first use; null, after a report, when it cannot be.
  VORNKelAsmPSReference* GetImpl();

  VORNKelOutputProductStructure* structure_;
  unsigned unique_id_;
  VORNKelAsmPSReference* impl_ = nullptr;
};

/// One placement of a reference, once it is added to another. Each handle is a placement of its
/// own; the reference's handle must outlive it.
class VORNKEL_API VORNKelOutputPSInstance : public VORNUseCounted {
 public:
  explicit VORNKelOutputPSInstance(VORNKelOutputPSReference& reference) : reference_(&reference) {}

  void SetName(const VORNString& name);
  /// From 0 to 255.
  void SetRGBColor(unsigned short r, unsigned short g, unsigned short b);
  void SetAlphaColor(unsigned short alpha);
  void SetHidden(bool hidden);
  void SetSuppressed(bool suppressed);
  /// As `VORNKelInputPSInstance` gives it; the translation is in the kernel's unit.
  void SetInstancePositionMatrix(const double rotation[3][3], const double translation[3]);

 private:
  friend class VORNKelOutputPSReference;
  friend class VORNKelOutputProductStructure;

  /// Made on first use; null, after a report, when it cannot be.
  VORNKelAsmPSInstance* GetImpl();

  VORNKelOutputPSReference* reference_;
  VORNKelAsmPSInstance* impl_ = nullptr;
};

class VORNKEL_API VORNKelOutputProductStructure : public VORNUseCounted {
 public:
  VORNKelOutputProductStructure() = default;
  VORNKelOutputProductStructure(const VORNKelOutputProductStructure&) = delete;
  VORNKelOutputProductStructure& operator=(const VORNKelOutputProductStructure&) = delete;

  // Each is about the top product; see `VORNKelOutputPSReference`.
  void AddToRoot(VORNKelOutputPSInstance& instance) { root_.AddInstance(instance); }
  void SetProductName(const VORNString& name) { root_.SetName(name); }
  void SetOrientation(VORNOrientation orientation) { root_.SetOrientation(orientation); }
  void SetRootMiscData(VORNKelMiscOutputAsmData* data) { root_.SetOutputMiscData(data); }
  void SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag);
  void SetOutputVisu(VORNKelVizOutputDataImpl* data, const char* type_tag);

  /// Gives `output` the user properties of `input`, without the names of their lists.
  static void CopyMiscDataFromInputToOutput(const VORNKelInputPSReference& input,
                                            VORNKelOutputPSReference& output);

 private:
  friend class VORNKelOutputPSInstance;
  friend class VORNKelOutputPSReference;
  friend class VORNKelOutputProductStructureBuilder;
  friend class VORNKelProductStructureExporter;

  /// Made on first use, with the top product as its one root; null, after a report, when it cannot
  /// be.
  VORNKelAsmProductStructure* GetImpl();
  /// Empty until then.
  const VORNDocumentHandle& GetDocument() const { return document_; }
  int GetUniqueReferenceCount();
  VORNKelAsmPSReference* GetPSReferenceAt(int index);

  /// Mirrors the tree; the parts stay undefined. An instance that would place an assembly in itself
  /// is left out, and reported.
  void InitializeFrom(const VORNKelInputProductStructure& input);
  class Mirror;

  VORNDocumentHandle document_;
  VORNKelAsmProductStructure* impl_ = nullptr;  // The document's.
  bool tried_to_make_impl_ = false;
  VORNKelOutputPSReference root_{*this, 0};
};
