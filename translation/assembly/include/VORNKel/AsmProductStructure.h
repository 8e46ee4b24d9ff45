#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashMap.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Orientation.h>

// The assembly in memory that an export writes out. Hosts build it through
// `VORNKelOutputProductStructure`. Unless noted, a getter that fails leaves its outputs alone.

class VORNKelAsmPSReference;
class VORNKelMiscOutputAsmData;
class VORNKelMiscOutputPartData;
class VORNKelOutputPart;
class VORNKelVisualizationDataImpl;

/// One placement of a reference.
class VORNKEL_API VORNKelAsmPSInstance {
 public:
  static constexpr int COLOR_CHANNEL_UNDEFINED = 256;

  explicit VORNKelAsmPSInstance(VORNKelAsmPSReference* reference) : reference_(reference) {}

  /// Fails, with null, when there is none.
  VORNResult GetReference(VORNKelAsmPSReference*& reference) const;

  VORNResult GetName(VORNString& name) const;
  void SetName(const VORNString& name) { name_ = name; }
  /// What the writer is given as the instance's PID.
  VORNResult GetId(VORNString& id) const;
  void SetId(const VORNString& id) { id_ = id; }

  /// Both fail when a channel is undefined.
  VORNResult GetRGBColor(long& r, long& g, long& b) const;
  VORNResult GetAlphaColor(long& alpha) const;
  void SetRGBColor(long r, long g, long b) { rgb_ = {r, g, b}; }
  void SetAlphaColor(long alpha) { alpha_ = alpha; }

  VORNResult GetHidden(bool& hidden) const;
  VORNResult GetSuppressed(bool& suppressed) const;
  void SetHidden(bool hidden) { hidden_ = hidden; }
  void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }

  /// The rows of the rotation, then the translation; the scale is always 1.
  VORNResult GetTransform(double values[12], double& scale) const;
  void SetInstancePositionMatrix(const double rotation[3][3], const double translation[3]);

 private:
  VORNKelAsmPSReference* reference_;
  VORNString name_;
  VORNString id_;
  std::array<double, 12> placement_ = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  std::array<long, 3> rgb_ = {COLOR_CHANNEL_UNDEFINED, COLOR_CHANNEL_UNDEFINED,
                              COLOR_CHANNEL_UNDEFINED};
  long alpha_ = COLOR_CHANNEL_UNDEFINED;
  bool hidden_ = false;
  bool suppressed_ = false;
};

enum class VORNKelAsmPSReferenceType : int { NotSet = 0, Part = 1, Assembly = 2 };

/// A part or a sub-assembly. It holds either a part or instances: whichever comes first, the other
/// is ignored. The modeler supplies the subclass, through the system object. Type tags are not
/// copied, and must live for ever.
class VORNKEL_API VORNKelAsmPSReference {
 public:
  static constexpr unsigned kNoUniqueID = 0xFFFFFFFF;

  VORNKelAsmPSReference(const VORNKelAsmPSReference&) = delete;
  VORNKelAsmPSReference& operator=(const VORNKelAsmPSReference&) = delete;
  /// **Deletes the file** at the part path, if there is one.
  virtual ~VORNKelAsmPSReference();

  // What it is.
  VORNResult GetName(VORNString& name) const;
  void SetName(const VORNString& name) { name_ = name; }
  /// Gives the name also when it fails because that is empty.
  VORNResult GetStorageName(VORNString& name) const;
  void SetStorageName(const VORNString& name) { storage_name_ = name; }
  /// Gives the number also when it fails because that is `kNoUniqueID`.
  VORNResult GetUniqueID(unsigned& id) const;
  void SetUniqueID(unsigned id) { unique_id_ = id; }
  VORNResult GetSourcePID(VORNString& pid) const;
  void SetSourcePID(const VORNString& pid) { source_pid_ = pid; }
  VORNResult GetOrientation(VORNOrientation& orientation) const;
  void SetOrientation(VORNOrientation orientation) { orientation_ = orientation; }
  /// Both add to the list that they fill.
  void GetOptions(VORNOptions& options) const { options.AddOptions(options_); }
  void SetOptions(const VORNOptions& options) { options_.AddOptions(options); }

  /// Whether its instances, its part or its scene are all there.
  bool IsDefined() const { return defined_; }
  void SetIsDefined(bool defined) { defined_ = defined; }
  void SetReferenceType(VORNKelAsmPSReferenceType type) { type_ = type; }
  /// Without a type, whether it has instances; a failure is then reported if it is defined and yet
  /// holds nothing at all.
  bool IsAssembly() const;

  // A sub-assembly. The instances are not owned.
  void AddInstance(VORNKelAsmPSInstance* instance);
  VORNResult GetInstancesCount(int& count) const;
  VORNResult GetInstance(int index, VORNKelAsmPSInstance*& instance) const;

