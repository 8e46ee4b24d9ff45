#include "backend/format/AssemblyTree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/HashIndex.h>
#include <VORNBase/Messages.h>

#include "backend/format/TextMap.h"

namespace vornkel::format {
namespace {

constexpr std::array<double, 9> kNoRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

CompactPlacement::CompactPlacement(const Placement& placement) {
  std::ranges::copy(placement.end() - 3, placement.end(), translation_.begin());
  if (!IsNoRotation(placement.data())) {
    auto rotation = std::make_unique<std::array<double, 9>>();
    std::ranges::copy(placement.begin(), placement.end() - 3, rotation->begin());
    rotation_ = std::move(rotation);
  }
}

void CompactPlacement::CopyTo(double* values) const {
  // Copies of a known size, which the compiler writes out in place of calls.
  std::memcpy(values, (rotation_ ? *rotation_ : kNoRotation).data(), sizeof kNoRotation);
  std::memcpy(values + kNoRotation.size(), translation_.data(), sizeof translation_);
}

namespace {

using Types = VORNAssemblyExporter;

constexpr char kPartEntityType[] = "PartEntity";

/// The position of the first of `count` ids that repeats one before it, or `count` when none does;
/// `id_at` answers the id at a position. One index of all the ids would be probed at random, and
/// miss the caches on nearly every probe once it outgrows them. So the ids are first sorted by the
/// high bits of their hashes into groups of a few thousand, each in the order of the ids, and then
/// each group is indexed alone, in room that stays in the cache: an id can only repeat one of its
/// own group, and the first repeat of a group is the earliest there. Ids are read again only
/// where two hashes match.
template <class IdAt>
std::size_t FirstRepeated(std::size_t count, const IdAt& id_at) {
  // An id in the index, and the hash that placed it.
  struct Key {
    std::uint32_t hash;
    int position;
    const IdAt* id_at;

    bool operator==(const Key& other) const {
      return (*id_at)(position) == (*other.id_at)(other.position);
    }
  };
  struct HashOfKey {
    std::uint32_t operator()(const Key& key) const { return key.hash; }
  };

  constexpr std::size_t kGroupSize = 4096;
  int bits = 0;
  while (bits < 16 && (count >> bits) > kGroupSize) ++bits;
  const auto group_of = [bits](std::uint32_t hash) {
    return bits == 0 ? 0 : static_cast<std::size_t>(hash >> (32 - bits));
  };

  std::vector<std::uint32_t> hashes(count);
  std::vector<std::size_t> starts(std::size_t{1} << bits);
  for (std::size_t i = 0; i < count; ++i) {
    hashes[i] = static_cast<std::uint32_t>(std::hash<std::string_view>()(id_at(i)));
    ++starts[group_of(hashes[i])];
  }
  std::size_t largest = 0;
  for (std::size_t group = 0, end = 0; group < starts.size(); ++group) {
    largest = std::max(largest, starts[group]);
    starts[group] = end += starts[group];
  }
  // Filled from the back of each group, so that each is in the order of the ids, and each group
  // starts where the one before it ends.
  std::vector<std::pair<std::uint32_t, int>> grouped(count);  // Hashes and positions.
  for (std::size_t i = count; i-- > 0;) {
    grouped[--starts[group_of(hashes[i])]] = {hashes[i], static_cast<int>(i)};
  }

  const auto key_at = [&](int position) { return Key{0, position, &id_at}; };
  vorn::HashIndex<Key, HashOfKey> seen;
  seen.Reserve(static_cast<int>(largest));
  std::size_t repeated = count;
  for (std::size_t group = 0; group < starts.size(); ++group) {
    const std::size_t end = group + 1 < starts.size() ? starts[group + 1] : count;
    seen.Clear();
    for (std::size_t g = starts[group]; g < end; ++g) {
      const Key key{grouped[g].first, grouped[g].second, &id_at};
      if (seen.Find(key, key_at) != vorn::kNoPosition) {
        repeated = std::min(repeated, static_cast<std::size_t>(key.position));
        break;
      }
      seen.Add(key, key.position);
    }
  }
  return repeated;
}

class TreeReader {
 public:
  TreeReader(const Source& source, VORNRepresentation& representation)
      : source_(source), representation_(representation) {}

