// A format library that reads ASCII STL: one body with one face, whose facets are the part's
// triangles. The toolkit finds it by its name and asks it for its format through
// `VORNDeclareFormat`.

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

#include <VORNBase/Entry.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/DocumentFactory.h>

namespace stl {
namespace {

constexpr char kType[] = "stl";

/// What an identifier of this format points at.
struct Entity {
  VORNString id;  ///< Lasting: the same file gives the same ids.
  VORNString name;
};

// The cast holds only for identifiers that `Bodies` made, since those point at an `Entity`. Where
// an identifier may come from elsewhere, its representation has to be compared first.
const Entity* EntityOf(const VORNIdentifier& identifier) {
  return static_cast<const Entity*>(identifier.GetEntity());
}

// An empty text is answered as `NotAvailable` and leaves `out` untouched, so a caller can tell a
// missing text from a set one.
VORNResult Give(const VORNString& text, VORNString& out) {
  if (text.empty()) return VORNResult::NotAvailable;
  out = text;
  return VORNResult::Success;
}

/// Names the body after the solid.
class Attributes final : public VORNKELAttributeExporter {
 public:
  VORNResult GetName(const VORNIdentifier& entity, VORNString& name) override {
    return entity.IsValid() ? Give(EntityOf(entity)->name, name) : VORNResult::Failure;
  }
  VORNResult GetId(const VORNIdentifier& entity, VORNString& id) override {
    return entity.IsValid() ? Give(EntityOf(entity)->id, id) : VORNResult::Failure;
  }
};

/// The solid of a file: its name and its triangles.
struct Solid {
  // Identifiers hold the addresses of `body` and `face`, so a `Solid` must stay in place while an
  // identifier made from it is in use.
  Entity body{"body", ""};
  Entity face{"facets", ""};
  VORNFacets facets;
};

class Bodies final : public VORNBRepExporter {
 public:
  Bodies(VORNDocument& document, const Solid& solid) : VORNBRepExporter(document), solid_(solid) {}

  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override {
    attributes = &attributes_;
    return VORNResult::Success;
  }
  VORNResult GetPID(const VORNIdentifier& entity, VORNString& pid) override {
    return attributes_.GetId(entity, pid);
  }

  VORNResult GetNumberOfBodies(int& count) override {
    count = 1;
    return VORNResult::Success;
  }
  VORNResult GetBodyAt(int index, VORNIdentifier& body) override {
    if (index != 0) return VORNResult::Failure;
    body = VORNIdentifier(&solid_.body, VORNBRepTypeBody, this);
    return VORNResult::Success;
  }
  VORNResult GetNumberOfFaces(const VORNIdentifier&, int& count) override {
    count = 1;
    return VORNResult::Success;
  }
  VORNResult GetFaceAt(const VORNIdentifier&, int index, VORNIdentifier& face) override {
    if (index != 0) return VORNResult::Failure;
    face = VORNIdentifier(&solid_.face, VORNBRepTypeFace, this);
    return VORNResult::Success;
  }
  VORNResult GetFacets(const VORNIdentifier& face, const VORNFacets*& facets) override {
    // Compared by address, not by id: a body identifier, or the face of another solid, is refused.
    if (EntityOf(face) != &solid_.face) return VORNResult::Failure;
    facets = &solid_.facets;
    return VORNResult::Success;
  }
  // A mesh has no edges or vertices of its own.
  VORNResult GetNumberOfEdges(const VORNIdentifier&, int& count) override {
    count = 0;
    return VORNResult::Success;
  }
  VORNResult GetNumberOfVertices(const VORNIdentifier&, int& count) override {
    count = 0;
    return VORNResult::Success;
  }

 private:
  // Refers to the document's own `solid_`, which `DoLoad` refills in place, so the reference holds
  // across a reload.
  const Solid& solid_;
  Attributes attributes_;
};

/// Reads "solid", then "vertex x y z" three times for each facet, up to "endsolid". The lines
/// between only frame the vertices.
class Reader {
 public:
  // The path's bytes are handed over as UTF-8, so names outside ASCII do not depend on the
  // system's code page. An open that fails shows only in `ReadName`.
  Reader(const VORNString& path, Solid& solid)
      : in_(std::filesystem::path(std::u8string(path.str().begin(), path.str().end()))),
        path_(path),
        solid_(solid) {
    in_.imbue(std::locale::classic());
  }

  // Must run before `ReadFacets`: both read on from the same stream, and this one takes the
  // "solid" line.
  VORNResult ReadName() {
    if (!in_) return Fail("the file cannot be read");
    std::string keyword;
    if (!NextLine(keyword) || keyword != "solid") return Fail("this is no ASCII STL file");
    // The name is the rest of the line, inner spaces included. It stays empty for a bare "solid",
    // and the fallback below applies.
    std::getline(line_ >> std::ws, name_);
    // With no character to keep, the search gives `npos`, and `npos + 1` wraps to 0, which erases
    // everything.
    name_.erase(name_.find_last_not_of(" \t\r") + 1);  // also of a line that ends in "\r\n"
    solid_.body.name = name_.empty() ? VORNString("STL solid") : VORNString(name_);
    return VORNResult::Success;
  }

