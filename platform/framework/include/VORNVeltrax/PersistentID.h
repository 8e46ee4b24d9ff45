#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <variant>

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

class VORNPersistentIDImpl;

/// Names an entity in a way that outlasts its document. An immutable value, cheap to copy. An empty
/// ID has no form, and equals only other empty IDs.
class VORN_API VORNPersistentID {
 public:
  /// The form in which the ID can be read.
  enum class PIDType : int { None = 0, UInt = 1, String = 2, ThreeInts = 3, Instance = 4 };

  /// Who gave the ID out.
  enum class PersistentIDEntityType : int {
    None = 0,
    Source = 1,
    Instance = 2,
    Ordo = 3,
    QMX = 4,
    Parasolid = 5,
    Visualization = 6,
    ManufacturingFeature = 7,
  };

  VORNPersistentID() = default;
  /// Takes `impl` over; null gives an empty ID.
  explicit VORNPersistentID(VORNPersistentIDImpl* impl);

  /// A new ID of the given kind: `VORNPersistentID::Make<VORNPersistentIDQMX>(7)`.
  template <class Kind, class... Args>
  static VORNPersistentID Make(Args&&... args) {
    VORNPersistentID id;
    id.impl_ = std::make_shared<const Kind>(std::forward<Args>(args)...);
    return id;
  }

  bool IsValid() const { return impl_ != nullptr; }
  PIDType GetPIDType() const;
  PersistentIDEntityType GetPIDEntityType() const;
  /// Never null; lives as long as any copy of the ID.
  const char* GetDescription() const;
  /// Whether the ID names an entity of a modeler's part.
  bool IsPartEntity() const;
  unsigned HashCode() const;

  /// Each answers false, and leaves its outputs alone, when the ID has no such form.
  bool GetPIDUInt(unsigned& number) const;
  bool GetPIDString(VORNString& text) const;
  bool GetPIDParasolid(int& first, int& second, int& third) const;
  bool GetInstancePID(void*& instance, VORNPersistentID& inner) const;
  bool GetInstanceNamePID(VORNString& instance_name, VORNPersistentID& inner) const;

  bool operator==(const VORNPersistentID& other) const;

 private:
  std::shared_ptr<const VORNPersistentIDImpl> impl_;
};

/// Writes the ID for people to read.
VORN_API std::ostream& operator<<(std::ostream& out, const VORNPersistentID& id);

/// Not `noexcept`, on purpose: the standard's hash tables then keep each key's hash beside it, and
/// need not reach through the ID to its value again whenever they grow or search a bucket.
template <>
struct std::hash<VORNPersistentID> {
  std::size_t operator()(const VORNPersistentID& id) const { return id.HashCode(); }
};

/// One kind of persistent ID. It has only the forms that it overrides.
class VORN_API VORNPersistentIDImpl {
 public:
  using PIDType = VORNPersistentID::PIDType;
  using EntityType = VORNPersistentID::PersistentIDEntityType;

  VORNPersistentIDImpl(const VORNPersistentIDImpl&) = delete;
  VORNPersistentIDImpl& operator=(const VORNPersistentIDImpl&) = delete;
  virtual ~VORNPersistentIDImpl();

  virtual unsigned HashCode() const = 0;
  virtual bool IsSameAs(const VORNPersistentIDImpl& other) const = 0;
  virtual EntityType GetPIDEntityType() const = 0;
  virtual bool GetPIDUInt(unsigned& number) const;
  virtual bool GetPIDString(VORNString& text) const;
  virtual bool GetPIDParasolid(int& first, int& second, int& third) const;
  virtual bool GetInstancePID(void*& instance, VORNPersistentID& inner) const;
  virtual bool GetInstanceNamePID(VORNString& instance_name, VORNPersistentID& inner) const;

  PIDType GetPIDType() const { return type_; }
  const char* GetDescription() const { return description_.c_str(); }

 protected:
  VORNPersistentIDImpl(PIDType type, VORNString description);

 private:
  PIDType type_;
  VORNString description_;
};

/// An ID that is a number, a text or three numbers. Two are the same when entity type and value
/// are; the description does not count.
class VORN_API VORNPersistentIDValue : public VORNPersistentIDImpl {
 public:
  unsigned HashCode() const override;
  bool IsSameAs(const VORNPersistentIDImpl& other) const override;
  EntityType GetPIDEntityType() const override { return entity_type_; }
  bool GetPIDUInt(unsigned& number) const override;
  bool GetPIDString(VORNString& text) const override;
  bool GetPIDParasolid(int& first, int& second, int& third) const override;

 protected:
  using Value = std::variant<unsigned, VORNString, std::array<int, 3>>;

  VORNPersistentIDValue(EntityType entity_type, VORNString description, Value value);

 private:
  EntityType entity_type_;
  Value value_;
};

/// An entity of a source document.
class VORN_API VORNPersistentIDSource final : public VORNPersistentIDValue {
 public:
  VORNPersistentIDSource(VORNString description, VORNString text);
};

class VORN_API VORNPersistentIDOrdo final : public VORNPersistentIDValue {
 public:
  explicit VORNPersistentIDOrdo(unsigned number);
  explicit VORNPersistentIDOrdo(VORNString text);
};

class VORN_API VORNPersistentIDQMX final : public VORNPersistentIDValue {
 public:
  explicit VORNPersistentIDQMX(unsigned number);
};

class VORN_API VORNPersistentIDParasolid final : public VORNPersistentIDValue {
 public:
  VORNPersistentIDParasolid(int first, int second, int third);
};

class VORN_API VORNPersistentIDVisualization final : public VORNPersistentIDValue {
 public:
  explicit VORNPersistentIDVisualization(VORNString text);
};

class VORN_API VORNPersistentIDManufacturingFeature final : public VORNPersistentIDValue {
 public:
  explicit VORNPersistentIDManufacturingFeature(VORNString text);
};
