/*
 * Copies the repetition of a feature from the source into the store's feature: the layout, the
 * instances and what they are linked to. `PopulatePatternData` picks the kind, and `PatternImport`
 * reads the data of that kind, then lets `Start` set the common part before instances are added.
 * Rectangular and circular patterns share `SetDirections` and `AddInstances`, with a `Layout` for
 * their differences; user-defined ones store positions instead of indices. Instances end in
 * `Link`, which can also extend the feature's own linked elements.
 */
#include "manufacturing/import/Patterns.h"

#include <optional>

namespace vornkel::mfg {
namespace {

using Exporter = VORNManufacturingExporter;
using Key = VORNPatternInstanceKey;

/// In what a circular pattern differs from a rectangular one.
struct Layout {
  // Only the first direction varies: in `SetDirections` the second alignment is always a direction
  // and the second spacing a length.
  Measure first_alignment;
  Measure first_spacing;
  bool reversed;  // The source names the instance (i, j) as (j, i).

  /// From the model's index to the source's key, or back.
  Key Cross(Key key) const { return reversed ? Key{key.j, key.i} : key; }
};

constexpr Layout kRectangular = {Measure::Direction, Measure::Length, false};
// The source's key (2, 0) is the model's index (0, 2). Swapping twice gives the start again, so
// `Cross` serves both ways.
constexpr Layout kCircular = {Measure::Length, Measure::Angle, true};

constexpr int kOriginalNumber = 0;  // In a user-defined pattern.

/// Imports one pattern into one feature.
class PatternImport {
 public:
  PatternImport(const Source& source, const VORNIdentifier& pattern, VORNKelMfgFeatureData& feature)
      : source_(source), pattern_(pattern), feature_(feature) {}

  VORNResult Rectangular() {
    VORNIndexedPatternData data;
    const VORNResult result = source_->GetRectangularPatternData(pattern_, data);
    if (result.IsFailure()) return result;

    auto view =
        Start<VORNKelMfgPatternRectangular>(feature_.GetRectangularPatternData(), data.anchor);
    SetDirections(view, data, kRectangular);
    AddInstances(view, data, kRectangular);
    return result;
  }

  VORNResult Circular() {
    VORNCircularPatternData data;
    const VORNResult result = source_->GetCircularPatternData(pattern_, data);
    if (result.IsFailure()) return result;

    auto view = Start<VORNKelMfgPatternCircular>(feature_.GetCircularPatternData(), data.anchor);
    view.SetFixedRotationOrientation(data.fixed_rotation_orientation);
    SetDirections(view, data, kCircular);
    AddInstances(view, data, kCircular);
    return result;
  }

  VORNResult UserDefined() {
    VORNUserDefinedPatternData data;
    VORNResult result = source_->GetUserDefinedPatternData(pattern_, data);
    if (result.IsFailure()) return result;

    auto view =
        Start<VORNKelMfgPatternUserDefined>(feature_.GetUserDefinedPatternData(), data.anchor);
    view.SetInstanceCount(data.count);
    const Position original = GetPosition(kOriginalNumber);
    result |= original.result;
    // Without a position the original is still stored, with null, as long as the pattern has
    // instances; an empty pattern without one stores nothing here.
    if (original.xyz || data.count > 0) {
      view.SetOriginalInstancePosition(kOriginalNumber, original.OrNull());
    }

    for (int number = 0; number < data.count; ++number) {
      // `OrNull` points into a temporary `Position`, which lives until the end of this statement.
      // User-defined patterns have one running number, so the second part of the key is 0.
      Link(view.AddInstancePosition(number, GetPosition(number).OrNull()), {number, 0});
    }
    // Deactivated instances are numbered among themselves.
    ForEachDeactivated([&](int index, Key key) {
      // If the instances 3 and 7 are deactivated, they get the indices 0 and 1, but their
      // positions are those of 3 and 7.
      auto& instance = view.AddInstancePositionDeactivated(index, GetPosition(key.i).OrNull());
      VORNKelMfgPatternInstance(instance).SetIsOriginalInstance(key.i == kOriginalNumber);
      Link(instance, {key.i, 0});
    });
    return result;
  }

 private:
  struct Position {
    const double* OrNull() const { return xyz ? xyz->data() : nullptr; }

    VORNResult result;
    std::optional<std::array<double, 3>> xyz;
  };

  /// Sets what every kind of pattern has.
  template <class View>
  View Start(typename View::Data& pattern, const VORNPoint3D& anchor) {
    VORNKelMfgFeature(feature_).SetHasPattern(pattern.GetPatternType());
    VORNString name;
    // A name that cannot be read does not stop the import: `name` is then stored as it stands.
    source_->GetPatternName(pattern_, name);
    VORNKelMfgPattern(pattern).SetPatternName(name);
    View view(pattern);
    source_.Set(view, &View::SetAnchorPoint, anchor);
    return view;
  }

  // The model takes these in pairs, so one that is not given is stored as such beside the other.
  template <class View>
  void SetDirections(View& view, const VORNIndexedPatternData& data, const Layout& layout) {
    const auto& [anchor, first, second] = data;
    if (IsGiven(first.alignment) || IsGiven(second.alignment)) {
      view.SetAlignmentParameters(source_.Convert(first.alignment, layout.first_alignment).data(),
                                  source_.Convert(second.alignment, Measure::Direction).data());
    }
    view.SetInstanceCount(first.count, second.count);
    if (IsGiven(first.spacing) || IsGiven(second.spacing)) {
      view.SetInstanceSpacing(source_.Convert(first.spacing, layout.first_spacing),
                              source_.Convert(second.spacing, Measure::Length));
    }
  }