  VORNResult ReadFacets() {
    // Counts the vertices since the last "endloop". Three entries of `triangles` in a row make one
    // facet, so a loop of two or four would shift all that follow; hence the check for exactly
    // three.
    int in_loop = 0;
    for (std::string keyword; NextLine(keyword);) {
      if (keyword == "endsolid") return in_loop == 0 ? VORNResult::Success : Fail("a loop is open");
      if (keyword == "endloop" && in_loop != 3) return Fail("a facet has not three vertices");
      if (keyword == "endloop") in_loop = 0;
      if (keyword != "vertex") continue;
      float x, y, z;
      if (!(line_ >> x >> y >> z)) return Fail("a vertex has not three numbers");
      // Taken before the point is added: with six coordinates stored, 6 / 3 = 2 is the index of
      // the new point. Facets share no points, so the indices simply run 0, 1, 2 and on.
      solid_.facets.triangles.push_back(static_cast<int>(solid_.facets.points.size() / 3));
      solid_.facets.points.insert(solid_.facets.points.end(), {x, y, z});
      ++in_loop;
    }
    return Fail("\"endsolid\" is missing");
  }

 private:
  // Moves to the next line that has a word and leaves the rest of it in `line_` for the caller.
  // Blank lines are skipped but counted, so the number in a message matches the file.
  bool NextLine(std::string& keyword) {
    std::string text;
    while (std::getline(in_, text)) {
      ++line_number_;
      // Reading the previous line to its end leaves the stream in the end-of-file state, which
      // `str` does not reset; the reads from the new line would then fail.
      line_.clear();
      line_.str(text);
      // Keeps the decimal sign a point, whatever global locale the host has set.
      line_.imbue(std::locale::classic());
      if (line_ >> keyword) return true;
    }
    return false;
  }

  VORNResult Fail(const std::string& what) const {
    return {VORNResult::Failure,
            path_ + ":" + VORNString(std::to_string(line_number_)) + ": " + VORNString(what)};
  }

  std::ifstream in_;
  std::istringstream line_;
  int line_number_ = 0;
  VORNString path_;
  std::string name_;
  Solid& solid_;
};

class Document final : public VORNDocument {
 public:
  // STL records no unit, so the coordinates are passed on as read and declared to be millimetres.
  Document() : VORNDocument(/*for_reading=*/true, /*for_writing=*/false, VORNUnit::Millimeter) {}

  VORNResult GetType(VORNString& type) const override {
    type = kType;
    return VORNResult::Success;
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    types.Add(VORNRepType::BRep);
    AddGivenRepTypes(types);
    return VORNResult::Success;
  }
  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override {
    // An identifier of another representation need not point at an `Entity`, so it is turned away
    // before the cast.
    if (!entity.IsValid() || entity.GetRepresentation() != bodies_.get()) return false;
    id = VORNPersistentID::Make<VORNPersistentIDSource>(kType, EntityOf(entity)->id);
    return true;
  }

 private:
  // The header needs the name only; the triangles wait for `DoLoad`.
  VORNResult DoLoadHeader() override {
    VORNFileHandle file;
    if (GetFileHandle(file).IsFailure()) return {VORNResult::Failure, "The document has no file"};
    Solid header;
    const VORNResult result = Reader(file->GetFilePath().GetPath(), header).ReadName();
    if (result.IsFailure()) return result;
    VORNFileHeader values;
    values.SetValue(VORNFileHeader::FILE_NAME, file->GetFileName());
    values.SetValue(VORNFileHeader::FORMAT_TYPE, VORNString(kType));
    values.SetValue(VORNFileHeader::DOCUMENT_NAME_ID, header.body.name);
    SetFileHeader(std::move(values));
    return VORNResult::Success;
  }

  VORNResult DoLoad() override {
    VORNFileHandle file;
    GetFileHandle(file);
    // Empties what an earlier load left, since `ReadFacets` only appends.
    solid_ = Solid();
    Reader reader(file->GetFilePath().GetPath(), solid_);
    VORNResult result = reader.ReadName();
    if (result.IsSuccess()) result = reader.ReadFacets();
    return result;
  }

  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override {
    if (VORNResult loaded = Load(); loaded.IsFailure()) return loaded;
    if (IsGiven(type)) return LoadGivenExportRep(type, exporter);
    if (type != VORNRepType::BRep) return VORNResult::Failure;
    // Made once and kept: `GetPersistentID` compares the representation of an identifier with this
    // very object.
    if (!bodies_) bodies_ = new Bodies(*this, solid_);
    exporter = bodies_.get();
    return VORNResult::Success;
  }

  Solid solid_;
  VORNExportRepresentationHandle bodies_;
};

unsigned CreateReadDocument(VORNDocument** document) noexcept {
  return vorn::CreateForEntry<Document>(document);
}

}  // namespace
}  // namespace stl

VORN_ENTRY_POINT unsigned VORNDeclareFormat(
    VORNDocumentFactory::FormatDeclaration* declaration) noexcept {
  declaration->type = stl::kType;
  declaration->extensions = "stl";
  declaration->create_read_document = stl::CreateReadDocument;
  return VORNResult::Success;
}
