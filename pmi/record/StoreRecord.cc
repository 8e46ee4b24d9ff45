/*
 * Turns a whole PMI store into a vector of set records for the output stream, and builds a store
 * again from such a vector. Reading goes over the sets twice. The first pass creates the views
 * with their annotations; then an index from ID to annotation is built over the store, and the
 * second pass creates the captures, which look up in that index what they show.
 */
#include <VORNKel/HashIndex.h>
#include <VORNKel/InputPSReference.h>

#include "core/Wire.h"
#include "pmi/record/Records.h"

namespace vornkel::pmi {

class AnnotationsByID {
 public:
  /// Of two equal IDs the first counts, and a view's own annotation comes before a datum's target.
  explicit AnnotationsByID(const VORNKelPMIDataImpl& store) {
    // The datums wait here until the annotations of all views are in, not just those of their own
    // view. A note in the last set thus beats a datum's target of the same ID in the first set.
    std::vector<const VORNKelPMIDatumData*> datums;
    for (const auto& set : store.GetSetIterator()) {
      for (const auto& view : set.GetViewIterator()) {
        for (auto& annotation : view.GetAnnotationIterator()) Add(annotation);
        for (const auto& datum : view.GetDatumIterator()) datums.push_back(&datum);
      }
    }
    for (const VORNKelPMIDatumData* datum : datums) {
      for (auto& target : datum->GetDatumTargetIterator()) Add(target);
    }
  }

  // The pointer refers to an object of the store, not to a copy. An ID that the index does not
  // know gives null.
  VORNKelPMIAnnotationData* Find(const VORNString& id) const {
    const int position = by_id_.Find(id, IdAt{annotations_});
    return position == kNoPosition ? nullptr : annotations_[position];
  }

 private:
  // The index answers with positions, and this reads the ID back from the annotation at a
  // position. The IDs must therefore stay as they are while the index is in use.
  struct IdAt {
    const std::vector<VORNKelPMIAnnotationData*>& annotations;
    const VORNString& operator()(int position) const { return annotations[position]->GetID(); }
  };

  void Add(VORNKelPMIAnnotationData& annotation) {
    by_id_.Append(annotations_, annotation.GetID(), &annotation, IdAt{annotations_});
  }

