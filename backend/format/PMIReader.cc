/*
 * Answers the PMI exporter's questions from objects that ReadSets supplies while the reader is
 * constructed. A caller starts with the sets, asks for a count, then for elements by index, and
 * passes each identifier it gets back into the next getter, going from set to view to annotation,
 * or from set to capture. Three small templates turn a pointer to member into such an answer, and
 * With finds the object behind the identifier. The getters leave the reader's list of sets as it
 * is, so they can be repeated.
 */
#include <VORNPMIRep/Exporter.h>

#include "backend/format/PMITree.h"
#include "backend/format/Sections.h"

namespace vornkel::format {
namespace pmi {
namespace {

using Id = const VORNIdentifier&;

// Each answers with a member of the object behind `id`.

template <class T, class Value>
VORNResult Member(Id id, Value T::*member, Value& value) {
  // T comes from the pointer to member, so naming a member also picks the type asked of With; for
  // a member inherited from a base, that is the base. Value is deduced twice and must agree: a
  // float member can't fill a double.
  return With<T>(id, [&](const T& object) { return Give(object.*member, value); });
}

template <class T, class List>
VORNResult Count(Id id, List T::*list, int& count) {
  return With<T>(id, [&](const T& object) { return GiveCount(object.*list, count); });
}

// Out is deduced apart from the list, unlike Value in Member, so the elements may have another
// type than the output, such as an object given as a VORNIdentifier.
template <class T, class List, class Out>
VORNResult Element(Id id, List T::*list, int index, Out& out) {
  return With<T>(id, [&](const T& object) { return GiveAt(object.*list, index, out); });
}

class PMIReader final : public Reader<VORNPMIExporter> {
 public:
  // The base is complete before sets_ is read, so ReadSets can use *this as a Reader. sets_ itself
  // does not exist yet at that point, so ReadSets must not ask for the sets. If reading throws, no
  // reader comes to be.
  explicit PMIReader(const Source& source)
      : Reader(source.document), sets_(ReadSets(source, *this)) {}

  // The sets belong to the reader and not to an object, so these two do without an identifier and
  // are where a caller has to begin.
  VORNResult GetAnnotationSetCount(int& count) override { return GiveCount(sets_, count); }
  VORNResult GetAnnotationSet(int index, VORNIdentifier& set) override {
    return GiveAt(sets_, index, set);
  }
  VORNResult GetSetName(Id set, VORNString& name) override { return GetObjectName(set, name); }
  VORNResult GetSetStandard(Id set, VORNString& standard) override {
    return With<Set>(set, [&](const Set& s) { return GiveIfSet(s.standard, standard); });
  }
  VORNResult GetSetGeometryCount(Id set, int& count) override {
    return Count(set, &Set::geometry, count);
  }
  VORNResult GetSetGeometry(Id set, int index, VORNIdentifier& entity) override {
    return Element(set, &Set::geometry, index, entity);
  }
  VORNResult GetViewCount(Id set, int& count) override { return Count(set, &Set::views, count); }
  VORNResult GetView(Id set, int index, VORNIdentifier& view) override {
    return Element(set, &Set::views, index, view);
  }
  VORNResult GetViewAxis(Id view, VORNPMIAxis& axis) override {
    return Member(view, &View::axis, axis);
  }
  VORNResult GetAnnotationCount(Id view, int& count) override {
    return Count(view, &View::annotations, count);
  }
  VORNResult GetAnnotation(Id view, int index, VORNIdentifier& annotation) override {
    return Element(view, &View::annotations, index, annotation);
  }

  // The name lies inside attributes, which a pointer to a member of Entity can't reach in one
  // step, so this calls With itself. Asking for an Entity and not for a narrower type lets one
  // getter serve whatever With accepts as an Entity; GetSetName relies on this for sets.
  VORNResult GetObjectName(Id object, VORNString& name) override {
    return With<Entity>(object,
                        [&](const Entity& e) { return GiveIfSet(e.attributes.name, name); });
  }
  VORNResult GetRootName(Id object, VORNString& name) override {
    return Member(object, &Object::root_name, name);
  }
  VORNResult IsHidden(Id object, bool& hidden) override {
    return With<Entity>(
        object, [&](const Entity& e) { return GiveIfSet(e.attributes.More().hidden, hidden); });
  }

