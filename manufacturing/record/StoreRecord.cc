// Carries a manufacturing store to its record and back. Each `Copy` pairs the fields of a record
// with the getters and setters of the model, and serves both directions.

#include <tuple>
#include <vector>

#include <VORNKel/MfgDataImpl.h>

#include "manufacturing/record/Records.h"

namespace vornkel::mfg {
namespace {

enum class To { Record, Store };

/// Copies single fields between a record and one object of the model, which `View` writes.
template <class View>
class Copier {
 public:
  Copier(To to, typename View::Data& data) : to_(to), data_(data), view_(data) {}

  /// An absent value reaches no setter.
  template <class T, class Getter, class Setter>
  void operator()(StreamHasValue<T>& field, Getter get, Setter set) {
    if (to_ == To::Record) {
      field = ValueIfSet(data_, get);
    } else if (field) {
      (view_.*set)(Argument(*field));
    }
  }

  template <class Getter, class Setter>
  void operator()(MfgPIDs& field, Getter get, Setter set) {
    if (to_ == To::Record) {
      Append(field, (data_.*get)());
    } else {
      (view_.*set)(field);
    }
  }

 private:
  template <class T>
  static const T& Argument(const T& value) {
    return value;
  }
  static const double* Argument(const Triple& xyz) { return xyz.data(); }

