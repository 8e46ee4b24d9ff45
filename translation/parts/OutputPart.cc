/*
 * Holds the BRep, miscellaneous and visualization data of a part to be written.
 */
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/OutputPart.h>
#include <VORNKel/VizData.h>

VORNKelOutputPart::VORNKelOutputPart(const VORNKelOutputPart& other) : VORNUseCounted(other) {
  *this = other;
}

VORNKelOutputPart& VORNKelOutputPart::operator=(const VORNKelOutputPart& other) {
  misc_data_ = other.misc_data_;
  brep_data_ = other.brep_data_;
  type_tag_ = other.type_tag_;
  return *this;
}

void VORNKelOutputPart::SetPartBRepData(void* data, const char* type_tag) {
  // Runs before the members change, while they still describe the previous data.
  ResolvePartBRepData(data, type_tag);
  brep_data_ = data;
  type_tag_ = type_tag;
}

void VORNKelOutputPart::SetMiscData(const VORNKelMiscOutputPartData* data) {
  // Null is ignored, so it cannot clear data set earlier. The cast is needed because the member
  // holds a non-const pointer.
  if (data) misc_data_ = const_cast<VORNKelMiscOutputPartData*>(data);
}

void VORNKelOutputPart::SetVisuData(const VORNKelVizDataImpl* data) {
  if (data) visu_data_ = const_cast<VORNKelVizDataImpl*>(data);
}
