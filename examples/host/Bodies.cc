// A part's bodies. They belong to the modeler: the library only carries them, in a B-rep container,
// and names their entities by persistent IDs.

#include <iostream>

#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKelModeler/Model.h>

#include "Topics.h"

namespace example {

void PrintBodies(const VORNKelPartImportResult& part) {
  using vornkel::modeler::Model;
  const VORNKelEntityDataImpl& entity_data = *part.GetEntityDataImpl();
  const Model* model = Model::From(entity_data.GetImportedBrepContainer());
  if (!model) return;

  for (const vornkel::modeler::Body& body : model->bodies) {
    const VORNPersistentID id = model->GetPersistentID(body);

    // The entity data holds what the source said about an entity; the mapping, which one it was.
    VORNString name = "without a name";
    if (const auto* inspector = entity_data.GetTopologicalEntityInspector(id)) {
      inspector->GetName(name);
    }
    VORNPersistentID source;
    VORNString source_id;
    if (part.GetMappingDataImpl()->FindOriginalId(id, source)) source.GetPIDString(source_id);

    std::cout << "  Body " << Escaped(name) << ", from \"" << Escaped(source_id)
              << "\": " << body.faces.size() << " faces, " << body.edges.size() << " edges\n";
  }
}

}  // namespace example
