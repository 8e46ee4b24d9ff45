/*
 * Turns one source feature at a time into an entry of the manufacturing store, in one of two
 * shapes. `ProcessFeature` follows patterns down to the feature they repeat and lets
 * `FeatureImport` create a store feature of the matching class; `ProcessTechnologicalResult`
 * creates one generic result and lets `ResultImport` fill the member for its type. Both switch on
 * the type that the source reports and fill holes and threads with the same helpers. The steps for
 * a hole are combined into one result instead of stopping at the first failure, so an entry can be
 * partly filled.
 */
#include "manufacturing/import/Features.h"

#include <unordered_set>

#include <VORNVeltrax/Events.h>

#include "manufacturing/import/Patterns.h"
#include "manufacturing/import/Values.h"

namespace vornkel::mfg {
namespace {

using Type = VORNManufacturingFeatureType;

bool IsPattern(Type type) {
  return type == Type::RectangularPattern || type == Type::CircularPattern ||
         type == Type::UserDefinedPattern;
}

// Whatever `GetLinkedElements` put into `targets` is appended even when it fails; the failure goes
// back through the result.
VORNResult PopulateObjectLinkedElements(const Source& source, const VORNIdentifier& id,
                                        VORNKelMfgObjectData& object) {
  MfgPIDs targets;
  const VORNResult result = source.GetLinkedElements(id, targets);
  VORNKelMfgObject(object).AppendLinkedElementPIDs(targets);
  return result;
}

/// Imports one source feature as a feature of the store.
class FeatureImport {
 public:
  /// `pattern` is invalid for a feature that is not repeated.
  FeatureImport(const Source& source, const VORNIdentifier& id, const VORNIdentifier& pattern)
      : source_(source), id_(id), pattern_(pattern) {}

  // `index` is only there for the create calls; its value is not read. `ProcessFeature` has
  // already resolved the patterns, so `default` is left with types that have no class here:
  // nothing is created, and the answer is success.
  VORNResult Run(Type type, VORNKelMfgDataImpl& store) {
    int index = 0;
    switch (type) {
      case Type::Unclassified:
        return ImportUnclassifiedFeature(store.CreateMfgFeatureUnclassified(index));
      case Type::SimpleHole:
        return ImportHole(store.CreateMfgFeatureSimpleHole(index),
                          "VORNKelMfgFeatureSimpleHoleData");
      case Type::TaperHole:
        return ImportHole(store.CreateMfgFeatureTaperHole(index), "VORNKelMfgFeatureTaperHoleData");
      case Type::CounterBoreHole:
        return ImportHole(store.CreateMfgFeatureCounterBoreHole(index),
                          "VORNKelMfgFeatureCounterBoreHoleData");
      case Type::CounterSinkHole:
        return ImportHole(store.CreateMfgFeatureCounterSinkHole(index),
                          "VORNKelMfgFeatureCounterSinkHoleData");
      case Type::CounterDrillHole:
        return ImportHole(store.CreateMfgFeatureCounterDrillHole(index),
                          "VORNKelMfgFeatureCounterDrillHoleData");
      case Type::Thread:
        return ImportThread(store);
      default:
        return VORNResult::Success;
    }
  }

 private:
  // Neither this nor `ImportThread` uses `pattern_`: only holes carry pattern data.
  VORNResult ImportUnclassifiedFeature(VORNKelMfgFeatureData& feature) {
    VORNResult result = PopulateObjectLinkedElements(source_, id_, feature);
    result &= PopulateNames(feature);
    return FireEndFeatureEvent(feature, "VORNKelMfgFeatureUnclassifiedData", result);
  }

  // Serves all five hole types. The right side of `&=` is evaluated whatever came before, so a
  // hole whose thread data fails still gets its limits, links and names. The event comes last,
  // once the feature is filled.
  template <class Hole>
  VORNResult ImportHole(MfgHoleFeatureData<Hole>& feature, const char* class_name) {
    Hole& hole = feature.GetHoleData();
    VORNResult result = PopulateBasicHoleData(source_, id_, HoleName::Keep, hole);
    result &= PopulateKindData(source_, id_, hole);
    result &= PopulateHoleThreadData(source_, id_, hole);
    result &= PopulateHoleLimits(feature);
    result &= PopulateObjectLinkedElements(source_, id_, feature);
    result &= PopulateNames(feature);
    // An invalid `pattern_`, as a feature that is not repeated has, makes this succeed without
    // doing anything.
    result &= PopulatePatternData(source_, pattern_, feature);
    return FireEndFeatureEvent(feature, class_name, result);
  }

