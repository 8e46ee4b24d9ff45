#include <memory>

#include <VORNBase/Exception.h>
#include <VORNBase/OutputStream.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureEvents.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PSDataImportResult.h>
#include <VORNKel/PSImportResult.h>
#include <VORNVeltrax/ImporterSummary.h>
#include <VORNVeltrax/RepType.h>

namespace {

constexpr const char* kStartTask = "Start Representation";
constexpr const char* kEndTask = "End Representation";
constexpr const char* kAssembly = VORNRepType::Assembly.GetName();

// Takes a copy of the iterator: the host's own loop is still to come.
void WriteMissingFiles(VORNStreamFormatter& out, VORNKelInputPSMissingFileIterImpl files) {
  out.Line("No. of Missing Files:    ", files.GetCount());
  while (files.Next()) out.Line("Missing File:    ", VORNStringAsciiCharUtil(files.Current()));
  out.Ruler();
}

void WriteError(VORNStreamFormatter& out, const VORNException& error) {
  out.Line("").Line("Error Encountered");
  out.Line("Error Request: ", error.GetRequest());
  out.Line("Error Diagnostic: ", error.GetDiagnostic());
  out.Line("Error Advice: ", error.GetAdvice());
}

}  // namespace

VORNKelStartInputProductStructureEvent::VORNKelStartInputProductStructureEvent(
    const VORNKelInputProductStructure&)
    : VORCStartTaskEvent(kStartTask, nullptr, VORNEventLevel::Task) {}

void VORNKelStartInputProductStructureEvent::GetFormattedDescription(
    VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Ruler().Line("Start ", kAssembly).Ruler();
}

VORCEvent* VORNKelStartInputProductStructureEvent::Clone() const {
  return new VORNKelStartInputProductStructureEvent(*this);
}

VORNKelEndInputProductStructureEvent::VORNKelEndInputProductStructureEvent(
    const VORNResult& result, const VORNKelPSImportResult& import_result,
    const VORNKelInputProductStructure& structure)
    : VORNEndTaskEvent(result, kEndTask, nullptr, VORNEventLevel::Task, /*appended=*/false),
      import_result_(&import_result),
      structure_(&structure) {}

void VORNKelEndInputProductStructureEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  try {
    out.Ruler().Line("End ", kAssembly);
    VORNImporterSummary* made = nullptr;
    structure_->GetSummary(made);
    const std::unique_ptr<VORNImporterSummary> summary(made);
    summary->Describe(out);
    WriteMissingFiles(out, *import_result_->GetMissingFileIterator());
    out.Line(kAssembly, " Conversion Result : ", GetResult().GetMessage()).Ruler();
  } catch (const VORNException& error) {
    WriteError(out, error);
  }
}

VORCEvent* VORNKelEndInputProductStructureEvent::Clone() const {
  return new VORNKelEndInputProductStructureEvent(*this);
}

VORNKelStartInputProductStructureDataEvent::VORNKelStartInputProductStructureDataEvent(
    const VORNKelInputProductStructure&)
    : VORCStartTaskEvent(kStartTask, nullptr, VORNEventLevel::Task) {}

void VORNKelStartInputProductStructureDataEvent::GetFormattedDescription(
    VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Ruler().Line("Start ", kAssembly, " Data").Ruler();
}

VORCEvent* VORNKelStartInputProductStructureDataEvent::Clone() const {
  return new VORNKelStartInputProductStructureDataEvent(*this);
}

VORNKelEndInputProductStructureDataEvent::VORNKelEndInputProductStructureDataEvent(
    const VORNResult& result, const VORNKelPSDataImportResult& import_result,
    const VORNKelInputProductStructure&)
    : VORNEndTaskEvent(result, kEndTask, nullptr, VORNEventLevel::Task, /*appended=*/false),
      import_result_(&import_result) {}

void VORNKelEndInputProductStructureDataEvent::GetFormattedDescription(
    VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  out.Ruler().Line("End ", kAssembly, " Data");
  if (const VORNKelPMIDataImpl* pmi = import_result_->GetPMIDataImpl()) {
    VORNDefaultImporterSummary summary;
    summary.AddItem("Assembly Reference Annotation Sets", pmi->GetAnnotationSetCount());
    summary.Describe(out);
  }
  out.Line(kAssembly, " Data Conversion Result : ", GetResult().GetMessage()).Ruler();
}

VORCEvent* VORNKelEndInputProductStructureDataEvent::Clone() const {
  return new VORNKelEndInputProductStructureDataEvent(*this);
}
