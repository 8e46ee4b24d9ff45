// The file of bodies that a child leaves for its parent.

#include "backend/modeler/ModelFile.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto model = vornkel::modeler::ReadModel(vornkel::fuzz::BytesOf(data, size));
  if (!model) return 0;
  // An accepted model keeps the promises of its type: every triangle lies on its face's points.
  for (const vornkel::modeler::Body& body : model->bodies) {
    for (const vornkel::modeler::Face& face : body.faces) {
      for (const int index : face.facets.triangles) {
        if (index < 0 || static_cast<std::size_t>(index) * 3 >= face.facets.points.size()) {
          __builtin_trap();
        }
      }
    }
  }
  return 0;
}