  AssemblyTree Read() {
    AddTopProduct();
    // A queue, not recursion: a chain of files may be of any length.
    for (bool top = true; !unread_files_.empty(); top = false) {
      const Assembly file = std::move(unread_files_.front());
      unread_files_.pop_front();
      ReadFile(file, top);
    }
    // Paths lead through other files, so they wait until all are read.
    for (const Assembly& assembly : with_occurrences_) ReadOccurrences(assembly);
    for (const Assembly& assembly : with_part_entities_) ReadPartEntities(assembly);
    return std::move(tree_);
  }

 private:
  struct Assembly {
    Definition* definition;
    Model model;
  };
  // A file's definitions in the order that it lists them, found by their ids there. Files list
  // the definitions in the order that their instances place them, so an instance's definition is
  // most often the one after the last that was found, and is then had without a probe of a table;
  // the table is made only for the first instance that is found otherwise.
  struct DefinitionsById {
    // The ids as the file spells them, none twice; reserved for the whole list before any is
    // added, so that the views that index them never move.
    std::vector<std::pair<VORNString, const Definition*>> in_order;
    TextMap<std::size_t, std::string_view> positions;  // In `in_order`, once made.

    /// Null when no definition has the id; `next` is where to look first, and then past the find.
    const Definition* Find(std::string_view id, std::size_t& next) {
      if (next < in_order.size() && in_order[next].first.str() == id) {
        return in_order[next++].second;
      }
      if (positions.Size() < in_order.size()) {
        positions.Reserve(in_order.size());  // Nothing below allocates.
        for (std::size_t i = 0; i < in_order.size(); ++i) {
          positions.Emplace(in_order[i].first.str(), i);
        }
      }
      const std::size_t* position = positions.Find(id);
      if (!position) return nullptr;
      next = *position + 1;
      return in_order[*position].second;
    }
  };
  // Positions in an assembly's instances; the ids are views of the instances' own, which never
  // move.
  using InstancesById = TextMap<std::size_t, std::string_view>;
  // Canonical path, configuration, and whether it is named as an assembly.
  using FileKey = std::tuple<VORNString, VORNString, bool>;

  template <class T>
  T& Make(const char* type) {
    return source_.entities.AddUnlisted<T>(type, &representation_);
  }

  static void Describe(Definition& definition, Json object) {
    definition.attributes.Read(object);
    if (const Json up = object["up"]) definition.orientation = up.Enum(kOrientations);
  }

  void AddTopProduct() {
    const Model& model = source_.model;
    auto& product = Make<Definition>(Types::VORNAssemblyTypeComponentDefinition);
    product.is_assembly = true;
    product.file = model.Path();
    product.attributes.name = model.Path().GetNameWithoutLastExtension();
    Describe(product, model.Object());
    product.id = model.Object()["id"].Get(product.attributes.name);
    by_file_[{model.Path().GetCanonical().GetPath(), "", true}] = &product;
    unread_files_.push_back({&product, model});

    auto& root = Make<Instance>(Types::VORNAssemblyTypeComponentInstance);
    root.id = product.id;
    root.attributes.name = product.attributes.name;
    root.definition = &product;
    root.configuration = model.ConfigurationName();
    tree_.root = &root;
  }

  void ReadFile(const Assembly& file, bool top) {
    std::vector<Assembly> assemblies = {file};
    DefinitionsById& definitions = ReadDefinitions(file.model, assemblies);
    for (const Assembly& assembly : assemblies) {
      ReadInstances(assembly, definitions);
      if (assembly.model["occurrences"]) with_occurrences_.push_back(assembly);
      // Only the top file's own data is read, and that is what refers to part entities.
      if (top && assembly.model["partEntities"]) with_part_entities_.push_back(assembly);
    }
  }