  template <class View>
  void AddInstances(View& view, const VORNIndexedPatternData& data, const Layout& layout) {
    // The original is known only when the source gives both of its indices; otherwise no instance
    // is marked as original.
    const Key original = {data.first.original_index, data.second.original_index};
    const bool has_original =
        original.i != VORNNotGiven::kIndex && original.j != VORNNotGiven::kIndex;
    if (has_original) view.SetOriginalInstanceIndex(original.i, original.j);

    // `index` is in the model's order, but `Link` asks the source, so it is crossed back. The
    // original flag has to be set first because `Link` reads it.
    const auto add_with = [&](auto add, Key index) {
      auto& instance = (view.*add)(index.i, index.j);
      VORNKelMfgPatternInstance(instance).SetIsOriginalInstance(has_original && index == original);
      Link(instance, layout.Cross(index));
    };
    // Counts of 2 and 3 give the six indices from (0, 0) to (1, 2), deactivated ones included.
    for (int i = 0; i < data.first.count; ++i) {
      for (int j = 0; j < data.second.count; ++j) add_with(&View::AddInstanceIndex, {i, j});
    }

    if (bool simplified = false; source_->IsPatternSimplified(pattern_, simplified).IsSuccess()) {
      view.SetSimplified(simplified);
    }
    ForEachSimplifiedVisible([&](int, Key key) {
      add_with(&View::AddSimplifiedVisibleInstanceIndex, layout.Cross(key));
    });
    ForEachDeactivated(
        [&](int, Key key) { add_with(&View::AddDeactivatedInstanceIndex, layout.Cross(key)); });
  }

  template <class Visitor>
  void ForEachSimplifiedVisible(Visitor visit) {
    ForEachKey(&Exporter::GetNumberOfSimplifiedVisibleInstances,
               &Exporter::GetSimplifiedVisibleInstanceAt, visit);
  }

  template <class Visitor>
  void ForEachDeactivated(Visitor visit) {
    ForEachKey(&Exporter::GetNumberOfDeactivatedInstances, &Exporter::GetDeactivatedInstanceAt,
               visit);
  }

  template <class GetCount, class GetAt, class Visitor>
  void ForEachKey(GetCount get_count, GetAt get_at, Visitor visit) {
    int count = 0;
    // No count means no visits. A key that cannot be read is skipped without renumbering, so the
    // `index` values that a visitor sees can have gaps.
    if ((*source_.*get_count)(pattern_, count).IsFailure()) return;
    for (int index = 0; index < count; ++index) {
      if (Key key; (*source_.*get_at)(pattern_, index, key).IsSuccess()) visit(index, key);
    }
  }

  Position GetPosition(int number) {
    // Preset to the mark for "not given", so a point that the source leaves alone is recognised
    // below and `xyz` stays empty.
    VORNPoint3D point = VORNNotGiven::kPoint;
    Position position{source_->GetPatternInstancePosition(pattern_, number, point), std::nullopt};
    if (IsGiven(point)) position.xyz = source_.Convert(point, Measure::Length);
    return position;
  }

  void Link(VORNKelMfgPatternInstanceData& instance, Key key) {
    VORNIdentifier id;
    // An instance that the source does not identify keeps its place in the pattern but gets no
    // limits.
    if (source_->GetPatternInstance(pattern_, key, id).IsFailure() || !id.IsValid()) return;
    Limits limits;
    source_.GetLimits(id, limits);
    VORNKelMfgPatternInstance view(instance);
    view.SetTopLimitingLinkedElementPIDs(limits.top);
    view.SetDefiningLinkedElementPIDs(limits.defining);
    // The original's limits stay out of the feature's list; for a hole, `PopulateHoleLimits` has
    // already added the top limits of the hole itself.
    if (instance.IsOriginalInstance()) return;
    VORNKelMfgObject object(feature_);
    object.AppendLinkedElementPIDs(limits.top);
    object.AppendLinkedElementPIDs(limits.defining);
  }

  const Source& source_;
  const VORNIdentifier& pattern_;
  VORNKelMfgFeatureData& feature_;
};

}  // namespace

VORNResult PopulatePatternData(const Source& source, const VORNIdentifier& pattern,
                               VORNKelMfgFeatureData& feature) {
  using Type = VORNManufacturingFeatureType;
  Type type = Type::Unclassified;
  // Reached for each hole that `FeatureImport` imports: one that is not repeated has an invalid
  // pattern, which is no failure.
  if (!pattern.IsValid() || source->GetFeatureType(pattern, type).IsFailure()) {
    return VORNResult::Success;
  }
  PatternImport importer(source, pattern, feature);
  switch (type) {
    case Type::RectangularPattern:
      return importer.Rectangular();
    case Type::CircularPattern:
      return importer.Circular();
    case Type::UserDefinedPattern:
      return importer.UserDefined();
    default:
      return VORNResult::Success;
  }
}

}  // namespace vornkel::mfg