  To to_;
  const typename View::Data& data_;
  View view_;
};

/// An optional part of a record: always made, and applied when it is there.
template <class Record, class Data>
void CopyPresent(To to, StreamHasValue<Record>& record, Data& data);

// Objects and features.

void CopyObject(To to, StreamMfgObject& record, VORNKelMfgObjectData& object) {
  using View = VORNKelMfgObject;
  using Data = View::Data;
  Copier<View> copy(to, object);
  copy(record.id, &Data::GetID, &View::SetID);
  copy(record.linked_elements, &Data::GetLinkedElementPIDIterator, &View::AppendLinkedElementPIDs);
}

void CopyFeature(To to, StreamMfgFeature& record, VORNKelMfgFeatureData& feature) {
  using View = VORNKelMfgFeature;
  CopyObject(to, record, feature);
  Copier<View>(to, feature)(record.name, &View::Data::GetFeatureName, &View::SetFeatureName);
  if (to == To::Record) {
    record.pattern = CapturePattern(feature);
  } else {
    RebuildPattern(record.pattern, feature);
  }
}

void Copy(To to, StreamMfgFeature& record, VORNKelMfgFeatureUnclassifiedData& feature) {
  CopyFeature(to, record, feature);
}

// Threads.

template <class View>
void CopyThreading(Copier<View>& copy, StreamMfgThreading& record) {
  using Data = VORNKelMfgThreadingData;
  copy(record.diameter, &Data::GetThreadDiameter, &View::SetThreadDiameter);
  copy(record.depth, &Data::GetThreadDepth, &View::SetThreadDepth);
  copy(record.pitch, &Data::GetThreadPitch, &View::SetThreadPitch);
  copy(record.orientation, &Data::GetThreadOrientationType, &View::SetThreadOrientationType);
  copy(record.designation, &Data::GetThreadDesignation, &View::SetThreadDesignation);
  copy(record.designation_system, &Data::GetThreadDesignationSystem,
       &View::SetThreadDesignationSystem);
}

void Copy(To to, StreamMfgThreadHole& record, VORNKelMfgHoleThreadData& thread) {
  using View = VORNKelMfgHoleThread;
  using Data = View::Data;
  Copier<View> copy(to, thread);
  CopyThreading(copy, record);
  copy(record.standard, &Data::GetThreadStandard, &View::SetThreadStandard);
  copy(record.max_tolerance, &Data::GetThreadDiameterMaxTolerance,
       &View::SetThreadDiameterMaxTolerance);
  copy(record.min_tolerance, &Data::GetThreadDiameterMinTolerance,
       &View::SetThreadDiameterMinTolerance);
}

void Copy(To to, StreamMfgThread& record, VORNKelMfgThreadData& thread) {
  using View = VORNKelMfgThread;
  using Data = View::Data;
  Copier<View> copy(to, thread);
  CopyThreading(copy, record);
  copy(record.support_depth, &Data::GetSupportDepth, &View::SetSupportDepth);
  copy(record.support_diameter, &Data::GetSupportDiameter, &View::SetSupportDiameter);
  copy(record.bottom_type, &Data::GetThreadBottomType, &View::SetThreadBottomType);
}

void Copy(To to, StreamMfgThreadThread& record, VORNKelMfgFeatureThreadData& feature) {
  using View = VORNKelMfgFeatureThread;
  using Data = View::Data;
  CopyFeature(to, record, feature);
  Copy(to, record.thread, feature.GetThreadData());
  Copier<View> copy(to, feature);
  copy(record.lateral_limiting, &Data::GetLateralLimitingLinkedElementPIDIterator,
       &View::SetLateralLimitingLinkedElementPIDs);
  copy(record.top_limiting, &Data::GetTopLimitingLinkedElementPIDIterator,
       &View::SetTopLimitingLinkedElementPIDs);
  copy(record.bottom_limiting, &Data::GetBottomLimitingLinkedElementPIDIterator,
       &View::SetBottomLimitingLinkedElementPIDs);
}

void Copy(To to, StreamHasValue<StreamMfgThreadThread>& record,
          VORNKelMfgFeatureThreadData& feature) {
  CopyPresent(to, record, feature);
}

// Holes.

void Copy(To to, HoleValues& record, VORNKelMfgHoleData& hole) {
  using View = VORNKelMfgHole;
  using Data = View::Data;
  Copier<View> copy(to, hole);
  copy(record.name, &Data::GetHoleName, &View::SetHoleName);
  copy(record.diameter.value, &Data::GetHolePrimaryDiameter, &View::SetHolePrimaryDiameter);
  copy(record.diameter.max_tolerance, &Data::GetHolePrimaryDiameterMaxTolerance,
       &View::SetHolePrimaryDiameterMaxTolerance);
  copy(record.diameter.min_tolerance, &Data::GetHolePrimaryDiameterMinTolerance,
       &View::SetHolePrimaryDiameterMinTolerance);
  copy(record.depth, &Data::GetHolePrimaryDepth, &View::SetHolePrimaryDepth);
  copy(record.tip_angle, &Data::GetHoleTipAngleDegrees, &View::SetHoleTipAngleDegrees);
  copy(record.bottom_extent, &Data::GetHoleBottomExtentType, &View::SetHoleBottomExtentType);
  copy(record.center, &Data::GetHoleCenterPosition, &View::SetHoleCenterPosition);
  copy(record.direction, &Data::GetHolePrimaryDirection, &View::SetHolePrimaryDirection);

  if (to == To::Store) View(hole).SetIsThreaded(record.thread.has_value());
  if (hole.IsThreaded()) CopyPresent(to, record.thread, hole.GetMfgHoleThreadData());
}

void Copy(To, SimpleValues&, VORNKelMfgSimpleHoleData&) {}

void Copy(To to, TaperValues& record, VORNKelMfgTaperHoleData& hole) {
  using View = VORNKelMfgTaperHole;
  Copier<View> copy(to, hole);
  copy(record.angle, &View::Data::GetHoleTaperAngleDegrees, &View::SetHoleTaperAngleDegrees);
}

void Copy(To to, CounterBoreValues& record, VORNKelMfgCounterBoreHoleData& hole) {
  using View = VORNKelMfgCounterBoreHole;
  using Data = View::Data;
  Copier<View> copy(to, hole);
  copy(record.diameter.value, &Data::GetHoleCounterBoreDiameter, &View::SetHoleCounterBoreDiameter);
  copy(record.diameter.max_tolerance, &Data::GetHoleCounterBoreDiameterMaxTolerance,
       &View::SetHoleCounterBoreDiameterMaxTolerance);
  copy(record.diameter.min_tolerance, &Data::GetHoleCounterBoreDiameterMinTolerance,
       &View::SetHoleCounterBoreDiameterMinTolerance);
  copy(record.depth, &Data::GetHoleCounterBoreDepth, &View::SetHoleCounterBoreDepth);
}

void Copy(To to, CounterDrillValues& record, VORNKelMfgCounterDrillHoleData& hole) {
  using View = VORNKelMfgCounterDrillHole;
  using Data = View::Data;
  Copier<View> copy(to, hole);
  copy(record.diameter.value, &Data::GetHoleCounterDrillDiameter,
       &View::SetHoleCounterDrillDiameter);
  copy(record.diameter.max_tolerance, &Data::GetHoleCounterDrillDiameterMaxTolerance,
       &View::SetHoleCounterDrillDiameterMaxTolerance);
  copy(record.diameter.min_tolerance, &Data::GetHoleCounterDrillDiameterMinTolerance,
       &View::SetHoleCounterDrillDiameterMinTolerance);
  copy(record.depth, &Data::GetHoleCounterDrillDepth, &View::SetHoleCounterDrillDepth);
  copy(record.sink_diameter, &Data::GetHoleCounterDrillSinkDiameter,
       &View::SetHoleCounterDrillSinkDiameter);
  copy(record.angle, &Data::GetHoleCounterDrillTaperAngleDegrees,
       &View::SetHoleCounterDrillTaperAngleDegrees);
}

void Copy(To to, CounterSinkValues& record, VORNKelMfgCounterSinkHoleData& hole) {
  using View = VORNKelMfgCounterSinkHole;
  using Data = View::Data;
  Copier<View> copy(to, hole);
  copy(record.diameter.value, &Data::GetHoleCounterSinkDiameter, &View::SetHoleCounterSinkDiameter);
  copy(record.diameter.max_tolerance, &Data::GetHoleCounterSinkDiameterMaxTolerance,
       &View::SetHoleCounterSinkDiameterMaxTolerance);
  copy(record.diameter.min_tolerance, &Data::GetHoleCounterSinkDiameterMinTolerance,
       &View::SetHoleCounterSinkDiameterMinTolerance);
  copy(record.angle, &Data::GetHoleCounterSinkTaperAngleDegrees,
       &View::SetHoleCounterSinkTaperAngleDegrees);
}

template <class Own, class Hole>
void Copy(To to, StreamMfgFeatureHole<Own>& record, MfgHoleFeatureData<Hole>& feature) {
  using View = VORNKelMfgFeatureHole;
  using Data = View::Data;
  CopyFeature(to, record, feature);
  Copier<View> copy(to, feature);
  copy(record.top_limiting, &Data::GetTopLimitingLinkedElementPIDIterator,
       &View::SetTopLimitingLinkedElementPIDs);
  copy(record.defining, &Data::GetDefiningLinkedElementPIDIterator,
       &View::SetDefiningLinkedElementPIDs);
  Copy(to, record.common, feature.GetHoleData());
  Copy(to, record.own, feature.GetHoleData());
}

template <class Own, class Hole>
void Copy(To to, StreamMfgHole<Own>& record, Hole& hole) {
  if (to == To::Record) record.type = hole.GetHoleType();
  Copy(to, record.common, hole);
  Copy(to, record.own, hole);
}

// Technological results.

void Copy(To to, StreamMfgTechnologicalResult& record, VORNKelMfgTechnologicalResultData& result) {
  using View = VORNKelMfgTechnologicalResult;
  using Data = View::Data;
  using Type = VORNKelMfgTechnologicalResultType;
  CopyObject(to, record, result);
  Copier<View> copy(to, result);
  copy(record.original_feature_name, &Data::GetOriginalFeatureName, &View::SetOriginalFeatureName);
  copy(record.name, &Data::GetTechnologicalResultName, &View::SetTechnologicalResultName);
  copy(record.type, &Data::HasTechnologicalResult, &View::SetHasTechnologicalResult);
  switch (record.type.value_or(Type::None)) {
    case Type::SimpleHole:
      return CopyPresent(to, record.simple_hole, result.GetSimpleHoleData());
    case Type::TaperHole:
      return CopyPresent(to, record.taper_hole, result.GetTaperHoleData());
    case Type::CounterBoreHole:
      return CopyPresent(to, record.counter_bore_hole, result.GetCounterBoreHoleData());
    case Type::CounterDrillHole:
      return CopyPresent(to, record.counter_drill_hole, result.GetCounterDrillHoleData());
    case Type::CounterSinkHole:
      return CopyPresent(to, record.counter_sink_hole, result.GetCounterSinkHoleData());
    case Type::ExternalThread:
      return CopyPresent(to, record.external_thread, result.GetExternalThreadData());
    case Type::InternalThread:
      return CopyPresent(to, record.internal_thread, result.GetInternalThreadData());
    default:
      return;
  }
}

template <class Record, class Data>
void CopyPresent(To to, StreamHasValue<Record>& record, Data& data) {
  if (to == To::Record) record.emplace();
  if (record) Copy(to, *record, data);
}

// The store.

using Store = VORNKelMfgDataImpl;

/// The items of one kind.
template <class Record, auto kGetIterator, auto kCreate>
struct Block {
  static void Write(VORNIPCOutStream& out, const Store& store) {
    auto items = (store.*kGetIterator)();
    out << items.GetCount();
    for (auto& item : items) {
      Record record;
      Copy(To::Record, record, item);
      WriteRecord(out, record);
    }
  }