  // A list is read once, in however many configurations its file is placed.
  DefinitionsById& ReadDefinitions(const Model& file, std::vector<Assembly>& inlined) {
    const VORNString owner = file.Replaces("definitions") ? file.ConfigurationName() : VORNString();
    const auto [entry, is_new] = lists_.try_emplace({file.Path().GetCanonical().GetPath(), owner});
    DefinitionsById& definitions = entry->second;
    if (!is_new) return definitions;

    const std::vector<Json> list = file["definitions"].Elements();
    definitions.in_order.reserve(list.size());
    // The top file's list is read first, when no PID has been given: as its ids are checked to be
    // unique, each of its definitions keeps its id as its PID, and the PIDs are indexed only when
    // another file's list comes, which most assemblies of many parts never have.
    is_first_list_ = lists_.size() == 1;
    if (is_first_list_) {
      first_pids_.reserve(list.size());
    } else {
      pids_.Reserve(pids_.Size() + first_pids_.size() + list.size());
      for (const VORNString* pid : std::exchange(first_pids_, {})) pids_.Emplace(pid->str(), true);
    }
    // Repeated ids are looked for once the list is read, as CheckInstanceIds does; a fault met on
    // the way yields to a repeat before it, which a reading in order would have met first.
    try {
      for (Json json : list) {
        const Definition& definition = ReadDefinition(json, file, inlined);
        definitions.in_order.emplace_back(ReadId(json["id"]), &definition);
      }
    } catch (...) {
      CheckDefinitionIds(list, definitions);
      throw;
    }
    CheckDefinitionIds(list, definitions);
    return definitions;
  }

  // Fails at the first definition read so far that repeats the id of one before it.
  static void CheckDefinitionIds(const std::vector<Json>& list,
                                 const DefinitionsById& definitions) {
    const std::size_t count = definitions.in_order.size();
    const std::size_t repeated =
        FirstRepeated(count, [&](std::size_t i) { return definitions.in_order[i].first.str(); });
    if (repeated != count) FailUsedTwice(list[repeated]["id"]);
  }

  const Definition& ReadDefinition(Json json, const Model& file, std::vector<Assembly>& inlined) {
    const bool is_assembly = static_cast<bool>(json["assembly"]);
    if (is_assembly == static_cast<bool>(json["part"])) {
      json.Fail("a definition has either a \"part\" or an \"assembly\"");
    }
    const Json contents = json[is_assembly ? "assembly" : "part"];
    const auto configuration = json["configuration"].Get(VORNString());

    VORNFilePath path = file.Path();
    Definition** shared = nullptr;
    if (contents.IsString()) {
      path = Resolve(file.Path(), ReadId(contents));
      shared = &by_file_[{path.GetPath(), configuration, is_assembly}];
      if (*shared) return **shared;
    }

    auto& definition = Make<Definition>(Types::VORNAssemblyTypeComponentDefinition);
    definition.attributes.name = ReadId(json["id"]);
    definition.id = definition.attributes.name;
    if (is_first_list_) {
      first_pids_.push_back(&definition.id);
    } else if (!pids_.Emplace(definition.id.str(), true).second) {
      definition.id = OtherPid(definition.id, file.Path());
      pids_.Emplace(definition.id.str(), true);
    }
    definition.is_assembly = is_assembly;
    definition.file = path;
    definition.configuration = configuration;
    if (shared) {
      *shared = &definition;
      definition.saved_path = ReadId(contents);
    } else {
      definition.inline_model = file.Inline(contents);
    }
    if (const std::optional<Model> model = OpenModel(definition)) {
      Describe(definition, model->Object());
      if (is_assembly && shared) unread_files_.push_back({&definition, *model});
      if (is_assembly && !shared) inlined.push_back({&definition, *model});
    }
    Describe(definition, json);
    return definition;
  }

  static VORNFilePath Resolve(const VORNFilePath& referrer, const VORNString& saved_path) {
    const VORNFilePath path(saved_path);
    return (path.IsAbsolute() ? path : referrer.GetDirectory() + saved_path).GetCanonical();
  }

