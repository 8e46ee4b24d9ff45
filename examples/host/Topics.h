#pragma once

#include <string>

#include <VORNKel/InputProductStructure.h>
#include <VORNKel/MiscUserProperties.h>
#include <VORNKel/PMIData.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/VizImportResult.h>

#include "Console.h"

// What the host prints. Each topic has a source file that shows how to read it.
namespace example {

// Of the assembly.
// Whether the document holds one part, which the library reads as an assembly of one under names
// of its own: "VORNKelPSProductDummyReference" places it as "VORNKelPSPartDummyInstance".
bool IsLonePart(const VORNKelInputProductStructure& product);
void PrintTree(const VORNKelInputProductStructure& product);
void PrintMissingFiles(const VORNKelPSImportResult& import);

// Of each part.
void PrintBodies(const VORNKelPartImportResult& part);
void PrintMiscData(const VORNKelPartImportResult& part);
void PrintManufacturing(const VORNKelPartImportResult& part);
void PrintScene(const VORNKelVizImportResultImpl& scene);

// Of both.
void PrintPosition(const double translation[3]);
void PrintProperties(VORNKelMiscUserPropertiesDataIter lists, const std::string& indent);

// Of either.
void PrintPMI(const VORNKelPMIData& pmi);

}  // namespace example
