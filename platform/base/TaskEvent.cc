#include <VORNCommon/TaskEvent.h>

VORCTaskEvent::VORCTaskEvent(const char* name, const char* detail, VORNEventLevel level)
    : VORCEvent(level), name_(name ? name : ""), detail_(detail ? detail : "") {}

bool VORCTaskEvent::IsTimed() const { return false; }

void VORCTaskEvent::GetTaskIdentifier(const char*& identifier) const { identifier = name_.c_str(); }

VORCEventKind VORCStartTaskEvent::GetKind() const { return VORCEventKind::StartTask; }

VORCEventKind VORNEndTaskEvent::GetKind() const { return VORCEventKind::EndTask; }
