#include "tests/support/Manufacturing.h"

#include <algorithm>
#include <type_traits>

namespace vornkel::test {
namespace {

std::string Show(const VORNString& text) { return "'" + text.str() + "'"; }
std::string Show(double number) { return VORNStringFormat("%.9g", number).str(); }

template <class Enum>
requires std::is_enum_v<Enum> std::string Show(Enum value) { return Show(static_cast<int>(value)); }

template <class... T>
std::string Tuple(double first, T... rest) {
  return "(" + (Show(first) + ... + ("," + Show(rest))) + ")";
}

std::string Point(const double* xyz) { return Tuple(xyz[0], xyz[1], xyz[2]); }

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

std::vector<std::string> Sorted(std::vector<std::string> parts) {
  std::sort(parts.begin(), parts.end());
  return parts;
}

class Description {
 public:
  explicit Description(const NameOfID& name) : name_(name) {}

  std::string Text() const { return Join(words_, " "); }
  void Word(std::string word) { words_.push_back(std::move(word)); }

  void Add(const VORNKelMfgFeatureUnclassifiedData& feature) {
    AddFeature(feature);
    AddPattern(feature);
  }

  template <class Hole>
  void Add(const MfgHoleFeatureData<Hole>& feature) {
    AddFeature(feature);
    AddLimits(feature);
    AddHole(feature.GetHoleData());
    AddPattern(feature);
  }

  void Add(const VORNKelMfgFeatureThreadData& feature) {
    AddFeature(feature);
    List("lateral", Names(feature.GetLateralLimitingLinkedElementPIDIterator()));
    List("top", Names(feature.GetTopLimitingLinkedElementPIDIterator()));
    List("end", Names(feature.GetBottomLimitingLinkedElementPIDIterator()));
    AddThread(feature.GetThreadData());
    AddPattern(feature);
  }

  void Add(const VORNKelMfgTechnologicalResultData& result) {
    using Data = VORNKelMfgTechnologicalResultData;
    Value("type", result, &Data::HasTechnologicalResult);
    AddObject(result);
    Value("from", result, &Data::GetOriginalFeatureName);
    Value("name", result, &Data::GetTechnologicalResultName);
    Group("simple", [&](Description& d) { d.AddHole(result.GetSimpleHoleData()); });
    Group("taper", [&](Description& d) { d.AddHole(result.GetTaperHoleData()); });
    Group("bore", [&](Description& d) { d.AddHole(result.GetCounterBoreHoleData()); });
    Group("drill", [&](Description& d) { d.AddHole(result.GetCounterDrillHoleData()); });
    Group("sink", [&](Description& d) { d.AddHole(result.GetCounterSinkHoleData()); });
    Group("external", [&](Description& d) { d.AddThread(result.GetExternalThreadData()); });
    Group("internal", [&](Description& d) { d.AddThread(result.GetInternalThreadData()); });
  }

 private:
  template <class Object, class Class, class T>
  void Value(const std::string& key, const Object& object, bool (Class::*get)(T&) const) {
    if (T value{}; (object.*get)(value)) Word(key + "=" + Show(value));
  }
  template <class Object, class Class>
  void Value(const std::string& key, const Object& object, bool (Class::*get)(double*) const) {
    if (double xyz[3]; (object.*get)(xyz)) Word(key + "=" + Point(xyz));
  }
  template <class Object, class Class, class T>
  void Value(const std::string& key, const Object& object, bool (Class::*get)(T&, T&) const) {
    if (T first{}, second{}; (object.*get)(first, second)) Word(key + "=" + Tuple(first, second));
  }

  void List(const std::string& key, const std::vector<std::string>& parts) {
    if (!parts.empty()) Word(key + "=[" + Join(parts, " ") + "]");
  }

  template <class Fill>
  void Group(const std::string& key, Fill fill) {
    Description inner(name_);
    fill(inner);
    if (!inner.words_.empty()) Word(key + "{" + inner.Text() + "}");
  }

  std::vector<std::string> Names(VORNKelEntityPIDIter ids) const {
    std::vector<std::string> names;
    for (const VORNPersistentID& id : ids) names.push_back(name_(id));
    return names;
  }

  void AddObject(const VORNKelMfgObjectData& object) {
    Value("id", object, &VORNKelMfgObjectData::GetID);
    List("links", Sorted(Names(object.GetLinkedElementPIDIterator())));
  }

  void AddFeature(const VORNKelMfgFeatureData& feature) {
    AddObject(feature);
    Value("name", feature, &VORNKelMfgFeatureData::GetFeatureName);
  }