  // Nothing for a part in a file of its own, and for a sub-assembly whose file is missing.
  std::optional<Model> OpenModel(const Definition& definition) {
    std::optional<Model> model = definition.inline_model;
    if (!model && definition.is_assembly) {
      if (definition.file.DoesFileExist()) {
        model = OpenOnce(definition.file);
      } else {
        missing_.insert(&definition);
      }
    }
    if (model && !definition.configuration.empty()) {
      model->SelectConfiguration(definition.configuration);
    }
    return model;
  }

  const Model& OpenOnce(const VORNFilePath& path) {
    const auto known = opened_.find(path.GetPath());
    if (known != opened_.end()) return known->second;
    return opened_.emplace(path.GetPath(), Model::Open(path)).first->second;
  }

  // A process that opens a definition's file as the top one finds the definition by its PID. The
  // first to have an id keeps it, as it does there; any other gets this PID, which is not found
  // there, rather than one that finds another part. The caller keeps the PID among those given.
  VORNString OtherPid(VORNString id, const VORNFilePath& file) const {
    id += "@" + file.GetCanonical().GetPath();
    while (pids_.Find(id.str())) id += "+" + VORNStringFromULong(pids_.Size());
    return id;
  }

  void ReadInstances(const Assembly& assembly, DefinitionsById& definitions) {
    const Json list = assembly.model["instances"].Required();
    const std::size_t first = assembly.definition->instances.size();
    std::size_t next_definition = 0;
    for (Json json : list.Elements()) {
      auto& instance = Make<Instance>(Types::VORNAssemblyTypeComponentInstance);
      instance.id = instance.attributes.name = ReadId(json["id"]);
      instance.attributes.Read(json);
      if (const auto placement = ReadPlacement(json, assembly.model)) {
        instance.placement = CompactPlacement(*placement);
      }

      const Json id = json["definition"];
      instance.definition = definitions.Find(ReadId(id).str(), next_definition);
      if (!instance.definition) id.Fail("no definition has the id \"" + ReadId(id) + "\"");
      instance.configuration = json["configuration"].Get(instance.definition->configuration);
      assembly.definition->instances.push_back(&instance);
    }
    CheckInstanceIds(list, *assembly.definition, first);
  }

  // The first instance that repeats an id, as a reading in order meets it.
  static void CheckInstanceIds(Json list, const Definition& assembly, std::size_t first) {
    const std::size_t repeated =
        FirstRepeated(assembly.instances.size() - first,
                      [&](std::size_t i) { return assembly.instances[first + i]->id.str(); });
    if (repeated != assembly.instances.size() - first) {
      FailUsedTwice(list.Elements()[repeated]["id"]);
    }
  }

  // Paths are rare, so an assembly's instances are found by id only once one leads through it.
  // The first instance of each id counts.
  const InstancesById& InstancesOf(const Definition& assembly) {
    auto [entry, is_new] = instances_by_id_.try_emplace(&assembly);
    if (is_new) {
      try {
        entry->second.Reserve(assembly.instances.size());
        for (std::size_t i = 0; i < assembly.instances.size(); ++i) {
          entry->second.Emplace(assembly.instances[i]->id.str(), i);
        }
      } catch (...) {
        instances_by_id_.erase(entry);
        throw;
      }
    }
    return entry->second;
  }

  std::optional<Placement> ReadPlacement(Json json, const Model& model) const {
    const auto rotation = json["rotation"].Optional<std::array<double, 9>>();
    const auto translation = json["translation"].Optional<std::array<double, 3>>();
    if (!rotation && !translation) return std::nullopt;

    Placement placement = kIdentity;
    if (rotation) std::ranges::copy(*rotation, placement.begin());
    if (translation) {
      const double factor = VORNUnitValue::GetScalingFactor(model.Unit(), source_.model.Unit());
      std::ranges::transform(*translation, placement.end() - translation->size(),
                             [factor](double length) { return length * factor; });
    }
    return placement;
  }