  void Read(VORNIPCInStream& in) { records = ReadRecord<std::vector<Record>>(in); }

  void Rebuild(Store& store) {
    int index = 0;
    for (Record& record : records) Copy(To::Store, record, (store.*kCreate)(index));
  }

  std::vector<Record> records;
};

/// In the order in which they travel.
using Blocks = std::tuple<
    Block<StreamMfgFeatureSimpleHole, &Store::GetMfgFeatureSimpleHoleDataIterator,
          &Store::CreateMfgFeatureSimpleHole>,
    Block<StreamMfgFeatureTaperHole, &Store::GetMfgFeatureTaperHoleDataIterator,
          &Store::CreateMfgFeatureTaperHole>,
    Block<StreamMfgFeatureCounterBoreHole, &Store::GetMfgFeatureCounterBoreHoleDataIterator,
          &Store::CreateMfgFeatureCounterBoreHole>,
    Block<StreamMfgFeatureCounterDrillHole, &Store::GetMfgFeatureCounterDrillHoleDataIterator,
          &Store::CreateMfgFeatureCounterDrillHole>,
    Block<StreamMfgFeatureCounterSinkHole, &Store::GetMfgFeatureCounterSinkHoleDataIterator,
          &Store::CreateMfgFeatureCounterSinkHole>,
    Block<StreamHasValue<StreamMfgThreadThread>, &Store::GetMfgFeatureInternalThreadDataIterator,
          &Store::CreateMfgFeatureInternalThread>,
    Block<StreamHasValue<StreamMfgThreadThread>, &Store::GetMfgFeatureExternalThreadDataIterator,
          &Store::CreateMfgFeatureExternalThread>,
    Block<StreamMfgFeature, &Store::GetMfgFeatureUnclassifiedDataIterator,
          &Store::CreateMfgFeatureUnclassified>,
    Block<StreamMfgTechnologicalResult, &Store::GetMfgTechnologicalResultDataIterator,
          &Store::CreateMfgTechnologicalResult>>;

}  // namespace
}  // namespace vornkel::mfg

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMfgDataImpl& store) {
  std::apply([&](const auto&... block) { (block.Write(out, store), ...); }, vornkel::mfg::Blocks());
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMfgDataImpl& store) {
  vornkel::mfg::Blocks blocks;
  std::apply([&](auto&... block) { (block.Read(in), ...); }, blocks);
  std::apply([&](auto&... block) { (block.Rebuild(store), ...); }, blocks);
  return in;
}
