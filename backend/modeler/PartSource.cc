// A part of the modeler as the source of a conversion.

#include "backend/modeler/PartSource.h"

#include <string_view>

#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/VizData.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/DocumentFactory.h>
#include <VORNVeltrax/DocumentImpl.h>

namespace vornkel::modeler {
namespace {

// Turns an identifier back into the entity it points at. T must be the type the identifier was
// made for, since a static_cast does not check it.
template <class T>
const T& As(const VORNIdentifier& identifier) {
  // The pointer is first read as `Entity`, the type that `At` stored it as, and only then taken
  // down to T.
  return static_cast<const T&>(*static_cast<const Entity*>(identifier.GetEntity()));
}

// Presents a model's bodies to a converter, which walks from each body to its faces, edges and
// vertices by count and index. The identifiers point straight at the entities in the model's
// deques, so the exporter holds a reference to the model for as long as it lives.
class BodiesExporter final : public VORNBRepExporter {
 public:
  BodiesExporter(VORNDocument& document, const Model& model)
      : VORNBRepExporter(document), model_(&model) {}

  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override {
    attributes = &names_;
    return VORNResult::Success;
  }

  VORNResult GetNumberOfBodies(int& count) override { return Count(model_->bodies, count); }
  VORNResult GetBodyAt(int index, VORNIdentifier& body) override {
    return At(model_->bodies, index, VORNBRepTypeBody, body);
  }
  VORNResult GetNumberOfFaces(const VORNIdentifier& body, int& count) override {
    return Count(As<Body>(body).faces, count);
  }
  VORNResult GetFaceAt(const VORNIdentifier& body, int index, VORNIdentifier& face) override {
    return At(As<Body>(body).faces, index, VORNBRepTypeFace, face);
  }
  // Hands out the face's own facets, not a copy, so they are valid only while the model lives and
  // the face stays in it.
  VORNResult GetFacets(const VORNIdentifier& face, const VORNFacets*& facets) override {
    facets = &As<Face>(face).facets;
    return VORNResult::Success;
  }
  VORNResult GetNumberOfEdges(const VORNIdentifier& body, int& count) override {
    return Count(As<Body>(body).edges, count);
  }
  VORNResult GetEdgeAt(const VORNIdentifier& body, int index, VORNIdentifier& edge) override {
    return At(As<Body>(body).edges, index, VORNBRepTypeEdge, edge);
  }
  VORNResult GetNumberOfVertices(const VORNIdentifier& body, int& count) override {
    return Count(As<Body>(body).vertices, count);
  }
  VORNResult GetVertexAt(const VORNIdentifier& body, int index, VORNIdentifier& vertex) override {
    return At(As<Body>(body).vertices, index, VORNBRepTypeVertex, vertex);
  }

 private:
  struct Names final : VORNAttributeExporter {
    VORNResult GetName(const VORNIdentifier& entity, VORNString& name) override {
      name = As<Entity>(entity).name;
      return VORNResult::Success;
    }
  };

  template <class T>
  static VORNResult Count(const std::deque<T>& entities, int& count) {
    count = static_cast<int>(entities.size());
    return VORNResult::Success;
  }

  template <class T>
  VORNResult At(const std::deque<T>& entities, int index, const char* type, VORNIdentifier& out) {
    // With three faces, 0 to 2 pass, while -1 and 3 fail and leave `out` as it was. The size from
    // std::ssize is signed, so -1 is not compared as a huge unsigned number.
    if (index < 0 || index >= std::ssize(entities)) return VORNResult::Failure;
    // The cast to `Entity` must match the one in `As`, because the identifier does not keep the
    // static type of the pointer.
    out = {static_cast<const Entity*>(&entities[index]), type, this};
    return VORNResult::Success;
  }

  VORNUseCountedHolder<const Model> model_;
  Names names_;
};

// A read-only document over one part that is being written. `SetNativeDocument` gives it a model
// or the path of a file, `DoLoad` opens that file if there is one, and representations are then
// served from data given to the document, from the opened file or from the model.
class PartSource final : public VORNDocument {
 public:
  PartSource() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false, DefaultUnit()) {}

  VORNResult GetType(VORNString& type) const override {
    type = kPartSourceType;
    return VORNResult::Success;
  }

