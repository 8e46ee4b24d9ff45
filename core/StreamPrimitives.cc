#include <VORNKel/StreamPrimitives.h>

#include "core/Wire.h"

namespace {

using vornkel::ReadRecord;
using EntityType = VORNPersistentID::PersistentIDEntityType;
using PIDType = VORNPersistentID::PIDType;

enum class Payload { None, Number, Text, ThreeInts };

Payload PayloadOf(EntityType entity_type, PIDType pid_type) {
  switch (entity_type) {
    case EntityType::Source:
    case EntityType::Visualization:
    case EntityType::ManufacturingFeature:
      return Payload::Text;
    case EntityType::Ordo:
      return pid_type == PIDType::UInt ? Payload::Number : Payload::Text;
    case EntityType::QMX:
      return Payload::Number;
    case EntityType::Parasolid:
      return Payload::ThreeInts;
    default:
      return Payload::None;
  }
}

VORNPersistentID MakeTextID(EntityType type, const VORNString& description,
                            const VORNString& text) {
  switch (type) {
    case EntityType::Source:
      return VORNPersistentID::Make<VORNPersistentIDSource>(description, text);
    case EntityType::Ordo:
      return VORNPersistentID::Make<VORNPersistentIDOrdo>(text);
    case EntityType::Visualization:
      return VORNPersistentID::Make<VORNPersistentIDVisualization>(text);
    default:
      return VORNPersistentID::Make<VORNPersistentIDManufacturingFeature>(text);
  }
}

}  // namespace

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const StreamPoint3D& point) {
  return out << point.x << point.y << point.z;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, StreamPoint3D& point) {
  return in >> point.x >> point.y >> point.z;
}

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNPersistentID& id) {
  out << static_cast<int>(id.GetPIDType()) << id.GetDescription() << id.IsPartEntity()
      << static_cast<int>(id.GetPIDEntityType());

  switch (PayloadOf(id.GetPIDEntityType(), id.GetPIDType())) {
    case Payload::Number: {
      unsigned number = 0;
      id.GetPIDUInt(number);
      return out << number;
    }
    case Payload::Text: {
      VORNString text;
      id.GetPIDString(text);
      return out << text;
    }
    case Payload::ThreeInts: {
      int first = 0, second = 0, third = 0;
      id.GetPIDParasolid(first, second, third);
      return out << first << second << third;
    }
    case Payload::None:
      break;
  }
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNPersistentID& id) {
  const auto pid_type = ReadRecord<PIDType>(in);
  const auto description = ReadRecord<VORNString>(in);
  ReadRecord<bool>(in);  // The part-entity flag follows from the kind.
  const auto entity_type = ReadRecord<EntityType>(in);

  switch (PayloadOf(entity_type, pid_type)) {
    case Payload::Number:
      id = entity_type == EntityType::QMX
               ? VORNPersistentID::Make<VORNPersistentIDQMX>(ReadRecord<unsigned>(in))
               : VORNPersistentID::Make<VORNPersistentIDOrdo>(ReadRecord<unsigned>(in));
      break;
    case Payload::Text:
      id = MakeTextID(entity_type, description, ReadRecord<VORNString>(in));
      break;
    case Payload::ThreeInts: {
      int first = 0, second = 0, third = 0;
      in >> first >> second >> third;
      id = VORNPersistentID::Make<VORNPersistentIDParasolid>(first, second, third);
      break;
    }
    case Payload::None:
      break;
  }
  return in;
}
