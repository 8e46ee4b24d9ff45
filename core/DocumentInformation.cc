#include <memory>

#include <VORNBase/FileHeader.h>
#include <VORNKel/Document.h>
#include <VORNKel/DocumentInformation.h>

namespace {

template <class T>
bool GetHeaderValue(const VORNFileHeader* header, const VORNString& key, T& out) {
  VORNValue value;
  return header && header->GetValue(key, value).IsSuccess() && value.GetValue(out).IsSuccess();
}

}  // namespace

VORNKelDocumentInformation::VORNKelDocumentInformation(VORNKelDocument* document) {
  VORNFileHeader* header = nullptr;
  if (document && document->GetFileHeader(header)) header_ = header;
}

bool VORNKelDocumentInformation::GetActiveConfiguration(VORNString& name) const {
  return GetHeaderValue(header_, VORNFileHeader::ACTIVE_CONFIGURATION_NAME, name);
}

bool VORNKelDocumentInformation::GetAuthor(VORNString& author) const {
  return GetHeaderValue(header_, VORNFileHeader::AUTHOR, author);
}

bool VORNKelDocumentInformation::GetComment(VORNString& comment) const {
  return GetHeaderValue(header_, VORNFileHeader::COMMENT, comment);
}

bool VORNKelDocumentInformation::GetDocumentNameId(VORNString& id) const {
  return GetHeaderValue(header_, VORNFileHeader::DOCUMENT_NAME_ID, id);
}

bool VORNKelDocumentInformation::GetDocumentType(VORNString& type) const {
  return GetHeaderValue(header_, VORNFileHeader::DOCUMENT_TYPE, type);
}

bool VORNKelDocumentInformation::GetFileName(VORNString& name) const {
  return GetHeaderValue(header_, VORNFileHeader::FILE_NAME, name);
}

bool VORNKelDocumentInformation::GetFormatType(VORNString& type) const {
  return GetHeaderValue(header_, VORNFileHeader::FORMAT_TYPE, type);
}

bool VORNKelDocumentInformation::GetLastSavedPath(VORNString& path) const {
  return GetHeaderValue(header_, VORNFileHeader::LAST_SAVED_PATH, path);
}

bool VORNKelDocumentInformation::GetModificationDate(VORNString& date) const {
  return GetHeaderValue(header_, VORNFileHeader::MODIFICATION_DATE, date);
}

bool VORNKelDocumentInformation::GetOrganization(VORNString& organization) const {
  return GetHeaderValue(header_, VORNFileHeader::ORGANIZATION, organization);
}

bool VORNKelDocumentInformation::GetSourceSystem(VORNString& system) const {
  return GetHeaderValue(header_, VORNFileHeader::SOURCE_SYSTEM, system);
}

bool VORNKelDocumentInformation::GetTolerance(double& tolerance) const {
  return GetHeaderValue(header_, VORNFileHeader::TOLERANCE, tolerance);
}

bool VORNKelDocumentInformation::GetUnits(VORNString& units) const {
  return GetHeaderValue(header_, VORNFileHeader::UNITS, units);
}

bool VORNKelDocumentInformation::GetVersion(VORNString& version) const {
  return GetHeaderValue(header_, VORNFileHeader::VERSION, version);
}

bool VORNKelDocumentInformation::GetUnits(VORNUnit& unit) const {
  unit = VORNUnit::Unknown;
  VORNString text;
  return GetUnits(text) && VORNUnitValue::GetUnitFromString(text, unit).IsSuccess();
}

VORNKelConfigurationIter* VORNKelDocumentInformation::GetConfigurationIterator() const {
  auto iterator = std::make_unique<VORNKelConfigurationIter>();
  int count = 0;
  GetHeaderValue(header_, VORNFileHeader::CONFIGURATIONS_COUNT, count);
  for (int i = 0; i < count; ++i) {
    VORNString name;
    if (GetHeaderValue(header_, VORNFileHeader::ConfigurationNameKey(i), name)) {
      iterator->names_.push_back(name);
    }
  }
  return iterator.release();
}