  // The kind tells which of the groups below fits: the note, dimension, GDT, datum and roughness
  // getters ask With for types of their own.
  VORNResult GetAnnotationType(Id annotation, VORNPMIAnnotationType& type) override {
    return Member(annotation, &Annotation::kind, type);
  }
  VORNResult GetPlacement(Id annotation, VORNPMIPlacement& placement) override {
    return Member(annotation, &Annotation::placement, placement);
  }
  VORNResult GetTextHeight(Id annotation, float& height) override {
    return Member(annotation, &Annotation::height, height);
  }
  VORNResult GetLeaderCount(Id annotation, int& count) override {
    return Count(annotation, &Annotation::leaders, count);
  }
  VORNResult GetLeader(Id annotation, int index, VORNIdentifier& leader) override {
    return Element(annotation, &Annotation::leaders, index, leader);
  }
  VORNResult GetLeaderPointCount(Id leader, int& count) override {
    return Count(leader, &Leader::points, count);
  }
  VORNResult GetLeaderPoint(Id leader, int index, double& x, double& y) override {
    // Starts from the caller's values because x and y are written back even after a failure. With
    // x = 3 and y = 4 and an Element that leaves the point alone, the caller finds 3 and 4 again,
    // not 0 and 0.
    std::array<double, 2> point{x, y};
    const VORNResult result = Element(leader, &Leader::points, index, point);
    x = point[0];
    y = point[1];
    return result;
  }
  VORNResult GetOwnerCount(Id annotation, int& count) override {
    return Count(annotation, &Annotation::owners, count);
  }
  // One owner can be several entities, so an index here yields a whole list, while GetAssociate
  // yields a single entity.
  VORNResult GetOwnerEntities(Id annotation, int index, VORNIdentifiers& entities) override {
    return Element(annotation, &Annotation::owners, index, entities);
  }
  VORNResult GetAssociateCount(Id annotation, int& count) override {
    return Count(annotation, &Annotation::associates, count);
  }
  VORNResult GetAssociate(Id annotation, int index, VORNIdentifier& entity) override {
    return Element(annotation, &Annotation::associates, index, entity);
  }

  VORNResult GetTextRunCount(Id note, int& count) override {
    return Count(note, &Note::runs, count);
  }
  VORNResult GetTextRun(Id note, int index, VORNIdentifier& run) override {
    return Element(note, &Note::runs, index, run);
  }
  VORNResult GetTextRunString(Id run, VORNString& text) override {
    return Member(run, &TextRun::text, text);
  }
  VORNResult GetTextRunAttributes(Id run, VORNPMITextAttributes& attributes) override {
    return Member(run, &TextRun::look, attributes);
  }

  VORNResult GetDimensionMainType(Id dimension, VORNPMIDimensionMainType& type) override {
    return Member(dimension, &Dimension::main_type, type);
  }
  VORNResult GetDimensionSubType(Id dimension, VORNPMIDimensionType& type) override {
    return Member(dimension, &Dimension::sub_type, type);
  }
  VORNResult GetDimensionValue(Id dimension, VORNPMIDimensionValue& value) override {
    return Member(dimension, &Dimension::value, value);
  }
  VORNResult GetDimensionTolerances(Id dimension, VORNPMIDimensionTolerances& tolerances) override {
    return Member(dimension, &Dimension::tolerances, tolerances);
  }
  VORNResult GetDimensionCoordinates(Id dimension, VORNPMIVector& point) override {
    return Member(dimension, &Dimension::coordinates, point);
  }
  VORNResult GetDimensionFakeValue(Id dimension, VORNPMIFakeValue& fake) override {
    return Member(dimension, &Dimension::fake, fake);
  }
  // Gives the eight places at once. Member needs Dimension::texts to be an array of the same size,
  // so changing only one of them breaks the build, not the result.
  VORNResult GetDimensionTexts(Id dimension, std::array<VORNString, 8>& texts) override {
    return Member(dimension, &Dimension::texts, texts);
  }
  VORNResult IsDimensionDriving(Id dimension, bool& driving) override {
    return Member(dimension, &Dimension::driving, driving);
  }
  VORNResult GetDimensionLine(Id dimension, VORNPMIDimensionLine& line) override {
    return Member(dimension, &Dimension::line, line);
  }
  VORNResult GetDimensionPoints(Id dimension, std::array<VORNPMIPoint, 3>& points) override {
    return Member(dimension, &Dimension::points, points);
  }

  VORNResult GetTolerance(Id gdt, VORNPMITolerance& tolerance) override {
    return Member(gdt, &GDT::tolerance, tolerance);
  }
  VORNResult GetCompositeTolerance(Id gdt, VORNPMICompositeTolerance& tolerance) override {
    return Member(gdt, &GDT::composite_tolerance, tolerance);
  }
  // The flag has no effect: a GDT holds one set of modifiers, and it is given for both tolerances.
  VORNResult GetZoneModifiers(Id gdt, bool /*composite*/,
                              VORNPMIZoneModifiers& modifiers) override {
    return Member(gdt, &GDT::modifiers, modifiers);
  }
  VORNResult GetReferenceFrame(Id gdt, bool composite, VORNString& label,
                               VORNIdentifier& frame) override {
    return With<GDT>(gdt, [&](const GDT& g) -> VORNResult {
      const Frame* found = composite ? g.composite_frame : g.frame;
      // A missing frame is a normal answer, not a failure. A GDT with a plain frame only, asked
      // with composite true, gives Success and leaves label and frame alone, so a caller must set
      // both beforehand to notice.
      if (!found) return VORNResult::Success;
      label = found->label;
      return Give(found, frame);
    });
  }
  VORNResult GetDatumReferences(Id frame, VORNIdentifiers& references) override {
    return Member(frame, &Frame::references, references);
  }
  VORNResult GetDatumReferenceLabel(Id reference, VORNString& label) override {
    return Member(reference, &DatumReference::label, label);
  }
  VORNResult GetReferencedDatumCount(Id reference, int& count) override {
    return Count(reference, &DatumReference::datums, count);
  }
  VORNResult GetReferencedDatum(Id reference, int index, VORNIdentifier& datum,
                                VORNPMIToleranceModifier& modifier) override {
    // One entry fills two outputs, so it is fetched as a whole first. The failure check must come
    // before the modifier is copied, or a failed fetch would overwrite the caller's modifier with
    // that of the blank entry.
    DatumReference::Entry entry{};
    const VORNResult result = Element(reference, &DatumReference::datums, index, entry);
    if (result.IsFailure()) return result;
    modifier = entry.modifier;
    return Give(entry.datum, datum);
  }

