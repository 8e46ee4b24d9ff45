/*
 * Implements the events that announce the start and end of reading a part's or an assembly's
 * visualization, and the text each writes to a stream. The start events write a fixed heading. The
 * end events hold the address of the import result and read its data only when they are formatted,
 * so that result must still exist then. Both end events share DescribeEnd, which adds the data's
 * summary and the conversion result.
 */
#include <memory>

#include <VORNBase/OutputStream.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizPSData.h>
#include <VORNKel/VizRepEvents.h>
#include <VORNVeltrax/ImporterSummary.h>

namespace {

constexpr const char* kStartTask = "Start Representation";
constexpr const char* kEndTask = "End Representation";
constexpr const char* kPart = "Visualization";
constexpr const char* kAssembly = "Assembly Visualization";

/// `data` may be null.
template <class Data>
void DescribeEnd(VORNOutputStream* stream, const char* what, const Data* data,
                 const VORNResult& result) {
  VORNStreamFormatter out(stream);
  out.Ruler().Line("End ", what);
  // Stays null without data, and the summary is then left out. GetSummary hands over a new object,
  // which the unique_ptr below frees after use.
  VORNImporterSummary* made = nullptr;
  if (data) data->GetSummary(made);
  if (const std::unique_ptr<VORNImporterSummary> summary{made}) summary->Describe(out);
  out.Line(what, " Conversion Result : ", result.GetMessage()).Ruler();
}

}  // namespace

VORNKelStartPartVizRepEvent::VORNKelStartPartVizRepEvent()
    : VORCStartTaskEvent(kStartTask, nullptr, VORNEventLevel::Task) {}

void VORNKelStartPartVizRepEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Ruler().Line("Start ", kPart).Ruler();
}

VORCEvent* VORNKelStartPartVizRepEvent::Clone() const {
  return new VORNKelStartPartVizRepEvent(*this);
}

VORNKelEndPartVizRepEvent::VORNKelEndPartVizRepEvent(
    const VORNResult& result, const VORNKelVizImportResultImpl& import_result)
    : VORNEndTaskEvent(result, kEndTask, nullptr, VORNEventLevel::Task, /*appended=*/false),
      import_result_(&import_result) {}

void VORNKelEndPartVizRepEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  DescribeEnd(stream, kPart, import_result_->GetVisualizationData(), GetResult());
}

VORCEvent* VORNKelEndPartVizRepEvent::Clone() const { return new VORNKelEndPartVizRepEvent(*this); }

VORNKelStartInputPSVizRepEvent::VORNKelStartInputPSVizRepEvent()
    : VORCStartTaskEvent(kStartTask, nullptr, VORNEventLevel::Task) {}

void VORNKelStartInputPSVizRepEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Ruler().Line("Start ", kAssembly).Ruler();
}

VORCEvent* VORNKelStartInputPSVizRepEvent::Clone() const {
  return new VORNKelStartInputPSVizRepEvent(*this);
}

VORNKelEndInputPSVizRepEvent::VORNKelEndInputPSVizRepEvent(
    const VORNResult& result, const VORNKelVizPSImportResultImpl& import_result)
    : VORNEndTaskEvent(result, kEndTask, nullptr, VORNEventLevel::Task, /*appended=*/false),
      import_result_(&import_result) {}

void VORNKelEndInputPSVizRepEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  // Stands in when the result has no reference data, as after a saved-scene import or without an
  // exporter. DescribeEnd then still gets a summary, one with no items, whereas a part without
  // data gets none. It lives on the stack until DescribeEnd has returned.
  const VORNKelVizPSDataImpl no_references;
  const VORNKelVizPSDataImpl* data = import_result_->GetVisualizationPSData();
  DescribeEnd(stream, kAssembly, data ? data : &no_references, GetResult());
}

// The copy points at the same import result as the original, so it depends on that result's
// lifetime too.
VORCEvent* VORNKelEndInputPSVizRepEvent::Clone() const {
  return new VORNKelEndInputPSVizRepEvent(*this);
}
