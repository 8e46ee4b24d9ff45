#pragma once

#include <VORNKel/ConverterMngr.h>

namespace vornkel::test {

/// A converter manager whose tests reach its queue: it converts nothing, and a part's options name
/// the representations asked for.
class TestConverterManager : public VORNKelConverterMngr {
 public:
  using VORNKelConverterMngr::AddDefinitionToConvert;
  using VORNKelConverterMngr::FindTaskIdMech;
  using VORNKelConverterMngr::VORNKelConverterMngr;

 private:
  VORNResult DoGetConvertedPartDocumentMech(unsigned, VORNString&, VORNString&) override {
    return VORNResult::NotHandled;
  }
  VORNResult DoGetConvertedPartDocumentVisu(unsigned, VORNString&) override {
    return VORNResult::NotHandled;
  }
  void DoGetPartOptions(const VORNIdentifier&, const VORNString& representations,
                        VORNOptions& options) override {
    options.AddOption("Representation", representations);
  }
};

}  // namespace vornkel::test