  VORNResult SetNativeDocument(void* native, const VORNString& type) override {
    // An output part is unwrapped: its extra data goes to this document, and `native` becomes its
    // bodies. The file path is kept only when there are no bodies.
    if (type == kOutputPartTypeTag) {
      const auto& part = *static_cast<const VORNKelOutputPart*>(native);
      SetMiscData(part.GetMiscData());
      SetVisualization(part.GetVisuData());
      native = part.GetPartBRepData();
      if (!native) part_file_ = VORNFilePath(part.GetPartFilePath());
    } else if (type != kModelTypeTag) {
      // Refused before anything in the document changes, since the cast below would take the
      // pointer for a model.
      return {VORNResult::Failure, "The modeler knows no part of the type \"" + type + "\""};
    }
    // Under either tag `native` is a `Model` pointer by now. Null is accepted, and the document
    // then offers no bodies of its own.
    model_ = static_cast<Model*>(native);
    // A model of unknown unit leaves the document's unit as it was, which is the active kernel's
    // default after construction.
    if (model_ && model_->unit != VORNUnit::Unknown) SetUnit(model_->unit);
    return VORNResult::Success;
  }

  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    if (stored_) stored_->GetSupportedExportRepTypes(types);
    if (model_) types.Add(VORNRepType::BRep);
    AddGivenRepTypes(types);
    return VORNResult::Success;
  }

 private:
  VORNResult DoLoad() override {
    // A part that came as a model, or with nothing at all, has no file to open, and that is no
    // failure.
    if (part_file_.IsEmpty()) return VORNResult::Success;
    VORNString type;
    VORNResult result =
        VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(part_file_, type);
    if (result.IsSuccess()) result = VORNDocumentFactory::CreateReadDocument(type, stored_);
    // The steps depend on each other: the extension gives the type, the type gives the document,
    // and the header is read before the rest. The first failure skips the later steps and is
    // returned.
    if (result.IsSuccess()) result = stored_->LoadHeader(new VORNFile(part_file_));
    return result.IsSuccess() ? stored_->Load() : result;
  }

  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override {
    // The order sets the precedence: data given to the document wins over the file's, and once a
    // file is open it answers for all remaining types, so the model is not asked.
    if (IsGiven(type)) return LoadGivenExportRep(type, exporter);
    if (stored_) return stored_->GetExportRep(type, exporter);
    if (type != VORNRepType::BRep || !model_) return VORNResult::NotHandled;
    exporter = new BodiesExporter(*this, *model_);
    return VORNResult::Success;
  }

  /// Converts the part into its file, in the format that the file's extension names.
  VORNResult DoSave() override {
    VORNFileHandle file;
    if (GetFileHandle(file).IsFailure()) return VORNResult::Failure;
    VORIDocumentImpl source{VORNDocumentHandle(this)};
    VORIDocumentImpl target(file->GetFilePath());
    // Everything the document can offer is requested, so data given to it is converted along with
    // the bodies.
    VORNRepTypes all;
    GetSupportedExportRepTypes(all);
    VORIConverterImpl converter;
    converter.GetConverter()->SetRepresentations(all);
    return converter.Convert(source, target);
  }

  VORNUseCountedHolder<Model> model_;
  // A part without a model may come as a file.
  VORNFilePath part_file_;
  VORNDocumentHandle stored_;
};

// Marks each native part of an assembly with the document type that reads it, so that a conversion
// opens it through `PartSource`. The part pointer itself is left unchanged.
class AsmPSReference final : public VORNKelAsmPSReference {
  void ResolveNativePart(void*& part, const char* type_tag, const char*& part_type) override {
    part_type = kPartSourceType;
    // The null test comes first because a string_view must not be built from null. The tag is
    // compared by its text, since equal literals need not share an address. The holder then keeps
    // the bare model alive as long as this reference.
    if (type_tag && std::string_view(type_tag) == kModelTypeTag) model_ = static_cast<Model*>(part);
  }

  VORNUseCountedHolder<Model> model_;  // One that was handed in bare.
};

}  // namespace

VORNDocument* NewPartSource() { return new PartSource; }

VORNKelAsmPSReference* NewAsmPSReference() { return new AsmPSReference; }

}  // namespace vornkel::modeler
