/*
 * Imports the assembly named by the one argument and prints the reference name of each unique
 * reference, ending with 2 on wrong usage and 1 when the import reported a failure.
 */
#include <iostream>
#include <memory>

#include <VORNKel/Document.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/System.h>

// Prints the parts of an assembly, each once.
int main(int argc, char** argv) {
  if (argc != 2) return 2;

  // Captured by reference, so it is declared before `system` and outlives it.
  bool failed = false;
  vornkel::modeler::System system(VORNSystemType::QMX, [&](const VORNResult& failure) {
    std::cerr << failure.GetMessage() << '\n';
    failed = true;
  });

  VORNKelDocument document{VORNString(argv[1])};
  VORNKelInputProductStructure product;
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system.CreateProductStructureImporter());
  importer->ImportWithPolicy(VORNKelPolicy(), document, product);
  if (failed) return 1;

  for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
    std::cout << product.GetUniqueReference(i).GetReferenceName() << '\n';
  }
}
