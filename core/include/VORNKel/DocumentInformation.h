#pragma once

#include <vector>

#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

class VORNFileHeader;
class VORNKelDocument;

/// The configuration names of a document. Unlike with the data iterators, Next only tests, and
/// Current moves on.
class VORNKEL_API VORNKelConfigurationIter : public VORNUseCounted {
 public:
  bool Next() const { return cursor_ < names_.size(); }
  /// Empty after the last name.
  VORNString Current() { return Next() ? names_[cursor_++] : VORNString(); }

 private:
  friend class VORNKelDocumentInformation;

  std::vector<VORNString> names_;
  std::size_t cursor_ = 0;
};

/// A view of a document's file header. It must not outlive the document.
class VORNKEL_API VORNKelDocumentInformation : public VORNUseCounted {
 public:
  VORNKelDocumentInformation() = default;
  /// Loads the header when it is not loaded yet. The view is empty when there is none.
  explicit VORNKelDocumentInformation(VORNKelDocument* document);

  /// Each answers false and leaves its output when the header has no such value.
  bool GetActiveConfiguration(VORNString& name) const;
  bool GetAuthor(VORNString& author) const;
  bool GetComment(VORNString& comment) const;
  bool GetDocumentNameId(VORNString& id) const;
  bool GetDocumentType(VORNString& type) const;
  bool GetFileName(VORNString& name) const;
  bool GetFormatType(VORNString& type) const;
  bool GetLastSavedPath(VORNString& path) const;
  bool GetModificationDate(VORNString& date) const;
  bool GetOrganization(VORNString& organization) const;
  bool GetSourceSystem(VORNString& system) const;
  bool GetTolerance(double& tolerance) const;
  bool GetUnits(VORNString& units) const;
  bool GetVersion(VORNString& version) const;

  /// False, and no unit, when the header names none that is known.
  bool GetUnits(VORNUnit& unit) const;

  /// A new iterator, which the caller releases.
  VORNKelConfigurationIter* GetConfigurationIterator() const;

 private:
  const VORNFileHeader* header_ = nullptr;
};