  template <class HoleOrInstance>
  void AddLimits(const HoleOrInstance& limited) {
    List("top", Names(limited.GetTopLimitingLinkedElementPIDIterator()));
    List("defining", Names(limited.GetDefiningLinkedElementPIDIterator()));
  }

  void AddThreading(const VORNKelMfgThreadingData& thread) {
    using Data = VORNKelMfgThreadingData;
    Value("d", thread, &Data::GetThreadDiameter);
    Value("depth", thread, &Data::GetThreadDepth);
    Value("pitch", thread, &Data::GetThreadPitch);
    Value("hand", thread, &Data::GetThreadOrientationType);
    Value("size", thread, &Data::GetThreadDesignation);
    Value("system", thread, &Data::GetThreadDesignationSystem);
  }

  void AddThread(const VORNKelMfgThreadData& thread) {
    using Data = VORNKelMfgThreadData;
    AddThreading(thread);
    Value("support.d", thread, &Data::GetSupportDiameter);
    Value("support.depth", thread, &Data::GetSupportDepth);
    Value("bottom", thread, &Data::GetThreadBottomType);
  }

  void AddThread(const VORNKelMfgHoleThreadData& thread) {
    using Data = VORNKelMfgHoleThreadData;
    AddThreading(thread);
    Value("standard", thread, &Data::GetThreadStandard);
    Value("max", thread, &Data::GetThreadDiameterMaxTolerance);
    Value("min", thread, &Data::GetThreadDiameterMinTolerance);
  }

  template <class Data>
  void AddHole(const Data& hole) {
    Value("hole", hole, &Data::GetHoleName);
    Value("d", hole, &Data::GetHolePrimaryDiameter);
    Value("max", hole, &Data::GetHolePrimaryDiameterMaxTolerance);
    Value("min", hole, &Data::GetHolePrimaryDiameterMinTolerance);
    Value("depth", hole, &Data::GetHolePrimaryDepth);
    Value("tip", hole, &Data::GetHoleTipAngleDegrees);
    Value("bottom", hole, &Data::GetHoleBottomExtentType);
    Value("at", hole, &Data::GetHoleCenterPosition);
    Value("along", hole, &Data::GetHolePrimaryDirection);
    if (hole.IsThreaded()) Word("threaded");
    Group("thread", [&](Description& d) { d.AddThread(hole.GetMfgHoleThreadData()); });
    Group("own", [&](Description& d) { d.AddOwn(hole); });
  }

  void AddOwn(const VORNKelMfgSimpleHoleData&) {}

  void AddOwn(const VORNKelMfgTaperHoleData& hole) {
    Value("angle", hole, &VORNKelMfgTaperHoleData::GetHoleTaperAngleDegrees);
  }

  void AddOwn(const VORNKelMfgCounterBoreHoleData& hole) {
    using Data = VORNKelMfgCounterBoreHoleData;
    Value("d", hole, &Data::GetHoleCounterBoreDiameter);
    Value("max", hole, &Data::GetHoleCounterBoreDiameterMaxTolerance);
    Value("min", hole, &Data::GetHoleCounterBoreDiameterMinTolerance);
    Value("depth", hole, &Data::GetHoleCounterBoreDepth);
  }

  void AddOwn(const VORNKelMfgCounterDrillHoleData& hole) {
    using Data = VORNKelMfgCounterDrillHoleData;
    Value("d", hole, &Data::GetHoleCounterDrillDiameter);
    Value("max", hole, &Data::GetHoleCounterDrillDiameterMaxTolerance);
    Value("min", hole, &Data::GetHoleCounterDrillDiameterMinTolerance);
    Value("depth", hole, &Data::GetHoleCounterDrillDepth);
    Value("sink", hole, &Data::GetHoleCounterDrillSinkDiameter);
    Value("angle", hole, &Data::GetHoleCounterDrillTaperAngleDegrees);
  }

  void AddOwn(const VORNKelMfgCounterSinkHoleData& hole) {
    using Data = VORNKelMfgCounterSinkHoleData;
    Value("d", hole, &Data::GetHoleCounterSinkDiameter);
    Value("max", hole, &Data::GetHoleCounterSinkDiameterMaxTolerance);
    Value("min", hole, &Data::GetHoleCounterSinkDiameterMinTolerance);
    Value("angle", hole, &Data::GetHoleCounterSinkTaperAngleDegrees);
  }

