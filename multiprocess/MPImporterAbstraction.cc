/*
 * Gives both importer abstractions their destructors, defaulted out of line, in this library.
 */
#include <VORNKel/MPImporterAbstraction.h>

VORNKelMPPartImporterAbstraction::~VORNKelMPPartImporterAbstraction() = default;

VORNKelMPPartVizImporterAbstraction::~VORNKelMPPartVizImporterAbstraction() = default;
