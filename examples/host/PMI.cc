// Product and manufacturing information. A store has sets, a set has views and captures, and a view
// has annotations, each linked to the entities that it applies to.

#include <iostream>

#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PMIData.h>

#include "Topics.h"

namespace example {
namespace {

using Names = VORNKelPMITypesUtil;

void Print(const VORNKelPMIDimensionData& dimension) {
  QMXPMIDimensionMainType main_type;
  QMXPMIDimensionSubType sub_type;
  dimension.GetType(main_type, sub_type);
  std::cout << Names::AsString(sub_type) << ' ';

  if (main_type == QMXPMIDimensionMainType::CoordDim) {
    double x, y, z;
    dimension.GetCoordValue(x, y, z);
    std::cout << '(' << x << ", " << y << ", " << z << ')';
    return;
  }
  // Lengths arrive in the model's unit; `display_unit` only says how the source shows them.
  double value, precision;
  QMXPMIUnit display_unit;
  dimension.GetValue(value, display_unit, precision);
  std::cout << value;
  // Of a dimension that has both kinds, a child process sends only the numbers.
  if (double lower, upper; dimension.GetNumericalTolerances(lower, upper)) {
    std::cout << std::showpos << ' ' << upper << '/' << lower << std::noshowpos;
  } else if (VORNString fit, mate; dimension.GetAlphanumericalTolerances(fit, mate)) {
    std::cout << ' ' << Escaped(fit) << Escaped(mate);
  }
}

void Print(const VORNKelPMIGDTData& gdt) {
  QMXPMIToleranceType type;
  QMXPMIToleranceValueType zone;
  double v[6];
  bool flag;
  VORNString text;
  gdt.GetToleranceInfo(type, zone, v[0], v[1], v[2], v[3], v[4], v[5], flag, text);
  std::cout << Names::AsString(type) << ' ';
  if (zone != QMXPMIToleranceValueType::None) std::cout << Names::AsString(zone) << ' ';
  std::cout << v[0];

  if (const VORNKelPMIGDTRefFrameData* frame = gdt.GetRefFrame()) {
    for (const auto& datum : frame->GetDatumRefIterator())
      std::cout << " | " << Escaped(datum.GetLabel());
  }
}

void Print(const VORNKelPMIDatumData& datum) { std::cout << "Datum " << Escaped(datum.GetLabel()); }

void Print(const VORNKelPMIDatumTargetData& target) {
  std::cout << "Datum target " << Escaped(target.GetLabel());
}

void Print(const VORNKelPMINoteData& note) {
  std::cout << "Note \"";
  for (const VORNKelPMINoteData::Text& run : note.GetTextIterator()) std::cout << Escaped(run.text);
  std::cout << '"';
}

void Print(const VORNKelPMIRoughnessData& roughness) {
  std::cout << "Roughness";
  for (int i = 0; i < roughness.GetRoughnessFieldCount(); ++i) {
    std::cout << ' ' << Escaped(roughness.GetRoughnessFieldAt(i));
  }
}

// In a part, the annotation knows the source of each owner. In an assembly, an owner is wrapped in
// the instances that lead to it, and the part's mapping knows its source.
void PrintOwner(VORNPersistentID owner, VORNPersistentID source) {
  void* wrapper = nullptr;
  for (VORNPersistentID inner; owner.GetInstancePID(wrapper, inner); owner = inner) {
    const auto& instance = *static_cast<const VORNKelInputPSInstance*>(wrapper);
    std::cout << Escaped(instance.GetInstanceName()) << '/';
    if (const VORNKelMappingDataImpl* mapping = instance.GetReference().GetMappingDataImpl()) {
      mapping->FindOriginalId(inner, source);
    }
  }
  VORNString text = "?";
  source.GetPIDString(text);
  std::cout << Escaped(text);
}

template <class Iter>
void PrintEach(Iter annotations) {
  for (const auto& annotation : annotations) {
    std::cout << "      ";
    Print(annotation);
    for (int i = 0; i < annotation.GetLinkedElementsCount(); ++i) {
      std::cout << (i == 0 ? ", on " : " and ");
      PrintOwner(annotation.GetLinkedElementPID(i), annotation.GetLinkedElementSourceId(i));
    }
    std::cout << '\n';
  }
}

}  // namespace

void PrintPMI(const VORNKelPMIData& pmi) {
  for (const VORNKelPMIAnnotationSetData& set : pmi.GetSetIterator()) {
    std::cout << "  Annotation set " << Escaped(set.GetName()) << " (" << Escaped(set.GetStandard())
              << ")\n";
    for (const VORNKelPMIAnnotationViewData& view : set.GetViewIterator()) {
      std::cout << "    View " << Escaped(view.GetName()) << '\n';
      PrintEach(view.GetDatumIterator());
      PrintEach(view.GetDatumTargetIterator());
      PrintEach(view.GetDimensionIterator());
      PrintEach(view.GetGDTIterator());
      PrintEach(view.GetRoughnessIterator());
      PrintEach(view.GetNoteIterator());
    }
    for (const VORNKelPMICaptureData& capture : set.GetCaptureIterator()) {
      std::cout << "    Capture " << Escaped(capture.GetName()) << " shows:";
      for (const auto& shown : capture.GetAnnotationIterator())
        std::cout << ' ' << Escaped(shown.GetID());
      std::cout << '\n';
    }
  }
}

}  // namespace example
