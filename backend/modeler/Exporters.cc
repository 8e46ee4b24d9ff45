/*
 * Turns source parts into `OutputPart` objects and attaches them to the output's part references.
 * `Builder` and `ProductStructureExporter` both go through `Translate`, which imports one part and
 * wraps its model together with copies of its coordinate systems and user properties. A failed
 * import leaves the output reference untouched and returns a failure, whereas a source without a
 * part still defines its reference, with an empty part.
 */
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/PartDocument.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "backend/modeler/PartSource.h"

namespace vornkel::modeler {
namespace {

void CopyCoordinateSystem(const VORNKelMiscWCSData& source, VORNKelMiscOutputWCS& copy) {
  double origin[3], x[3], y[3], z[3];
  source.GetAxis(origin, x, y, z);
  copy.SetAxis(origin, x, y, z);
  // The copy is given a color only when the source reports one.
  if (unsigned r = 0, g = 0, b = 0, alpha = 0; source.GetColor(r, g, b, alpha)) {
    copy.SetColor(r, g, b, alpha);
  }
  // The identifier is fetched because `GetAttributes` gives all four values together; it is not
  // passed on to the copy.
  VORNString identifier, name;
  bool show = true;
  int layer = 0;
  source.GetAttributes(identifier, name, show, layer);
  copy.SetName(name);
  copy.SetLayerNumber(layer);
  if (!show) copy.MarkInvisible();
  if (source.GetActiveState()) copy.MakeActive();
}

/// Empty after a failure. A source that holds no part gives a part that holds nothing.
VORNUseCountedHolder<OutputPart> Translate(const VORNKelPolicy& policy,
                                           const VORNKelInputPSReference& input) {
  PartImporter importer;
  const auto imported = importer.ImportWithPolicy(policy, input.GetDocument());
  if (imported) return new OutputPart(*imported);
  // A missing result has two meanings, so the importer is asked which of them applies.
  return importer.HasFailed() ? nullptr : new OutputPart;
}

}  // namespace

OutputPart::OutputPart(Model* model) { SetPartBRepData(model, kOutputPartTypeTag); }

OutputPart::OutputPart(const VORNKelPartImportResult& imported)
    : OutputPart(Model::From(imported.GetMiscDataImpl()->GetImportedBrepContainer())) {
  const VORNKelMiscDataImpl& source = *imported.GetMiscDataImpl();
  const auto data = VORNMakeHolder<VORNKelMiscOutputPartData>();
  // Each copy is first added to `data` and then filled in place.
  for (const auto& system : source.GetWCSIterator()) CopyCoordinateSystem(system, *data->AddWCS());
  for (const auto& list : source.GetUserPropertiesIterator()) {
    VORNKelMiscOutputUserProperties* copy = data->AddUserProperties();
    copy->SetName(list.GetName());
    copy->AddPropertiesOf(list);
  }
  SetMiscData(data.get());
}

void OutputPart::ResolvePartBRepData(void*& data, const char*) {
  // The cast relies on the data being a `Model`, as the constructor passes it; the type tag is not
  // looked at.
  model_ = static_cast<Model*>(data);
}

VORNResult Builder::ImportPart(unsigned unique_id, const VORNKelPolicy& policy) {
  // The same ID finds the input reference here and names the output reference below, which ties
  // the two together.
  const auto part = Translate(policy, GetInput().GetReferenceFromId(static_cast<int>(unique_id)));
  if (!part) return VORNResult::Failure;
  VORNKelOutputPSReference output(GetOutput(), unique_id);
  output.SetOutputPartData(part.get());
  output.SetDefined(true);
  return VORNResult::Success;
}

VORNKelVisualizationImporterImpl* Builder::CreateVisualizationImporter() {
  return new VisualizationImporter;
}

VORNKelVisualizationProductStructureImporterImpl* Builder::CreateVisualizationPSImporter() {
  return new AssemblyVisualizationImporter;
}

VORNResult ProductStructureExporter::ImportPartReference(const VORNKelPolicy& policy,
                                                         const VORNKelInputPSReference& input,
                                                         VORNKelAsmPSReference* output) const {
  const auto part = Translate(policy, input);
  if (!part) return VORNResult::Failure;
  output->SetOutputPartData(part.get());
  // The reference is marked as defined only once it has its data.
  output->SetIsDefined(true);
  return VORNResult::Success;
}

}  // namespace vornkel::modeler
