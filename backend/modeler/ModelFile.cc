#include "backend/modeler/ModelFile.h"

#include <VORNBase/Exception.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::modeler {
namespace {

template <class T>
void Write(VORNIPCOutStream& out, const std::deque<T>& list);
template <class T>
void Read(VORNIPCInStream& in, std::deque<T>& list);

void Write(VORNIPCOutStream& out, const Entity& entity) { out << entity.tag << entity.name; }

void Read(VORNIPCInStream& in, Entity& entity) { in >> entity.tag >> entity.name; }

void Write(VORNIPCOutStream& out, const Face& face) {
  Write(out, static_cast<const Entity&>(face));
  (out << static_cast<int>(face.facets.points.size())).WriteBlock(face.facets.points);
  (out << static_cast<int>(face.facets.triangles.size())).WriteBlock(face.facets.triangles);
}

void Read(VORNIPCInStream& in, Face& face) {
  Read(in, static_cast<Entity&>(face));
  in.ReadBlock(in.ReadCount(), face.facets.points);
  in.ReadBlock(in.ReadCount(), face.facets.triangles);
}

void Write(VORNIPCOutStream& out, const Body& body) {
  Write(out, static_cast<const Entity&>(body));
  Write(out, body.faces);
  Write(out, body.edges);
  Write(out, body.vertices);
}

void Read(VORNIPCInStream& in, Body& body) {
  Read(in, static_cast<Entity&>(body));
  Read(in, body.faces);
  Read(in, body.edges);
  Read(in, body.vertices);
}

template <class T>
void Write(VORNIPCOutStream& out, const std::deque<T>& list) {
  out << static_cast<int>(list.size());
  for (const T& item : list) Write(out, item);
}

template <class T>
void Read(VORNIPCInStream& in, std::deque<T>& list) {
  for (int count = in.ReadCount(); count > 0; --count) Read(in, list.emplace_back());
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

VORNUseCountedHolder<Model> ReadModel(const VORNFilePath& path) {
  const std::optional<std::string> bytes = path.ReadFile();
  if (!bytes) return nullptr;
  try {
    VORNIPCInStream in(std::as_bytes(std::span(*bytes)));
    auto model = VORNMakeHolder<Model>();
    int kernel = 0, unit = 0;
    in >> kernel >> unit >> model->last_tag;
    model->kernel = static_cast<VORNSystemType>(kernel);
    model->unit = static_cast<VORNUnit>(unit);
    Read(in, model->bodies);
    Read(in, model->construction_geometry);
    return model;
  } catch (const VORNException&) {
    return nullptr;
  }
}

}  // namespace vornkel::modeler
