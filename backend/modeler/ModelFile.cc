#include "backend/modeler/ModelFile.h"

#include <algorithm>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::modeler {
namespace {

// The fewest bytes that each kind takes in the file: a tag and the size of a name, and for a face
// the counts of its points and triangles; a body adds the counts of its three lists.
constexpr std::size_t kEntityBytes = sizeof(unsigned) + sizeof(unsigned);
constexpr std::size_t kFaceBytes = kEntityBytes + 2 * sizeof(int);
constexpr std::size_t kBodyBytes = kEntityBytes + 3 * sizeof(int);

constexpr VORNSystemType kKernels[] = {VORNSystemType::None, VORNSystemType::Ordo,
                                       VORNSystemType::QMX, VORNSystemType::Parasolid};
constexpr VORNUnit kUnits[] = {VORNUnit::Unknown,    VORNUnit::Micrometer, VORNUnit::Millimeter,
                               VORNUnit::Centimeter, VORNUnit::Decimeter,  VORNUnit::Meter,
                               VORNUnit::Inch,       VORNUnit::Foot,       VORNUnit::Kilometer};

template <class Enum, std::size_t N>
Enum ReadOneOf(VORNIPCInStream& in, const Enum (&values)[N], const char* what) {
  int value = 0;
  in >> value;
  const auto* found = std::find(std::begin(values), std::end(values), static_cast<Enum>(value));
  if (found == std::end(values))
    VORNIPCInStream::Refuse(VORNString("The file names no such ") + what);
  return *found;
}

/// Reads the file, and collects the tags, whose uniqueness is checked once all are known.
class Reader {
 public:
  explicit Reader(VORNIPCInStream& in) : in_(in) {}

  void Read(Model& model) {
    model.kernel = ReadOneOf(in_, kKernels, "kernel.");
    model.unit = ReadOneOf(in_, kUnits, "unit.");
    in_ >> model.last_tag;
    Read(model.bodies, kBodyBytes);
    Read(model.construction_geometry, kEntityBytes);
    CheckTags(model.last_tag);
  }

 private:
  void Read(Entity& entity) {
    in_ >> entity.tag >> entity.name;
    tags_.push_back(entity.tag);
  }

  void Read(Face& face) {
    Read(static_cast<Entity&>(face));
    VORNFacets& facets = face.facets;
    in_.ReadBlock(in_.ReadCount(sizeof(float)), facets.points);
    in_.ReadBlock(in_.ReadCount(sizeof(int)), facets.triangles);
    if (facets.points.size() % 3 != 0 || facets.triangles.size() % 3 != 0) {
      VORNIPCInStream::Refuse("A face has a part of a point or of a triangle.");
    }
    const auto point_count = static_cast<long long>(facets.points.size() / 3);
    for (const int index : facets.triangles) {
      if (index < 0 || index >= point_count) {
        VORNIPCInStream::Refuse("A triangle names a point that its face does not have.");
      }
    }
  }

  void Read(Body& body) {
    Read(static_cast<Entity&>(body));
    Read(body.faces, kFaceBytes);
    Read(body.edges, kEntityBytes);
    Read(body.vertices, kEntityBytes);
  }

  template <class T>
  void Read(std::deque<T>& list, std::size_t min_size) {
    for (int count = in_.ReadCount(min_size); count > 0; --count) Read(list.emplace_back());
  }

  /// Each entity has a tag of its own, given out by counting up to the model's last.
  void CheckTags(unsigned last_tag) {
    std::sort(tags_.begin(), tags_.end());
    const bool counted = tags_.empty() || (tags_.front() > 0 && tags_.back() <= last_tag);
    if (!counted || std::adjacent_find(tags_.begin(), tags_.end()) != tags_.end()) {
      VORNIPCInStream::Refuse("The tags of the entities are not those that a model gives out.");
    }
  }

  VORNIPCInStream& in_;
  std::vector<unsigned> tags_;
};

template <class T>
void Write(VORNIPCOutStream& out, const std::deque<T>& list);

void Write(VORNIPCOutStream& out, const Entity& entity) { out << entity.tag << entity.name; }

void Write(VORNIPCOutStream& out, const Face& face) {
  Write(out, static_cast<const Entity&>(face));
  (out << static_cast<int>(face.facets.points.size())).WriteBlock(face.facets.points);
  (out << static_cast<int>(face.facets.triangles.size())).WriteBlock(face.facets.triangles);
}

void Write(VORNIPCOutStream& out, const Body& body) {
  Write(out, static_cast<const Entity&>(body));
  Write(out, body.faces);
  Write(out, body.edges);
  Write(out, body.vertices);
}

template <class T>
void Write(VORNIPCOutStream& out, const std::deque<T>& list) {
  out << static_cast<int>(list.size());
  for (const T& item : list) Write(out, item);
}

}  // namespace

bool WriteModel(const Model& model, const VORNFilePath& path) {
  VORNIPCOutStream out;
  out << static_cast<int>(model.kernel) << static_cast<int>(model.unit) << model.last_tag;
  Write(out, model.bodies);
  Write(out, model.construction_geometry);
  const std::span<const std::byte> bytes = out.GetBytes();
  return path.WriteFile("w", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

VORNUseCountedHolder<Model> ReadModel(std::span<const std::byte> bytes) {
  try {
    VORNIPCInStream in(bytes);
    auto model = VORNMakeHolder<Model>();
    Reader(in).Read(*model);
    if (in.GetBytesLeft() != 0) return nullptr;
    return model;
  } catch (const VORNException&) {
    return nullptr;
  }
}

VORNUseCountedHolder<Model> ReadModel(const VORNFilePath& path) {
  const std::optional<std::string> bytes = path.ReadFile();
  return bytes ? ReadModel(std::as_bytes(std::span(*bytes))) : nullptr;
}

}  // namespace vornkel::modeler
