#pragma once

#include <map>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Value.h>

/// What a file says about itself: values under well-known keys.
class VORN_API VORNFileHeader {
 public:
  // The values are strings unless noted.
  static constexpr const char* ACTIVE_CONFIGURATION_NAME = "ActiveConfigurationName";
  static constexpr const char* AUTHOR = "Author";
  static constexpr const char* COMMENT = "Comment";
  /// Followed by the configuration's index, from 0: see ConfigurationNameKey.
  static constexpr const char* CONFIGURATION_NAME = "ConfigurationName";
  static constexpr const char* CONFIGURATIONS_COUNT = "ConfigurationsCount";  ///< An int.
  static constexpr const char* DOCUMENT_NAME_ID = "DocumentNameId";
  static constexpr const char* DOCUMENT_TYPE = "DocumentType";
  static constexpr const char* FILE_NAME = "FileName";
  static constexpr const char* FORMAT_TYPE = "FormatType";
  static constexpr const char* LAST_SAVED_PATH = "LastSavedPath";
  static constexpr const char* MODIFICATION_DATE = "ModificationDate";
  static constexpr const char* ORGANIZATION = "Organization";
  static constexpr const char* SOURCE_SYSTEM = "SourceSystem";
  static constexpr const char* TOLERANCE = "Tolerance";  ///< A double.
  static constexpr const char* UNITS = "Units";
  static constexpr const char* VERSION = "Version";

  static VORNString ConfigurationNameKey(int index);

  void SetValue(const VORNString& key, const VORNValue& value);
  /// Fails and leaves `value` when nothing is stored under `key`.
  VORNResult GetValue(const VORNString& key, VORNValue& value) const;

  /// The (key, value) pairs, sorted by key.
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::map<VORNString, VORNValue> values_;
};
