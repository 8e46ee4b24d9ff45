// The one operation of the converter manager that reads an input reference, which core/ cannot.

#include <VORNKel/ConverterMngr.h>
#include <VORNKel/InputPSReferenceImpl.h>

VORNResult VORNKelConverterMngr::AddPartDocumentToConvert(
    unsigned convert_id, const VORNKelInputPSReferenceImpl* reference,
    const VORNKelPolicy& policy) {
  const VORNIdentifier* definition = reference ? reference->GetDefinition() : nullptr;
  if (!definition) return VORNResult::Failure;
  return AddDefinitionToConvert(convert_id, *definition, policy);
}
