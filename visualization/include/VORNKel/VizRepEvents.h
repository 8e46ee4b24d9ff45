#pragma once

#include <VORNCommon/TaskEvent.h>
#include <VORNKel/Export.h>

class VORNKelVizImportResultImpl;
class VORNKelVizPSImportResultImpl;

// The start and the end of a visualization import, for a part and for an assembly. An end event
// prints the summary of a result, which must outlive it.

class VORNKEL_API VORNKelStartPartVizRepEvent : public VORCStartTaskEvent {
 public:
  VORNKelStartPartVizRepEvent();
  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;
};

class VORNKEL_API VORNKelEndPartVizRepEvent : public VORNEndTaskEvent {
 public:
  VORNKelEndPartVizRepEvent(const VORNResult& result,
                            const VORNKelVizImportResultImpl& import_result);
  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  const VORNKelVizImportResultImpl* import_result_;
};

class VORNKEL_API VORNKelStartInputPSVizRepEvent : public VORCStartTaskEvent {
 public:
  VORNKelStartInputPSVizRepEvent();
  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;
};

class VORNKEL_API VORNKelEndInputPSVizRepEvent : public VORNEndTaskEvent {
 public:
  VORNKelEndInputPSVizRepEvent(const VORNResult& result,
                               const VORNKelVizPSImportResultImpl& import_result);
  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  const VORNKelVizPSImportResultImpl* import_result_;
};
