// The product structure. A reference is a part or a sub-assembly; an instance places a reference in
// its parent; an occurrence overrides what is seen at the end of one path of instances.

#include <iostream>
#include <string>
#include <unordered_set>

#include <VORNKel/InputPSOccurrenceData.h>
#include <VORNKel/PSMiscDataImpl.h>

#include "Topics.h"

namespace example {
namespace {

// The unique IDs of the sub-assemblies whose contents have been printed.
using Printed = std::unordered_set<unsigned>;

// Getters answer false for whatever the source leaves unsaid.
void PrintAttributes(const VORNKelInputPSInstance& instance) {
  constexpr unsigned short kNotSet = 256;
  if (unsigned short r, g, b; instance.GetRGBColor(r, g, b) && r != kNotSet) {
    std::cout << ", colour " << r << '/' << g << '/' << b;
  }
  if (bool hidden; instance.GetHidden(hidden) && hidden) std::cout << ", hidden";
  if (bool suppressed; instance.GetSuppressed(suppressed) && suppressed)
    std::cout << ", suppressed";

  VORNString configuration;
  instance.GetMiscDataImpl()->GetConfigurationName(configuration);
  if (!configuration.empty()) std::cout << ", configuration " << Escaped(configuration);
}

void PrintOccurrences(const VORNKelInputPSOccurrenceDataImpl& data, const std::string& indent) {
  for (const VORNKelInputPSOccurrenceInfo& occurrence : data.GetOccurrenceIterator()) {
    VORNString pid;
    occurrence.GetPID(pid);
    std::cout << indent << "* override " << Escaped(pid);
    if (double rotation[3][3], translation[3];
        occurrence.GetPositionMatrix(rotation, translation)) {
      PrintPosition(translation);
    }
    if (unsigned short r, g, b;
        occurrence.GetRGBColor(r, g, b) == VORNKelPropertyResultType::Value) {
      std::cout << ", colour " << r << '/' << g << '/' << b;
    }
    if (bool hidden; occurrence.GetHidden(hidden)) std::cout << (hidden ? ", hidden" : ", shown");
    std::cout << '\n';
  }
}

void PrintInstance(const VORNKelInputPSInstance& instance, const std::string& indent,
                   Printed& printed) {
  const VORNKelInputPSReference reference = instance.GetReference();
  double rotation[3][3];
  double translation[3];
  instance.GetInstancePositionMatrix(rotation, translation);

  // A lone part's instance bears the library's name, not the user's: show the part's.
  const VORNString name =
      reference.IsFakeAssembly() ? reference.GetReferenceName() : instance.GetInstanceName();
  std::cout << indent << Escaped(name) << ": " << Escaped(reference.GetReferenceName()) << " #"
            << reference.GetUniqueID();
  PrintPosition(translation);
  PrintAttributes(instance);

  // Entering each sub-assembly once keeps the walk short, and ends it even if one contains itself.
  const bool repeated = !reference.IsPart() && !printed.insert(reference.GetUniqueID()).second;
  std::cout << (repeated ? ", as above\n" : "\n");
  const std::string inner = indent + "  ";
  PrintProperties(instance.GetMiscDataImpl()->GetUserPropertiesIterator(), inner);
  if (repeated) return;

  for (int i = 0; i < reference.GetInstancesCount(); ++i) {
    PrintInstance(reference.GetInstance(i), inner, printed);
  }
  PrintOccurrences(*reference.GetOccurrenceDataImpl(), inner);
}

}  // namespace

void PrintPosition(const double translation[3]) {
  std::cout << " at (" << translation[0] << ", " << translation[1] << ", " << translation[2] << ')';
}

void PrintProperties(VORNKelMiscUserPropertiesDataIter lists, const std::string& indent) {
  for (const VORNKelMiscUserPropertiesData& list : lists) {
    for (const VORNKelMiscPropertyData& property : list.GetPropertyIterator()) {
      std::cout << indent << "| " << Escaped(property.GetName()) << " = "
                << Escaped(property.GetValue()) << '\n';
    }
  }
}

bool IsLonePart(const VORNKelInputProductStructure& product) {
  return product.GetUniqueReferencesCount() == 1 && product.GetUniqueReference(0).IsFakeAssembly();
}

void PrintTree(const VORNKelInputProductStructure& product) {
  // A lone part is named after its file; its top product bears the library's name.
  const VORNString title = IsLonePart(product) ? product.GetUniqueReference(0).GetReferenceName()
                                               : product.GetProductName();
  std::cout << Escaped(title) << " (lengths in "
            << VORNUnitValue::GetUnitString(product.GetModelerUnits()) << ")\n";
  const std::string indent = "  ";
  PrintProperties(product.GetMiscDataImpl()->GetUserPropertiesIterator(), indent);

  Printed printed;
  for (int i = 0; i < product.GetRootInstancesCount(); ++i) {
    PrintInstance(product.GetRootInstance(i), indent, printed);
  }
  PrintOccurrences(*product.GetOccurrenceDataImpl(), indent);
}

void PrintMissingFiles(const VORNKelPSImportResult& import) {
  // Here `Next` only asks whether something is left, and `Current` moves on.
  VORNKelInputPSMissingFileIterImpl& files = *import.GetMissingFileIterator();
  std::cout << "\nMissing files: " << files.GetCount() << '\n';
  while (files.Next()) std::cout << "  " << Escaped(files.Current()) << '\n';
}

}  // namespace example
