// The visualization records go straight from the getters of one object to the setters of a new
// one, without record structures in between, so that no mesh is copied more often than it must be.
// A kind of object still states its fields once, for both directions:
//
//   template <class Wire>
//   void Transfer(Wire& wire, Side<Wire, Interface, Default>& font) {
//     Optional(wire, font, &Interface::GetFontName, &Default::SetFontName);
//   }
//
// `Transfer` must be declared in this namespace itself, where the helpers below look for it.

#pragma once

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

#include <VORNKel/VizWrapper.h>

#include "core/Wire.h"

namespace vornkel::viz {

struct Writer : WireWriter {
  explicit Writer(VORNIPCOutStream& stream) : WireWriter(stream), out(stream) {}

  /// Writes `flag` and answers it.
  bool Flag(bool flag) {
    out << flag;
    return flag;
  }

  /// A flag, then the record of the object, if the pointer or handle has one.
  template <class Pointer>
  void Object(const Pointer& object) {
    if (Flag(static_cast<bool>(object))) Transfer(*this, std::as_const(*object));
  }

  VORNIPCOutStream& out;
};

/// The kinds of object that a scene has one or more of for each face, polyline or point set.
template <class T>
constexpr bool kPlaced = std::is_same_v<T, VORNDefaultVisualizationMesh> ||
                         std::is_same_v<T, VORNDefaultVisualizationPolyline> ||
                         std::is_same_v<T, VORNDefaultVisualizationPoints> ||
                         std::is_same_v<T, VORNDefaultVisualizationPointsArray> ||
                         std::is_same_v<T, VORNDefaultVisualizationNormalsArray> ||
                         std::is_same_v<T, VORNDefaultVisualizationTessellationArray> ||
                         std::is_same_v<T, VORNDefaultVisualizationLineDefinitionArray>;

struct Reader : WireReader {
  explicit Reader(VORNIPCInStream& stream) : WireReader(stream), in(stream) {}

  bool Flag() { return ReadRecord<bool>(in); }

  /// A new object from the next record.
  template <class Default>
  VORNReferenceHandle<Default> Record() {
    VORNReferenceHandle<Default> object = Make<Default>();
    Transfer(*this, *object);
    return object;
  }

  /// The elements and arrays of a scene whose numbers take slabs lie in those slabs too: a large
  /// scene has many, and each would take an allocation of its own.
  template <class Default>
  VORNReferenceHandle<Default> Make() {
    if constexpr (kPlaced<Default>) {
      if (slabs.Placing()) {
        return VORNReferenceHandle<Default>::Adopt(new (slabs) vorn::viz::InSlab<Default>());
      }
    }
    return VORNMakeHolder<Default>();
  }

  /// What `Writer::Object` wrote; empty when that was no object.
  template <class Default>
  VORNReferenceHandle<Default> Object() {
    return Flag() ? Record<Default>() : nullptr;
  }

