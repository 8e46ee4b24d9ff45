#pragma once

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

class VORNKelMiscOutputPartData;
class VORNKelVizDataImpl;

/// One part to be written: the modeler's bodies or a part file, with miscellaneous data and a
/// scene. The modeler supplies the subclass. Make it with `new`; whoever is given it holds it.
class VORNKEL_API VORNKelOutputPart : public VORNUseCounted {
 public:
  /// Neither is owned. `type_tag` says what `data` is, and must live for ever.
  void SetPartBRepData(void* data, const char* type_tag);
  void* GetPartBRepData() const { return brep_data_; }
  const char* GetClassInfoW() const { return type_tag_; }

  /// An output reference that is given this part **deletes the file** when it goes, so this is for
  /// temporary files only.
  void SetPartFilePath(const VORNString& path) { file_path_ = path; }
  VORNString GetPartFilePath() const { return file_path_; }

  /// Both take a reference, and ignore null.
  void SetMiscData(const VORNKelMiscOutputPartData* data);
  void SetVisuData(const VORNKelVizDataImpl* data);
  VORNKelMiscOutputPartData* GetMiscData() const { return misc_data_.get(); }
  VORNKelVizDataImpl* GetVisuData() const { return visu_data_.get(); }

 protected:
  VORNKelOutputPart() = default;
  /// Both take the bodies and the miscellaneous data, but neither the scene nor the file.
  VORNKelOutputPart(const VORNKelOutputPart& other);
  VORNKelOutputPart& operator=(const VORNKelOutputPart& other);

  /// Sees the bodies before they are stored, and may put others in their place.
  virtual void ResolvePartBRepData(void*& data, const char* type_tag) = 0;

 private:
  VORNUseCountedHolder<VORNKelMiscOutputPartData> misc_data_;
  VORNUseCountedHolder<VORNKelVizDataImpl> visu_data_;
  void* brep_data_ = nullptr;
  const char* type_tag_ = nullptr;
  VORNString file_path_;
};
