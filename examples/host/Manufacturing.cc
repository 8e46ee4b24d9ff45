// A part's manufacturing features. The store lists them kind by kind. A getter answers whether the
// source gave the value; lengths are in the modeler's unit, angles in degrees.

#include <iostream>

#include <VORNKel/MfgDataImpl.h>

#include "Topics.h"

namespace example {
namespace {

// Prints the first line of a feature, to which the callers add indented details. The getter's
// answer is ignored: the preset text is what shows when it leaves `name` alone.
void PrintName(const char* kind, const VORNKelMfgFeatureData& feature) {
  VORNString name = "without a name";
  feature.GetFeatureName(name);
  std::cout << "  " << kind << " \"" << Escaped(name)
            << "\", linked entities: " << feature.GetLinkedElementPIDIterator().GetCount() << '\n';
}

// Each value appears only if its getter answers true, so the line grows with what the source gave:
// size M8 and pitch 1.25 without a depth print "thread M8, pitch 1.25", and no values at all print
// just "thread".
void PrintThread(const VORNKelMfgThreadingData& thread) {
  std::cout << "    thread";
  if (VORNString size; thread.GetThreadDesignation(size)) std::cout << ' ' << Escaped(size);
  if (double pitch = 0; thread.GetThreadPitch(pitch)) std::cout << ", pitch " << pitch;
  if (double depth = 0; thread.GetThreadDepth(depth)) std::cout << ", " << depth << " deep";
  std::cout << '\n';
}

// A repeated hole is one feature. Its pattern says where the copies are.
void PrintPattern(const VORNKelMfgFeatureData& feature) {
  // Starts as None, for which no branch below matches, so a feature without a pattern prints
  // nothing here.
  VORNKelMfgPatternType type = VORNKelMfgPatternType::None;
  feature.HasPattern(type);
  if (type == VORNKelMfgPatternType::Circular) {
    const auto& circle = feature.GetCircularPatternData();
    std::cout << "    " << circle.GetInstanceIndexIterator().GetCount() << " in a circle";
    // Eight copies with a spacing of 45 print "8 in a circle, 45 degrees apart". The radial
    // spacing is fetched by the same call but not shown.
    if (double angle = 0, radial = 0; circle.GetInstanceSpacing(angle, radial)) {
      std::cout << ", " << angle << " degrees apart";
    }
    std::cout << '\n';
  } else if (type == VORNKelMfgPatternType::Rectangular) {
    const auto& grid = feature.GetRectangularPatternData();
    std::cout << "    " << grid.GetInstanceIndexIterator().GetCount() << " in a grid\n";
  } else if (type == VORNKelMfgPatternType::UserDefined) {
    const auto& places = feature.GetUserDefinedPatternData();
    std::cout << "    " << places.GetMfgPatternInstancePositionIterator().GetCount()
              << " at given positions\n";
  }
}

// Most kinds of hole have a few values of their own; the counter-bore stands for them all here.
void PrintOwnValues(const VORNKelMfgHoleData&) {}

// Overload resolution picks this for a counter-bore hole, and the empty overload above for the
// other kinds. The depth is asked for only once the diameter is known, as it continues that line.
void PrintOwnValues(const VORNKelMfgCounterBoreHoleData& hole) {
  if (double diameter = 0; hole.GetHoleCounterBoreDiameter(diameter)) {
    std::cout << "    counter-bore diameter " << diameter;
    if (double depth = 0; hole.GetHoleCounterBoreDepth(depth))
      std::cout << ", " << depth << " deep";
    std::cout << '\n';
  }
}

// A template because each kind of hole has its own iterator and its own type of hole data; both
// must be kept for PrintOwnValues to be chosen by type.
template <class Iter>
void PrintHoles(const char* kind, Iter features) {
  for (const auto& feature : features) {
    PrintName(kind, feature);
    // Must stay `auto`: declared as the common VORNKelMfgHoleData, it would send counter-bore
    // holes to the empty overload as well.
    const auto& hole = feature.GetHoleData();
    if (double diameter = 0; hole.GetHolePrimaryDiameter(diameter)) {
      std::cout << "    diameter " << diameter;
      if (double depth = 0; hole.GetHolePrimaryDepth(depth)) std::cout << ", " << depth << " deep";
      std::cout << '\n';
    }
    PrintOwnValues(hole);
    // The thread data is fetched only after the hole says that it is threaded.
    if (hole.IsThreaded()) PrintThread(hole.GetMfgHoleThreadData());
    PrintPattern(feature);
  }
}

// For threads that are features themselves, not part of a hole. Both kinds are read through one
// feature type, so nothing here depends on which it is.
template <class Iter>
void PrintThreads(const char* kind, Iter features) {
  for (const VORNKelMfgFeatureThreadData& feature : features) {
    PrintName(kind, feature);
    PrintThread(feature.GetThreadData());
  }
}

}  // namespace

// A kind without features prints nothing, not even a heading, because each printed line comes from
// a feature. The store is dereferenced unchecked, so `part` must have one.
void PrintManufacturing(const VORNKelPartImportResult& part) {
  const VORNKelMfgDataImpl& store = *part.GetMfgDataImpl();
  PrintHoles("Simple hole", store.GetMfgFeatureSimpleHoleDataIterator());
  PrintHoles("Taper hole", store.GetMfgFeatureTaperHoleDataIterator());
  PrintHoles("Counter-bore hole", store.GetMfgFeatureCounterBoreHoleDataIterator());
  PrintHoles("Counter-sink hole", store.GetMfgFeatureCounterSinkHoleDataIterator());
  PrintHoles("Counter-drill hole", store.GetMfgFeatureCounterDrillHoleDataIterator());
  PrintThreads("Internal thread", store.GetMfgFeatureInternalThreadDataIterator());
  PrintThreads("External thread", store.GetMfgFeatureExternalThreadDataIterator());
  // These features have no data of a known kind to read here, so only the name and the number of
  // linked entities are printed.
  for (const auto& feature : store.GetMfgFeatureUnclassifiedDataIterator()) {
    PrintName("Feature", feature);
  }
}

}  // namespace example
