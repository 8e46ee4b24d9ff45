/*
 * Sets up the result of an assembly data import, where the default constructor delegates with a
 * new PMI store so that pmi_ does not start out null.
 */
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PSDataImportResult.h>

VORNKelPSDataImportResult::VORNKelPSDataImportResult()
    : VORNKelPSDataImportResult(new VORNKelPMIDataImpl) {}

VORNKelPSDataImportResult::VORNKelPSDataImportResult(VORNKelPMIDataImpl* store)
    : pmi_(store), log_file_path_(VORNMakeHolder<VORNKelString>()) {}
