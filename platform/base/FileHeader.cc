/*
 * Keeps a file's header as values looked up by key, with named constants for the usual keys and a
 * numbered key for each configuration name.
 */
#include <string>

#include <VORNBase/FileHeader.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNFileHeader::ACTIVE_CONFIGURATION_NAME;
constexpr const char* VORNFileHeader::AUTHOR;
constexpr const char* VORNFileHeader::COMMENT;
constexpr const char* VORNFileHeader::CONFIGURATION_NAME;
constexpr const char* VORNFileHeader::CONFIGURATIONS_COUNT;
constexpr const char* VORNFileHeader::DOCUMENT_NAME_ID;
constexpr const char* VORNFileHeader::DOCUMENT_TYPE;
constexpr const char* VORNFileHeader::FILE_NAME;
constexpr const char* VORNFileHeader::FORMAT_TYPE;
constexpr const char* VORNFileHeader::LAST_SAVED_PATH;
constexpr const char* VORNFileHeader::MODIFICATION_DATE;
constexpr const char* VORNFileHeader::ORGANIZATION;
constexpr const char* VORNFileHeader::SOURCE_SYSTEM;
constexpr const char* VORNFileHeader::TOLERANCE;
constexpr const char* VORNFileHeader::UNITS;
constexpr const char* VORNFileHeader::VERSION;

VORNString VORNFileHeader::ConfigurationNameKey(int index) {
  // The number follows the prefix directly, without separator or padding, so index 12 adds "12".
  // Writers and readers must both build the key here to meet on the same entry.
  return VORNString(CONFIGURATION_NAME + std::to_string(index));
}

void VORNFileHeader::SetValue(const VORNString& key, const VORNValue& value) {
  // A key set twice keeps the later value.
  values_.insert_or_assign(key, value);
}

VORNResult VORNFileHeader::GetValue(const VORNString& key, VORNValue& value) const {
  // Looks with `find`, so asking for a missing key adds no entry, and the caller's `value` stays
  // as it was.
  const auto found = values_.find(key);
  if (found == values_.end()) return VORNResult::Failure;
  value = found->second;
  return VORNResult::Success;
}
