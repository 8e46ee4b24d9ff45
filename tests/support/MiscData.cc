#include "tests/support/MiscData.h"

#include <sstream>

namespace vornkel::test {
namespace {

/// Appends a line of the words, leaving out the empty ones.
template <class... Words>
void AddLine(Lines& lines, const Words&... words) {
  std::string line;
  const auto add = [&](const auto& word) {
    std::ostringstream text;
    text << word;
    if (!text.str().empty()) line += (line.empty() ? "" : " ") + text.str();
  };
  (add(words), ...);
  lines.push_back(line);
}

std::string List(const Lines& elements) {
  std::string text;
  for (const std::string& element : elements) text += (text.empty() ? "" : " ") + element;
  return "[" + text + "]";
}

std::string Text(const VORNPersistentID& id) {
  if (unsigned number = 0; id.GetPIDUInt(number)) return "#" + std::to_string(number);
  VORNString text;
  id.GetPIDString(text);
  return text.str();
}

std::string Text(const double (&v)[3]) {
  return VORNStringFormat("(%g %g %g)", v[0], v[1], v[2]).str();
}

std::string Text(VORNKelEntityPIDIter entities) {
  Lines ids;
  for (const VORNPersistentID& id : entities) ids.push_back(Text(id));
  return List(ids);
}

/// What `at` gives from index 0 on, up to the first empty ID.
template <class At>
std::string TextOfEach(At at) {
  Lines ids;
  for (int i = 0; at(i).IsValid(); ++i) ids.push_back(Text(at(i)));
  return List(ids);
}

const char* Flag(bool set, const char* word) { return set ? word : ""; }

void Add(Lines& lines, const VORNKelMiscWCSData& wcs) {
  double origin[3], x[3], y[3], z[3];
  unsigned r = 0, g = 0, b = 0, a = 0;
  VORNString identifier, name;
  bool show = false;
  int layer = 0;
  const bool has_axes = wcs.GetAxis(origin, x, y, z);
  const bool has_color = wcs.GetColor(r, g, b, a);
  wcs.GetAttributes(identifier, name, show, layer);
  AddLine(lines, "wcs", identifier, name, Text(origin), has_axes ? Text(x) + Text(y) + Text(z) : "",
          has_color ? VORNStringFormat("rgba %u %u %u %u", r, g, b, a) : "", "layer", layer,
          Flag(wcs.GetActiveState(), "active"), Flag(!show, "hidden"));
}

void Add(Lines& lines, const VORNKelMiscLayerData& layer) {
  VORNString name;
  unsigned short r = 0, g = 0, b = 0, a = 0;
  layer.GetName(name);
  const bool has_color = layer.GetRGBColor(r, g, b);
  const bool has_alpha = layer.GetAlpha(a);
  AddLine(lines, "layer", layer.GetID(), name,
          has_color ? VORNStringFormat("rgb %d %d %d", r, g, b) : "",
          has_alpha ? VORNStringFormat("alpha %d", a) : "", Flag(layer.IsCurrent(), "current"),
          Text(layer.GetEntityIter()));
}

void Add(Lines& lines, const VORNKelMiscLayerFilterData& filter) {
  VORNString name;
  VORKelMiscLayerFilterType type{};
  bool current = false;
  filter.GetAttributes(name, type, current);
  Lines ids;
  for (int i = 0, id = 0; i < filter.GetLayerCount(); ++i) {
    filter.GetLayerIndex(i, id);
    ids.push_back(std::to_string(id));
  }
  AddLine(lines, "filter", name, VORNKelMiscTypesUtil::AsString(type), Flag(current, "current"),
          List(ids));
}

void Add(Lines& lines, const VORNKelMiscSelectionSetData& set) {
  VORNString name;
  bool state = false;
  set.GetAttributes(name, state);
  AddLine(lines, "selection", name, Flag(state, "active"),
          TextOfEach([&](int i) { return set.GetSelectedEntity(i); }));
}

void Add(Lines& lines, const VORNKelMiscGroupData& group) {
  AddLine(lines, "group", TextOfEach([&](int i) { return group.GetGroupedEntity(i); }));
}

void Add(Lines& lines, const VORNKelMiscUserPropertiesData& list) {
  AddLine(lines, "properties", list.GetName(), List(Describe(list.GetPropertyIterator())));
}

void Add(Lines& lines, const VORNKelMiscNoteParametersData& note) {
  AddLine(lines, "note", note.GetName(), List(Describe(note.GetParameterIterator())));
}

void Add(Lines& lines, const VORNKelMiscMaterialData& material) {
  VORNString name;
  material.GetMaterialName(name);
  Lines quantities;  // Each as "<index of the property>:<number><unit>".
  for (int i = 0; const auto& quantity : material.GetQuantities()) {
    if (quantity) {
      quantities.push_back(
          VORNStringFormat("%d:%g%s", i, quantity->first, quantity->second.c_str()).str());
    }
    ++i;
  }
  const auto links = [&](auto getter) {
    return TextOfEach([&](int i) {
      VORNPersistentID id;
      (material.*getter)(i, id);
      return id;
    });
  };
  AddLine(lines, "material", name, Flag(material.IsPartLevelMaterial(), "of the part"),
          List(quantities), links(&VORNKelMiscMaterialData::GetLinkedElementPID), "from",
          links(&VORNKelMiscMaterialData::GetLinkedElementSourceID));
}

void Add(Lines& lines, const VORNKelMiscSymmetryData& symmetry) {
  double m[3][3], translation[3];
  const bool has_transform = symmetry.GetTransform(m, translation).IsSuccess();
  AddLine(lines, "symmetry", Text(symmetry.GetLinkedElementPID()), "mode",
          static_cast<int>(symmetry.GetTransformMode()),
          has_transform ? Text(m[0]) + Text(m[1]) + Text(m[2]) + " " + Text(translation) : "");
}

void Add(Lines& lines, const VORNKelMiscDisplaySetData& set) {
  VORNString name;
  set.GetName(name);
  AddLine(lines, "display", name, Flag(set.IsActive(), "active"), Text(set.GetEntityIter()));
}

}  // namespace

Lines Describe(VORNKelMiscPropertyDataIter properties) {
  Lines lines;
  for (const VORNKelMiscPropertyData& property : properties) {
    AddLine(lines, property.GetName() + "=" + property.GetValue() + ":" +
                       VORNKelMiscTypesUtil::AsString(property.GetType()));
  }
  return lines;
}

Lines Describe(const VORNKelMiscDataImpl& store) {
  Lines lines;
  const auto add_all = [&](auto items) {
    for (const auto& item : items) Add(lines, item);
  };
  add_all(store.GetWCSIterator());
  add_all(store.GetLayerIterator());
  add_all(store.GetLayerFilterIterator());
  add_all(store.GetSelectionSetIterator());
  add_all(store.GetGroupIterator());
  add_all(store.GetUserPropertiesIterator());
  add_all(store.GetNoteParametersIterator());
  add_all(store.GetMaterialsIterator());
  add_all(store.GetSymmetryDataIterator());
  add_all(store.GetDisplaySetsIterator());
  return lines;
}

}  // namespace vornkel::test
