#pragma once

#include <concepts>
#include <cstdint>

#include <VORNBase/Containers.h>
#include <VORNBase/String.h>
#include <VORNVeltrax/PersistentID.h>

class VORNIdentifier;

// The default hashes of VORNHashList and VORNHashMap. They decide the order in which a table is
// walked, which callers and inter-process records see, so they must not change.
namespace vornkel {

constexpr std::uint32_t ShiftRightSigned(std::uint32_t value, int bits) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
}

/// Mixes two words into one. All arithmetic wraps.
constexpr std::uint32_t MixWords(std::uint32_t low, std::uint32_t high) {
  std::uint32_t mix = low + ~(high << 15);
  mix ^= ShiftRightSigned(mix, 10);
  mix *= 9;
  mix ^= ShiftRightSigned(mix, 6);
  mix += ~(mix << 11);
  mix ^= ShiftRightSigned(mix, 16);
  return mix;
}

constexpr unsigned DefaultHash(unsigned key) { return MixWords(key, key); }
constexpr unsigned DefaultHash(int key) { return DefaultHash(static_cast<unsigned>(key)); }

inline unsigned DefaultHash(const VORNPair<int, int>& key) {
  const auto second = static_cast<std::uint32_t>(key.second);
  const auto sum = static_cast<std::uint32_t>(key.first) + second;
  const auto half = static_cast<std::uint32_t>(static_cast<std::int32_t>(sum) / 2);
  return half * (sum + 1) + second;
}

inline unsigned DefaultHash(const VORNString& key) { return key.hashCode(); }
inline unsigned DefaultHash(const VORNPersistentID& key) { return key.HashCode(); }

inline unsigned HashAddress(const void* object) {
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(object);
  return MixWords(DefaultHash(static_cast<unsigned>(address)),
                  DefaultHash(static_cast<unsigned>(address >> 32)));
}

// A template, so that only the tables of identifiers need their header.
template <std::same_as<VORNIdentifier> Identifier>
unsigned DefaultHash(const Identifier& key) {
  return HashAddress(key.GetEntity());
}

}  // namespace vornkel
