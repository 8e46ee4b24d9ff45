#include <VORNBase/OutputStream.h>
#include <VORNVeltrax/Events.h>

namespace {

constexpr VORNEventLevel kTaskLevel = VORNEventLevel::Task;

void WriteField(VORNStreamFormatter& out, const VORNString& label, const VORNString& value) {
  if (!value.empty()) out.Line(VORNStringFormat("%-19s: ", label.c_str()), value);
}

}  // namespace

VORNStartTranslationTaskEvent::VORNStartTranslationTaskEvent()
    : VORCStartTaskEvent("Start Translation", nullptr, kTaskLevel) {}

void VORNStartTranslationTaskEvent::Fire(const VORNString& source, const VORNString& target,
                                         bool appended, const VORNFilePath& source_path,
                                         const VORNFilePath& target_path) {
  VORNStartTranslationTaskEvent event;
  event.source_ = source;
  event.target_ = target;
  event.appended_ = appended;
  event.source_path_ = source_path;
  event.target_path_ = target_path;
  VORCEventBus::Fire(event);
}

void VORNStartTranslationTaskEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  out.Line("Start Translation");
  WriteField(out, "Source", source_);
  WriteField(out, "Source File", source_path_.GetPath());
  WriteField(out, "Target", target_);
  WriteField(out, "Target File", target_path_.GetPath());
}

VORCEvent* VORNStartTranslationTaskEvent::Clone() const {
  return new VORNStartTranslationTaskEvent(*this);
}

VORNEndTranslationTaskEvent::VORNEndTranslationTaskEvent(const VORNResult& result, bool appended)
    : VORNEndTaskEvent(result, "End Translation", nullptr, kTaskLevel, appended) {}

void VORNEndTranslationTaskEvent::Fire(const VORNResult& result, bool appended) {
  VORCEventBus::Fire(VORNEndTranslationTaskEvent(result, appended));
}

void VORNEndTranslationTaskEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Line("End Translation : ", GetResult().GetMessage());
}

VORCEvent* VORNEndTranslationTaskEvent::Clone() const {
  return new VORNEndTranslationTaskEvent(*this);
}

VORNStartReadFileTaskEvent::VORNStartReadFileTaskEvent(const VORNString& file_name)
    : VORCStartTaskEvent("Start Read File", file_name.c_str(), kTaskLevel) {}

void VORNStartReadFileTaskEvent::Fire(const VORNString& file_name) {
  VORCEventBus::Fire(VORNStartReadFileTaskEvent(file_name));
}

void VORNStartReadFileTaskEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Line("Start Read File : ", GetDetail());
}

VORCEvent* VORNStartReadFileTaskEvent::Clone() const {
  return new VORNStartReadFileTaskEvent(*this);
}

VORNEndReadFileTaskEvent::VORNEndReadFileTaskEvent(const VORNResult& result,
                                                   const VORNFileHeader& header)
    : VORNEndTaskEvent(result, "End Read File", nullptr, kTaskLevel, false), header_(&header) {}

void VORNEndReadFileTaskEvent::Fire(const VORNResult& result, const VORNFileHeader& header) {
  VORCEventBus::Fire(VORNEndReadFileTaskEvent(result, header));
}

void VORNEndReadFileTaskEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  for (const auto& [key, value] : *header_) WriteField(out, key, value.ToString());
  out.Line("End Read File : ", GetResult().GetMessage());
}

VORCEvent* VORNEndReadFileTaskEvent::Clone() const { return new VORNEndReadFileTaskEvent(*this); }

VORNStartRepresentationEvent::VORNStartRepresentationEvent(VORNRepType type)
    : VORCStartTaskEvent("Start Representation", type.GetName(), kTaskLevel) {}

void VORNStartRepresentationEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream).Ruler().Line("Start ", GetDetail()).Ruler();
}

VORCEvent* VORNStartRepresentationEvent::Clone() const {
  return new VORNStartRepresentationEvent(*this);
}

VORNEndRepresentationEvent::VORNEndRepresentationEvent(const VORNResult& result, VORNRepType type,
                                                       const VORNImporterSummary* summary)
    : VORNEndTaskEvent(result, "End Representation", type.GetName(), kTaskLevel, false),
      summary_(summary) {}

void VORNEndRepresentationEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  out.Ruler().Line("End ", GetDetail());
  if (summary_) summary_->Describe(out);
  out.Line(GetDetail(), " Conversion Result : ", GetResult().GetMessage()).Ruler();
}

VORCEvent* VORNEndRepresentationEvent::Clone() const {
  return new VORNEndRepresentationEvent(*this);
}

VORNEndTranslateEntityEvent::VORNEndTranslateEntityEvent(const VORNResult& result,
                                                         const VORNIdentifier& source,
                                                         const VORNIdentifier& target)
    : VORNEndTaskEvent(result, "End Translate Entity", nullptr,
                       result.IsSuccess() ? VORNEventLevel::Entity : VORNEventLevel::EntityFailure,
                       false),
      source_(source),
      target_(target) {}

void VORNEndTranslateEntityEvent::Fire(const VORNResult& result, const VORNIdentifier& source,
                                       const VORNIdentifier& target) {
  VORCEventBus::Fire(VORNEndTranslateEntityEvent(result, source, target));
}

void VORNEndTranslateEntityEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  out << "Entity";
  VORNPersistentID id;
  VORNString text;
  if (source_.GetPersistentID(id) && id.GetPIDString(text)) out << " " << text;
  if (target_.GetClassName()) out << " to " << target_.GetClassName();
  out.Line(" : ", GetResult().GetMessage());
}

VORCEvent* VORNEndTranslateEntityEvent::Clone() const {
  return new VORNEndTranslateEntityEvent(*this);
}