  VORNResult PopulateHoleLimits(VORNKelMfgFeatureHoleData& feature) {
    Limits limits;
    const VORNResult result = source_.GetLimits(id_, limits);
    VORNKelMfgFeatureHole view(feature);
    view.SetTopLimitingLinkedElementPIDs(limits.top);
    view.SetDefiningLinkedElementPIDs(limits.defining);
    // The top limits count as linked elements too; the defining ones go only into their own list
    // here.
    VORNKelMfgObject(feature).AppendLinkedElementPIDs(limits.top);
    return result;
  }

  VORNResult ImportThread(VORNKelMfgDataImpl& store) {
    // The kind of thread decides which class to create, so the data is read first. When that
    // fails, no feature is added and no event is fired.
    VORNThreadData data;
    VORNResult result = source_->GetThreadData(id_, data);
    if (result.IsFailure()) return result;

    // Holds what both kinds share, written against their common base class; the create call at
    // each use picks the store class.
    const auto populate = [&](VORNKelMfgFeatureThreadData& feature, const char* class_name) {
      PopulateThreadData(source_, data, feature.GetThreadData());
      result |= PopulateThreadLimits(data, feature);
      result |= PopulateObjectLinkedElements(source_, id_, feature);
      result |= PopulateNames(feature);
      return FireEndFeatureEvent(feature, class_name, result);
    };
    int index = 0;
    switch (data.kind) {
      case VORNThreadKind::Internal:
        return populate(store.CreateMfgFeatureInternalThread(index),
                        "VORNKelMfgFeatureInternalThreadData");
      case VORNThreadKind::External:
        return populate(store.CreateMfgFeatureExternalThread(index),
                        "VORNKelMfgFeatureExternalThreadData");
      default:
        return result;
    }
  }

  /// Fails only when all three limits do.
  VORNResult PopulateThreadLimits(const VORNThreadData& data,
                                  VORNKelMfgFeatureThreadData& feature) {
    // The three lists are set whatever the lookups answered, so one missing limit does not cost
    // the others.
    MfgPIDs lateral, top, bottom;
    VORNResult lateral_result;
    for (const VORNIdentifier& entity : data.lateral_limiting) {
      lateral_result &= source_.FindTargets(entity, lateral);
    }
    const VORNResult top_result = source_.FindOrCreateTargets(data.top_limiting, top);
    const VORNResult bottom_result = source_.FindOrCreateTargets(data.bottom_limiting, bottom);

    VORNKelMfgFeatureThread view(feature);
    view.SetLateralLimitingLinkedElementPIDs(lateral);
    view.SetTopLimitingLinkedElementPIDs(top);
    view.SetBottomLimitingLinkedElementPIDs(bottom);
    const bool any =
        lateral_result.IsSuccess() || top_result.IsSuccess() || bottom_result.IsSuccess();
    return any ? VORNResult::Success : VORNResult::Failure;
  }

  /// The source's name is both the ID and the name.
  VORNResult PopulateNames(VORNKelMfgFeatureData& feature) {
    VORNString name;
    const VORNResult result = source_->GetFeatureName(id_, name);
    // Without a name, the ID and the feature name stay as the store made them.
    if (result.IsFailure()) return result;
    VORNKelMfgObject(feature).SetID(name);
    VORNKelMfgFeature(feature).SetFeatureName(name);
    return result;
  }

  /// Answers `result`.
  VORNResult FireEndFeatureEvent(VORNKelMfgFeatureData& feature, const char* class_name,
                                 const VORNResult& result) {
    // `feature` is seen here only through its base class, so `class_name` carries which store
    // class it really is.
    const VORNIdentifier target(&feature, "VORNKelMfgFeature", nullptr, class_name);
    VORNEndTranslateEntityEvent::Fire(result, id_, target);
    return result;
  }

  // All three refer to the caller's objects, so an importer must not outlive them;
  // `ProcessFeature` uses it as a temporary within one statement.
  const Source& source_;
  const VORNIdentifier& id_;
  const VORNIdentifier& pattern_;
};

/// Imports one source feature as a technological result.
class ResultImport {
 public:
  ResultImport(const Source& source, const VORNIdentifier& id,
               VORNKelMfgTechnologicalResultData& item)
      : source_(source), id_(id), item_(item) {}