  static std::string Place(const VORNKelMfgPatternInstanceIndexData& instance) {
    int i = 0, j = 0;
    return instance.GetInstanceIndex(i, j) ? Tuple(i, j) : "?";
  }

  static std::string Place(const VORNKelMfgPatternInstancePositionData& instance) {
    double xyz[3];
    return instance.GetPosition(xyz) ? Point(xyz) : "?";
  }

  template <class Iter>
  void AddInstances(const std::string& key, Iter instances) {
    std::vector<std::string> texts;
    for (const auto& instance : instances) {
      Description limits(name_);
      limits.AddLimits(instance);
      texts.push_back(Place(instance) + (instance.IsOriginalInstance() ? "*" : "") +
                      (limits.words_.empty() ? "" : "{" + limits.Text() + "}"));
    }
    List(key, Sorted(texts));
  }

  template <class Data>
  void AddIndexed(const Data& pattern) {
    Value("name", pattern, &Data::GetPatternName);
    Value("anchor", pattern, &Data::GetAnchorPoint);
    if (double first[3], second[3]; pattern.GetAlignmentParameters(first, second)) {
      Word("alignment=" + Point(first) + Point(second));
    }
    Value("count", pattern, &Data::GetInstanceCount);
    Value("spacing", pattern, &Data::GetInstanceSpacing);
    if (typename Data::Instance original; pattern.GetOriginalInstanceIndex(original)) {
      Word("original=" + Place(original));
    }
    if (pattern.IsSimplified()) Word("simplified");
    AddInstances("all", pattern.GetInstanceIndexIterator());
    AddInstances("visible", pattern.GetVisibleSimplifiedInstanceIndexIterator());
    AddInstances("off", pattern.GetDeactivatedInstanceIndexIterator());
  }

  void AddUserDefined(const VORNKelMfgPatternUserDefinedData& pattern) {
    using Data = VORNKelMfgPatternUserDefinedData;
    Value("name", pattern, &Data::GetPatternName);
    Value("anchor", pattern, &Data::GetAnchorPoint);
    Value("count", pattern, &Data::GetInstanceCount);
    if (VORNKelMfgPatternInstancePositionData original;
        pattern.GetOriginalInstancePosition(original)) {
      Word("original=" + Place(original));
    }
    AddInstances("all", pattern.GetMfgPatternInstancePositionIterator());
    AddInstances("off", pattern.GetMfgPatternInstancePositionDeactivatedIterator());
  }

  void AddPattern(const VORNKelMfgFeatureData& feature) {
    const auto type = ValueIfSet(feature, &VORNKelMfgFeatureData::HasPattern);
    if (type != VORNKelMfgPatternType::None) Word("pattern=" + Show(type.value()));
    Group("grid", [&](Description& d) { d.AddIndexed(feature.GetRectangularPatternData()); });
    Group("circle", [&](Description& d) {
      if (feature.GetCircularPatternData().IsFixedRotationOrientation()) d.Word("fixed");
      d.AddIndexed(feature.GetCircularPatternData());
    });
    Group("free", [&](Description& d) { d.AddUserDefined(feature.GetUserDefinedPatternData()); });
  }

  const NameOfID& name_;
  std::vector<std::string> words_;
};

}  // namespace

std::string PlainName(const VORNPersistentID& id) {
  if (unsigned number = 0; id.GetPIDUInt(number)) return std::to_string(number);
  VORNString text = "?";
  id.GetPIDString(text);
  return text.str();
}

std::vector<std::string> Describe(const VORNKelMfgDataImpl& store, const NameOfID& name) {
  std::vector<std::string> texts;
  const auto describe = [&](const char* kind, auto items) {
    for (const auto& item : items) {
      Description description(name);
      description.Word(kind);
      description.Add(item);
      texts.push_back(description.Text());
    }
  };
  describe("simple", store.GetMfgFeatureSimpleHoleDataIterator());
  describe("taper", store.GetMfgFeatureTaperHoleDataIterator());
  describe("bore", store.GetMfgFeatureCounterBoreHoleDataIterator());
  describe("sink", store.GetMfgFeatureCounterSinkHoleDataIterator());
  describe("drill", store.GetMfgFeatureCounterDrillHoleDataIterator());
  describe("internal", store.GetMfgFeatureInternalThreadDataIterator());
  describe("external", store.GetMfgFeatureExternalThreadDataIterator());
  describe("unclassified", store.GetMfgFeatureUnclassifiedDataIterator());
  describe("result", store.GetMfgTechnologicalResultDataIterator());
  return texts;
}

}  // namespace vornkel::test