  std::vector<VORNKelPMIAnnotationData*> annotations_;  // The first of each ID.
  HashIndex<VORNString> by_id_;
};

void StreamAnnotationView::Populate(const VORNKelPMIAnnotationViewData& view) {
  object.Populate(view);
  has_axis = view.GetAxis(axis[0], axis[1], axis[2]);
  notes = RecordsOf<StreamNote>(view.GetNoteIterator());
  roughnesses = RecordsOf<StreamRoughness>(view.GetRoughnessIterator());
  datums = RecordsOf<StreamDatum>(view.GetDatumIterator());
  targets = RecordsOf<StreamDatumTarget>(view.GetDatumTargetIterator());
  gdts = RecordsOf<StreamGDT>(view.GetGDTIterator());
  dimensions = RecordsOf<StreamDimension>(view.GetDimensionIterator());
}

void StreamAnnotationView::SetPMIOut(VORNKelPMIAnnotationView& view,
                                     VORNKelPMIDataImpl& store) const {
  object.SetPMIOut(view);
  if (has_axis) view.SetAxis(axis[0], axis[1], axis[2]);

  view.SetAnnotationCount(CountOf(notes) + CountOf(roughnesses) + CountOf(datums) +
                          CountOf(targets) + CountOf(gdts) + CountOf(dimensions));
  // One counter runs through all six loops, because the slots form a single list: with two notes
  // and one datum, the notes take slots 0 and 1 and the datum slot 2. The count above is the sum
  // over the same six vectors, so a further kind has to be added in both places.
  int slot = 0;
  for (const auto& note : notes) note.SetPMIOut(*view.GetNewNote(slot++));
  for (const auto& roughness : roughnesses) roughness.SetPMIOut(*view.GetNewRoughness(slot++));
  for (const auto& datum : datums) datum.SetPMIOut(*view.GetNewDatum(slot++));
  for (const auto& target : targets) target.SetPMIOut(*view.GetNewDatumTarget(slot++));
  for (const auto& gdt : gdts) gdt.SetPMIOut(*view.GetNewGDT(slot++), store);
  for (const auto& dimension : dimensions) dimension.SetPMIOut(*view.GetNewDimension(slot++));
}

void StreamCapture::Populate(const VORNKelPMICaptureData& capture) {
  object.Populate(capture);
  // This runs after `object.Populate`, so the hidden flag that stays in the record is the one from
  // the capture's attributes.
  capture.GetAttributes(object.hidden, attribute_flag, attribute_text);
  capture.GetCamera(camera_name, camera_type, camera_vectors[0], camera_vectors[1],
                    camera_vectors[2], camera_values[0], camera_values[1]);
  clips = capture.GetClippingPlane(clipping_point, clipping_normal);
  for (const auto& shown : capture.GetAnnotationIterator()) annotation_ids.push_back(shown.GetID());
}

void StreamCapture::SetPMIOut(VORNKelPMICapture& capture,
                              const AnnotationsByID& annotations) const {
  object.SetPMIOut(capture);
  capture.SetAttributes(attribute_flag, attribute_text);
  capture.SetCamera(camera_name, camera_type, camera_vectors[0], camera_vectors[1],
                    camera_vectors[2], camera_values[0], camera_values[1]);
  capture.SetClippingPlane(clips, clipping_point, clipping_normal);
  capture.SetAnnotationCount(CountOf(annotation_ids));
  // An ID without an annotation uses up its slot too, with null, so the IDs after it keep their
  // positions.
  for (int i = 0; const auto& id : annotation_ids) capture.SetAnnotation(i++, annotations.Find(id));
}

void StreamAnnotationSet::Populate(const VORNKelPMIAnnotationSetData& set) {
  name = set.GetName();
  VORNKelInputPSReference reference;
  // The name from the assembly reference is preferred, and the set's own reference name serves
  // when there is none. The record does not keep which of the two it was: `SetPMIOut` sets a
  // reference name in either case.
  reference_name =
      set.GetAsmReference(reference) ? reference.GetReferenceName() : set.GetReferenceName();
  standard = set.GetStandard();
  hidden = set.IsHidden();
  for (const auto& id : set.GetConstructedGeometryPIDIterator()) geometry.push_back(id);
  views = RecordsOf<StreamAnnotationView>(set.GetViewIterator());
  captures = RecordsOf<StreamCapture>(set.GetCaptureIterator());
}

void StreamAnnotationSet::SetPMIOut(VORNKelPMIAnnotationSet& set, VORNKelPMIDataImpl& store) const {
  set.SetName(name);
  set.SetReferenceName(reference_name);
  set.SetStandard(standard);
  set.SetHiddenFlag(hidden);
  for (const VORNPersistentID& id : geometry) set.SetConstructedGeometry(id);
  set.SetViewCount(CountOf(views));
  for (int i = 0; const auto& view : views) {
    view.SetPMIOut(*set.GetOrCreateAnnotationView(i++), store);
  }
}

void StreamAnnotationSet::SetCapturesOut(VORNKelPMIAnnotationSet& set,
                                         const AnnotationsByID& annotations) const {
  set.SetCaptureCount(CountOf(captures));
  for (int i = 0; const StreamCapture& record : captures) {
    VORNKelPMICapture& capture = *set.GetNewCapture(i++);
    capture.SetAnnotationSet(&set);
    record.SetPMIOut(capture, annotations);
  }
}

}  // namespace vornkel::pmi

using vornkel::pmi::StreamAnnotationSet;

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelPMIDataImpl& store) {
  const auto sets = vornkel::pmi::RecordsOf<StreamAnnotationSet>(store.GetSetIterator());
  return vornkel::WriteRecord(out, sets);
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPMIDataImpl& store) {
  const auto sets = vornkel::ReadRecord<std::vector<StreamAnnotationSet>>(in);
  store.SetAnnotationSetCount(vornkel::pmi::CountOf(sets));
  for (int i = 0; const auto& set : sets) {
    set.SetPMIOut(*store.GetOrCreateAnnotationSet(i++), store);
  }

  // Built only now, when the sets have all their annotations: the index is filled once, in its
  // constructor, and would not notice later additions.
  const vornkel::pmi::AnnotationsByID annotations(store);
  for (int i = 0; const auto& set : sets) {
    set.SetCapturesOut(*store.GetOrCreateAnnotationSet(i++), annotations);
  }
  return in;
}
