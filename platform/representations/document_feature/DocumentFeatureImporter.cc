/*
 * Marks importers of this kind with the DocumentFeature representation type.
 */
#include <VORNDocumentFeatureRep/DocumentFeatureImporter.h>

VORNRepType VORNDocumentFeatureImporter::GetType() const { return VORNRepType::DocumentFeature; }
