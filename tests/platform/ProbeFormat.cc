// A format library for the tests of the document factory. It is built twice: as VORNKEL_PROBE_TYPE
// with the extensions VORNKEL_PROBE_EXTENSIONS, and its documents answer VORNKEL_PROBE_TYPE as
// their GUID, so that a test sees which library made a document.

#include <VORNBase/Entry.h>
#include <VORNVeltrax/DocumentFactory.h>

namespace {

class ProbeDocument final : public VORNDocument {
 public:
  ProbeDocument() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false) {}

  VORNResult GetType(VORNString& type) const override {
    type = VORNKEL_PROBE_TYPE;
    return VORNResult::Success;
  }
  VORNResult GetGUID(VORNString& guid) const override {
    guid = VORNKEL_PROBE_TYPE;
    return VORNResult::Success;
  }
};

unsigned CreateProbeDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<ProbeDocument>(document);
}

}  // namespace

VORN_ENTRY_POINT unsigned VORNDeclareFormat(
    VORNDocumentFactory::FormatDeclaration* declaration) noexcept {
  declaration->type = VORNKEL_PROBE_TYPE;
  declaration->extensions = VORNKEL_PROBE_EXTENSIONS;
  declaration->create_read_document = CreateProbeDocument;
  return VORNResult::Success;
}