  VORNResult Run(Type type) {
    switch (type) {
      case Type::Unclassified:
        return Finish(ResultType::Unclassified);
      case Type::SimpleHole:
        return ImportHole(item_.GetSimpleHoleData(), ResultType::SimpleHole);
      case Type::TaperHole:
        return ImportHole(item_.GetTaperHoleData(), ResultType::TaperHole);
      case Type::CounterBoreHole:
        return ImportHole(item_.GetCounterBoreHoleData(), ResultType::CounterBoreHole);
      case Type::CounterSinkHole:
        return ImportHole(item_.GetCounterSinkHoleData(), ResultType::CounterSinkHole);
      case Type::CounterDrillHole:
        return ImportHole(item_.GetCounterDrillHoleData(), ResultType::CounterDrillHole);
      case Type::Thread:
        return ImportThread();
      default:
        return VORNResult::Success;
    }
  }

 private:
  using ResultType = VORNKelMfgTechnologicalResultType;

  // `Finish` runs whatever the hole steps answered, so the type is set even on a hole that was
  // only partly read.
  template <class Hole>
  VORNResult ImportHole(Hole& hole, ResultType type) {
    VORNResult result = PopulateKindData(source_, id_, hole);
    result &= PopulateBasicHoleData(source_, id_, HoleName::Drop, hole);
    result &= PopulateHoleThreadData(source_, id_, hole);
    return result &= Finish(type);
  }

  VORNResult ImportThread() {
    VORNThreadData data;
    // The item stays without a type when the thread cannot be read or is neither internal nor
    // external.
    VORNResult result = source_->GetThreadData(id_, data);
    if (result.IsFailure()) return result;
    switch (data.kind) {
      case VORNThreadKind::Internal:
        PopulateThreadData(source_, data, item_.GetInternalThreadData());
        return result &= Finish(ResultType::InternalThread);
      case VORNThreadKind::External:
        PopulateThreadData(source_, data, item_.GetExternalThreadData());
        return result &= Finish(ResultType::ExternalThread);
      default:
        return result;
    }
  }

  /// Sets what results of every type have.
  VORNResult Finish(ResultType type) {
    VORNKelMfgTechnologicalResult view(item_);
    view.SetHasTechnologicalResult(type);
    VORNResult result = PopulateObjectLinkedElements(source_, id_, item_);
    VORNString name;
    const VORNResult named = source_->GetFeatureName(id_, name);
    // The name is stored as that of the original feature, and no ID is set, unlike in
    // `FeatureImport`.
    if (named.IsSuccess()) view.SetOriginalFeatureName(name);
    return result &= named;
  }

  const Source& source_;
  const VORNIdentifier& id_;
  VORNKelMfgTechnologicalResultData& item_;
};

}  // namespace

VORNResult ProcessFeature(const Source& source, const VORNIdentifier& feature,
                          VORNKelMfgDataImpl& store) {
  // A pattern may repeat a pattern; the feature at the end carries the innermost.
  VORNIdentifier base = feature;
  // Stays invalid for a feature that is not a pattern. If P repeats Q and Q repeats the hole H,
  // `pattern` and `base` become P and Q, then Q and H, and H is imported with Q.
  VORNIdentifier pattern;
  std::unordered_set<VORNIdentifier> patterns_met;
  while (true) {
    Type type = Type::Unclassified;
    VORNResult result = source->GetFeatureType(base, type);
    if (result.IsFailure()) return result;
    if (!IsPattern(type)) return result |= FeatureImport(source, base, pattern).Run(type, store);

    // Leaves `base` blank, so that `GetPatternBaseFeature` fills a fresh identifier.
    pattern = std::exchange(base, {});
    // A pattern met twice means that the chain leads back into itself and would never reach a
    // feature.
    if (!patterns_met.insert(pattern).second) return VORNResult::Failure;
    result = source->GetPatternBaseFeature(pattern, base);
    if (result.IsFailure()) return result;
  }
}

VORNResult ProcessTechnologicalResult(const Source& source, const VORNIdentifier& feature,
                                      VORNKelMfgDataImpl& store) {
  Type type = Type::Unclassified;
  VORNResult result = source->GetFeatureType(feature, type);
  // Checked before the create call, so a feature whose type cannot be read adds no empty result.
  if (result.IsFailure()) return result;
  int index = 0;
  return result &=
         ResultImport(source, feature, store.CreateMfgTechnologicalResult(index)).Run(type);
}

}  // namespace vornkel::mfg