  VORNResult GetDatumLabel(Id datum, VORNString& label) override {
    return Member(datum, &Datum::label, label);
  }
  VORNResult GetDatumTargetCount(Id datum, int& count) override {
    return Count(datum, &Datum::targets, count);
  }
  VORNResult GetDatumTarget(Id datum, int index, VORNIdentifier& target) override {
    return Element(datum, &Datum::targets, index, target);
  }
  VORNResult GetDatumTargetLabel(Id target, VORNString& label) override {
    return Member(target, &DatumTarget::label, label);
  }
  VORNResult GetDatumTargetInfo(Id target, VORNPMIDatumTargetInfo& info) override {
    return Member(target, &DatumTarget::info, info);
  }

  VORNResult GetRoughnessObtention(Id roughness,
                                   VORNPMIRoughnessObtentionType& obtention) override {
    return Member(roughness, &Roughness::obtention, obtention);
  }
  VORNResult GetRoughnessApplicability(Id roughness,
                                       VORNPMIRoughnessApplicabilityType& applicability) override {
    return Member(roughness, &Roughness::applicability, applicability);
  }
  VORNResult GetRoughnessFieldCount(Id roughness, int& count) override {
    return Count(roughness, &Roughness::fields, count);
  }
  VORNResult GetRoughnessField(Id roughness, int index, VORNString& field) override {
    return Element(roughness, &Roughness::fields, index, field);
  }

  // Captures are a second way down from a set, beside its views, with their own list of
  // annotations.
  VORNResult GetCaptureCount(Id set, int& count) override {
    return Count(set, &Set::captures, count);
  }
  VORNResult GetCapture(Id set, int index, VORNIdentifier& capture) override {
    return Element(set, &Set::captures, index, capture);
  }
  VORNResult GetCaptureAnnotationCount(Id capture, int& count) override {
    return Count(capture, &Capture::annotations, count);
  }
  VORNResult GetCaptureAnnotation(Id capture, int index, VORNIdentifier& annotation) override {
    return Element(capture, &Capture::annotations, index, annotation);
  }
  VORNResult GetCamera(Id capture, VORNPMICamera& camera) override {
    return Member(capture, &Capture::camera, camera);
  }
  VORNResult GetCaptureAttributeText(Id capture, VORNString& text) override {
    return Member(capture, &Capture::text, text);
  }
  VORNResult HasClippingPlane(Id capture, bool& clips) override {
    return Member(capture, &Capture::clips, clips);
  }
  // Does not look at clips: the plane is asked for either way, so HasClippingPlane has to be
  // called as well to know whether it counts.
  VORNResult GetClippingPlane(Id capture, VORNPMIPlane& plane) override {
    return Member(capture, &Capture::plane, plane);
  }
  VORNResult GetCaptureGeometryCount(Id capture, int& count) override {
    return Count(capture, &Capture::geometry, count);
  }
  VORNResult GetCaptureGeometry(Id capture, int index, VORNIdentifier& entity) override {
    return Element(capture, &Capture::geometry, index, entity);
  }
  VORNResult GetCaptureBodyCount(Id capture, int& count) override {
    return Count(capture, &Capture::bodies, count);
  }
  VORNResult GetCaptureBody(Id capture, int index, VORNIdentifier& body) override {
    return Element(capture, &Capture::bodies, index, body);
  }
  // The body getters above don't depend on this answer; the caller has to combine the two.
  VORNResult ManagesBodyVisibility(Id capture, bool& manages) override {
    return Member(capture, &Capture::manages_bodies, manages);
  }

 private:
  // Filled by the constructor and not changed after it, so a count and the indexes below it hold
  // as long as the reader lives.
  Entities sets_;
};

}  // namespace
}  // namespace pmi

// ReadSets runs inside this call, so an exception it throws leaves from here and not from a later
// getter.
VORNExportRepresentationHandle ReadPMI(const Source& source) { return new pmi::PMIReader(source); }

}  // namespace vornkel::format
