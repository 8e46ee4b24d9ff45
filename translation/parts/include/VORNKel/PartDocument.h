#pragma once

#include <optional>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNKel/Document.h>
#include <VORNKel/Export.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/Identifier.h>

class VORNAssemblyExporter;
class VORNKelInputPSReferenceImpl;

/// The document of one part of a product structure, as `VORNKelInputPSReference::GetDocument` gives
/// it. It is loaded on demand through the assembly's reader, so it is good for as long as the
/// product structure lives.
class VORNKEL_API VORNKelPartDocument : public VORNKelDocument {
 public:
  /// Empty while there is no document.
  VORNString GetDocumentType() const;
  /// The reference that made this document; null for an empty one, and once its structure is gone.
  VORNKelInputPSReferenceImpl* GetReferenceImpl() const { return reference_.get(); }

 protected:
  /// Loads the part for a moment if its header is not known yet.
  bool GetFileHeader(VORNFileHeader*& header) override;

 private:
  friend class VORNKelInputPSReference;
  friend class VORNKelInputPSReferenceImpl;
  friend class VORNKelOutputProductStructure;
  friend class VORNKelPartConvertChildProcessJob;
  friend class VORNKelPartImporter;
  friend class VORNKelVisualizationImporterImpl;

  /// A definition of the reference's reader, to be loaded into `document`.
  VORNKelPartDocument(const VORNIdentifier& definition, const VORNDocumentHandle& document,
                      VORNKelInputPSReferenceImpl* reference);
  /// That reader's own document, once it is loaded. Empty for null.
  explicit VORNKelPartDocument(VORNKelInputPSReferenceImpl* reference);

  VORNString GetReferenceStoragePath() const;
  /// Whether the part can be imported only in this process.
  bool ImportSPOnly() const { return GetExporter() == nullptr; }
  VORNResult LoadDocument();
  void ReleaseDocument();
  VORNDocumentHandle GetHandle() const;
  VORNAssemblyExporter* GetExporter() const;

  std::optional<VORNIdentifier> definition_;
  vornkel::WeakLink<VORNKelInputPSReferenceImpl> reference_;
};
