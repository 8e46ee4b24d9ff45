#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

class VORIDocumentImpl;
class VORNKelDocument;

/// The base of every importer and exporter.
class VORNKEL_API VORNKelConverter : public VORNUseCounted {
 public:
  /// Sets the progress hook of the whole process: the last call wins, and the hook outlives this
  /// converter. Null removes it.
  virtual void SetProgressCallBack(void (*callback)(double progress, bool& abort));

 protected:
  VORNKelConverter() = default;

  /// Null for an empty document.
  static VORIDocumentImpl* GetDocumentImpl(const VORNKelDocument& document);
};
