/*
 * Puts the progress callback into VORNProgressReport_fct, replacing the previous one, and reaches
 * the implementation behind a document.
 */
#include <VORNBase/Progress.h>
#include <VORNKel/Converter.h>
#include <VORNKel/Document.h>

void VORNKelConverter::SetProgressCallBack(void (*callback)(double, bool&)) {
  VORNProgressReport_fct = callback;
}

VORIDocumentImpl* VORNKelConverter::GetDocumentImpl(const VORNKelDocument& document) {
  return document.GetDocumentImpl();
}