  VORNIPCInStream& in;
  int depth = 0;           // Of the node that is being read.
  vorn::viz::Slabs slabs;  // Where the coordinates and indices of the scene go.
};

/// The writer reads an object through its interface; the reader fills a new default object.
template <class Wire, class Interface, class Default>
using Side = std::conditional_t<Wire::kReading, Default, const Interface>;

/// What a getter's parameter receives. A pointer always takes three values.
template <class Parameter>
using ValueFor = std::conditional_t<std::is_pointer_v<Parameter>,
                                    std::remove_pointer_t<std::decay_t<Parameter>>[3],
                                    std::remove_reference_t<Parameter>>;

/// A flag that says whether the getter succeeds, then all that it gives, in its order.
template <class Wire, class Owner, class Class, class... Parameters, class Setter>
void Optional(Wire& wire, Owner& owner, VORNResult (Class::*get)(Parameters...) const, Setter set) {
  const auto transfer = [&](auto&... values) {
    if constexpr (Wire::kReading) {
      if (!wire.Flag()) return;
      wire(values...);
      (owner.*set)(values...);
    } else if (wire.Flag(Call(&owner, get, values...))) {
      wire(values...);
    }
  };
  std::tuple<ValueFor<Parameters>...> values;
  std::apply(transfer, values);
}

/// An optional text that counts as absent when it is empty.
template <class Wire, class Owner, class Getter, class Setter>
void TextUnlessEmpty(Wire& wire, Owner& owner, Getter get, Setter set) {
  if constexpr (Wire::kReading) {
    Optional(wire, owner, get, set);
  } else if (const VORNString text = Fetch(&owner, get); wire.Flag(!text.empty())) {
    wire(text);
  }
}

/// A flag, then the record of the object that the getter gives. The reader makes a `Default`.
template <class Default, class Wire, class Owner, class Getter, class Setter>
void Part(Wire& wire, Owner& owner, Getter get, Setter set) {
  if constexpr (Wire::kReading) {
    if (auto part = wire.template Object<Default>()) (owner.*set)(std::move(part));
  } else {
    wire.Object(Fetch(&owner, get));
  }
}

/// How many entries ahead of its turn `Ahead` may be given an entry.
inline constexpr int kTurnsAhead = 3;

/// How the writer of a list of `Entry` has memory fetch the entries to come while it writes one:
/// a kind whose record is mostly blocks of numbers elsewhere in memory, each of which would keep
/// the writer waiting in its turn, has a specialisation with
///
///   static void Ahead(const Entry* entry, int turns);  // `turns` from kTurnsAhead down to 1
///
/// and `kLooksAhead` names it.
template <class Entry>
struct LookAhead;

template <class Entry>
inline constexpr bool kLooksAhead = false;

/// Faces, whose hook lies beside their record.
template <>
inline constexpr bool kLooksAhead<VORNVisualizationMesh> = true;

/// The kind of entry that the getter `GetAt` of a list in an `Owner` gives its writer.
template <class Owner, class GetAt>
using EntryOf = std::remove_cv_t<
    std::remove_pointer_t<decltype(Fetch(std::declval<Owner*>(), std::declval<GetAt>(), 0))>>;

/// A count, then each entry as a `Part`.
template <class Default, class Wire, class Owner, class GetCount, class GetAt, class Add>
void Parts(Wire& wire, Owner& owner, GetCount get_count, GetAt get_at, Add add) {
  if constexpr (Wire::kReading) {
    for (int left = wire.in.ReadCount(); left > 0; --left) Part<Default>(wire, owner, get_at, add);
  } else {
    const int count = std::max(Fetch(&owner, get_count), 0);
    wire(count);
    using Entry = EntryOf<Owner, GetAt>;
    for (int i = 0; i < count; ++i) {
      if constexpr (kLooksAhead<Entry>) {
        for (int turns = kTurnsAhead; turns > 0; --turns) {
          if (i + turns < count) LookAhead<Entry>::Ahead(Fetch(&owner, get_at, i + turns), turns);
        }
      }
      wire.Object(Fetch(&owner, get_at, i));
    }
  }
}

/// A flag that says whether the list can be counted, then its `Parts`.
template <class Default, class Wire, class Owner, class GetCount, class GetAt, class Add>
void OptionalParts(Wire& wire, Owner& owner, GetCount get_count, GetAt get_at, Add add) {
  bool countable = Ask(&owner, get_count).has_value();
  wire(countable);
  if (countable) Parts<Default>(wire, owner, get_count, get_at, add);
}

/// The entity ID as an optional text: a number arrives as its digits.
template <class Wire, class Element>
void MechanicalID(Wire& wire, Element& element) {
  VORNString text;
  // A new element has no ID to ask for.
  bool present =
      !Wire::kReading &&
      VORNKelVizUtils::GetId(Fetch(&element, &VORNVisualizationElement::GetEntityID), text);
  wire(present);
  if (!present) return;
  wire(text);
  if constexpr (Wire::kReading) element.SetEntityID(new VORNDefaultVisualizationEntityID(text));
}

}  // namespace vornkel::viz
