/*
 * Copies a frame through its datum references down to their modified datums, and builds the same
 * tree again in a new model. On the way in, a datum is reduced to its name, root name and ID. On
 * the way out, a stand-alone datum is created in the store to carry them, and each count is set
 * before its items are filled.
 */
#include "pmi/record/Records.h"

using vornkel::pmi::CountOf;
using vornkel::pmi::RecordsOf;

void StreamModifiedDatum::Populate(const VORNKelPMIDatumRefData::ModifiedDatum& entry) {
  modifier = entry.modifier;
  if (!entry.datum) {
    name = "Unknown";
    return;
  }
  name = entry.datum->GetName();
  root_name = entry.datum->GetRootName();
  id = entry.datum->GetID();
}

void StreamDatumReference::Populate(const VORNKelPMIDatumRefData& reference) {
  label = reference.GetLabel();
  datums = RecordsOf<StreamModifiedDatum>(reference.GetModifiedDatumIterator());
}

void StreamDatumReference::SetPMIOut(VORNKelPMIDatumRef& reference,
                                     VORNKelPMIDataImpl& store) const {
  reference.SetLabel(label);
  reference.SetDatumCount(CountOf(datums));
  for (int i = 0; const StreamModifiedDatum& datum : datums) {
    // Each entry gets a datum of its own, so two entries that shared one come back as two.
    VORNKelPMIDatum& proxy = store.CreateStandAloneDatum();
    VORNKelPMIAttributes attributes(proxy);
    attributes.SetID(datum.id);
    attributes.SetName(datum.name, datum.root_name);
    reference.SetDatumAt(i++, datum.modifier, &proxy);
  }
}

void StreamGDTFrame::Populate(const VORNKelPMIGDTRefFrameData& frame) {
  label = frame.GetLabel();
  references = RecordsOf<StreamDatumReference>(frame.GetDatumRefIterator());
}

void StreamGDTFrame::SetPMIOut(VORNKelPMIGDTRefFrame& frame, VORNKelPMIDataImpl& store) const {
  frame.SetLabel(label);
  frame.SetDatumRefCount(CountOf(references));
  for (int i = 0; const auto& reference : references) {
    reference.SetPMIOut(*frame.GetNewDatumRef(i++), store);
  }
}