  void ReadOccurrences(const Assembly& assembly) {
    for (Json json : assembly.model["occurrences"].Elements()) {
      Path& path = ReadPath(json["path"], *assembly.definition);
      path.attributes.Read(json);
      path.placement = ReadPlacement(json, assembly.model);
      if (path.instances.size() == json["path"].Elements().size()) {
        tree_.occurrences.push_back(&path);
      } else {
        VORNWarningEvent::Fire("An occurrence inside the missing file " +
                               path.instances.back()->definition->file.GetPath() + " is left out.");
      }
    }
  }

  void ReadPartEntities(const Assembly& assembly) {
    const std::vector<Json> list = assembly.model["partEntities"].Elements();
    source_.entities.Reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Where an entity some way ahead will be listed is fetched while this one is read.
      if (i + vorn::kPrefetchAhead < list.size()) {
        source_.entities.Prefetch(list[i + vorn::kPrefetchAhead]);
      }
      const Json json = list[i];
      json["id"].Required();
      auto& part_entity = source_.entities.Add<PartEntity>(
          json, Types::VORNAssemblyTypePartEntityWithComponentDefinitionPath, &representation_);
      part_entity.path = &ReadPath(json["path"], *assembly.definition);
      auto& entity = Make<Entity>(kPartEntityType);
      entity.id = ReadId(json["entity"]);
      part_entity.entity = &entity;
      tree_.part_entities.push_back(&part_entity);
    }
  }

  // The path stops short at a sub-assembly whose file is missing.
  Path& ReadPath(Json ids, const Definition& owner) {
    auto& path = Make<Path>(Types::VORNAssemblyTypeComponentDefinitionPath);
    path.owner = &owner;
    const Definition* parent = &owner;
    std::size_t depth = 0;
    for (Json id : ids.Required().Elements()) {
      if (missing_.contains(parent)) break;
      const VORNString key = ReadId(id);
      const Instance* instance = FindInstance(*parent, key.str(), depth++);
      if (!instance) id.Fail("\"" + parent->attributes.name + "\" has no instance \"" + key + "\"");
      path.instances.push_back(instance);
      parent = instance->definition;
    }
    if (path.instances.empty()) ids.Fail("a path cannot be empty");
    return path;
  }

  // Paths are most often listed in the order of the instances that they lead through: at each
  // depth, the instance after the one that the last path found there is tried first, which reads
  // the instances in order and makes no index at all while it holds. An assembly's instance ids
  // are unique, as read, so the one that matches is the one that the index would find.
  const Instance* FindInstance(const Definition& parent, std::string_view id, std::size_t depth) {
    if (depth == next_at_depth_.size()) next_at_depth_.push_back(0);
    std::size_t& next = next_at_depth_[depth];
    if (next < parent.instances.size() && parent.instances[next]->id.str() == id) {
      return parent.instances[next++];
    }
    const std::size_t* position = InstancesOf(parent).Find(id);
    if (!position) return nullptr;
    next = *position + 1;
    return parent.instances[*position];
  }

  [[noreturn]] static void FailUsedTwice(Json id) {
    id.Fail("\"" + ReadId(id) + "\" is used twice");
  }

  const Source& source_;
  VORNRepresentation& representation_;
  AssemblyTree tree_;

  std::deque<Assembly> unread_files_;
  std::vector<Assembly> with_occurrences_;
  std::vector<Assembly> with_part_entities_;

  std::unordered_map<VORNString, Model> opened_;
  std::map<FileKey, Definition*> by_file_;
  // By canonical path and, for a configuration's own list, its name.
  std::map<std::pair<VORNString, VORNString>, DefinitionsById> lists_;
  TextMap<bool, std::string_view> pids_;  // The ids of the definitions, which never move.
  bool is_first_list_ = false;
  std::vector<const VORNString*> first_pids_;  // Not yet in pids_.
  std::unordered_set<const Definition*> missing_;
  std::unordered_map<const Definition*, InstancesById> instances_by_id_;
  std::vector<std::size_t> next_at_depth_;  // Where FindInstance looks first, at each depth.
};

}  // namespace

AssemblyTree ReadAssemblyTree(const Source& source, VORNRepresentation& representation) {
  return TreeReader(source, representation).Read();
}

}  // namespace vornkel::format