  // A part.
  /// `part` is the modeler's, and is not owned.
  void SetPart(void* part, const char* type_tag);
  /// Also takes the part's miscellaneous data and its file. Ignores null.
  void SetOutputPartData(VORNKelOutputPart* part);
  /// The `VORNKelOutputPart` if there is one, else the modeler's part.
  VORNResult GetPart(void*& part, const char*& type_tag) const;
  /// **Hands the file over**: the reference deletes it when it goes. Never give it a source file.
  void SetPartPath(const VORNString& path, const char* part_type);
  /// Gives the path also when it fails because that is empty.
  VORNResult GetPartPath(VORNString& path) const;
  /// The document type of the part; for want of one, that of the storage name's extension.
  VORNResult GetPartType(VORNString& type);

  // Either.
  /// Takes a reference, and makes the part type "Visualization".
  void SetVisu(VORNKelVisualizationDataImpl* data, const char* type_tag);
  VORNResult GetVisu(VORNKelVisualizationDataImpl*& data, const char*& type_tag) const;

  void SetMiscOutputAsmData(VORNKelMiscOutputAsmData* data);
  void SetMiscOutputPartData(VORNKelMiscOutputPartData* data);
  /// Both fail unless `data` comes in null.
  VORNResult GetAsmMiscData(VORNKelMiscOutputAsmData*& data) const;
  VORNResult GetPartMiscData(VORNKelMiscOutputPartData*& data) const;

  /// The part's source document, a `VORNDocument`, which the reference keeps alive. The only key is
  /// "VORNSourceDocument".
  VORNResult SetNativeDocument(void* document, const VORNString& key);
  VORNResult GetNativeDocument(void*& document, VORNString& key) const;

 protected:
  VORNKelAsmPSReference();

  /// May put another part in the place of `part`, and names the document type that reads it.
  virtual void ResolveNativePart(void*& part, const char* type_tag, const char*& part_type) = 0;

 private:
  bool HoldsPart() const { return output_part_ || native_part_; }
  bool HoldsVisu() const { return visu_ && visu_type_tag_; }

  VORNString name_;
  VORNString storage_name_;
  unsigned unique_id_ = kNoUniqueID;
  VORNString source_pid_;
  VORNOrientation orientation_ = VORNOrientation::Unknown;
  VORNOptions options_;
  bool defined_ = false;
  VORNKelAsmPSReferenceType type_ = VORNKelAsmPSReferenceType::NotSet;

  std::vector<VORNKelAsmPSInstance*> instances_;

  VORNUseCountedHolder<VORNKelOutputPart> output_part_;
  void* native_part_ = nullptr;
  const char* native_type_tag_ = nullptr;
  VORNString part_path_;
  VORNString part_type_;

  VORNUseCountedHolder<VORNKelVisualizationDataImpl> visu_;
  const char* visu_type_tag_ = nullptr;
  VORNUseCountedHolder<VORNKelMiscOutputAsmData> asm_misc_data_;
  VORNUseCountedHolder<VORNKelMiscOutputPartData> part_misc_data_;
  VORNDocumentHandle native_document_;
};

/// Owns the references, and the instances that it makes.
class VORNKEL_API VORNKelAsmProductStructure {
 public:
  VORNKelAsmProductStructure();
  VORNKelAsmProductStructure(const VORNKelAsmProductStructure&) = delete;
  VORNKelAsmProductStructure& operator=(const VORNKelAsmProductStructure&) = delete;
  ~VORNKelAsmProductStructure();

  /// The instance is not placed yet.
  VORNKelAsmPSInstance* CreateInstance(VORNKelAsmPSReference* reference);

  void AddToRoot(VORNKelAsmPSInstance* instance) { roots_.push_back(instance); }
  VORNResult GetInstancesCount(int& count) const;
  VORNResult GetInstance(int index, VORNKelAsmPSInstance*& instance) const;

  /// Null when the system object makes no reference.
  VORNKelAsmPSReference* GetOrCreateReference(unsigned unique_id);
  int GetUniqueReferenceCount() const { return by_unique_id_.Size(); }
  /// In the slot order of a hash table, which a new reference may change. Null outside the count.
  VORNKelAsmPSReference* GetPSReferenceAt(int index) const;

 private:
  std::vector<std::unique_ptr<VORNKelAsmPSReference>> references_;
  VORNHashMap<unsigned, VORNKelAsmPSReference*> by_unique_id_;
  mutable std::vector<VORNKelAsmPSReference*> in_slot_order_;  // Stale while it is too short.
  std::deque<VORNKelAsmPSInstance> instances_;
  std::vector<VORNKelAsmPSInstance*> roots_;
};
