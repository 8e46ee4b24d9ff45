/*
 * Prepares the options of an export and runs the converter from a source document to a target
 * file.
 */
#include "translation/parts/ExportConversion.h"

#include <VORNKel/Policy.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/DocumentImpl.h>

namespace vornkel {

VORNOptions ExportOptions(const VORNRepTypes& representations) {
  VORNOptions options;
  options.AddOption(VORNConverter::kRepresentationOption, representations.GetStringDescriptor());
  options.AddOption("TranslateAttributes", true);
  return options;
}

VORNResult ConvertToFile(VORIDocumentImpl& source, const VORNString& target_path,
                         VORNOptions options, const VORNKelPolicy& policy) {
  // Must come before the unit is looked up, so that a unit set by the policy reaches the target.
  policy.TransferAllOptionsTo(options);

  VORIDocumentImpl target{VORNFilePath(target_path)};
  VORNString format;
  target.GetType(format);
  // The key starts with the target's own type, so the type is fetched first; without such an
  // option the unit is left alone.
  if (int unit = 0; options.GetValue(format + ".*.Writer." + VORNOptionName::Units, unit)) {
    target.SetUnit(static_cast<VORNUnit>(unit));
  }

  VORIConverterImpl converter;
  converter.AddOptions(options);
  return converter.Convert(source, target);
}

}  // namespace vornkel
