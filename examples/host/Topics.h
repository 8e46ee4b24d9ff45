#pragma once

#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>

// What the host prints. Each topic has a source file that shows how to read it.
namespace example {

// Of the assembly.
void PrintTree(const VORNKelInputProductStructure& product);
void PrintMissingFiles(const VORNKelPSImportResult& import);

// Of each part.
void PrintBodies(const VORNKelPartImportResult& part);
void PrintManufacturing(const VORNKelPartImportResult& part);

}  // namespace example
