#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/Streams.h>

// What a pool and its children say to each other. A message is a header and a payload:
//
//   child   Ready                          once, when its modeler is loaded
//   parent  Job (JobNames, input record)   may come before Ready, and before the last Reply
//   child   Started                        so that the pool knows which job a death costs
//   child   Reply (output record)
//   parent  Stop
namespace vorn {

inline constexpr char kChildHostName[] = "VORNChildHost";

/// The values are unlikely to occur by chance, so that stray bytes are told from a header.
enum class MessageKind : std::uint64_t {
  Ready = 0x564f524e'4d500001,
  Job,
  Started,
  Reply,
  Stop,
};

struct MessageHeader {
  std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(this, 1)); }
  std::span<std::byte> WritableBytes() { return std::as_writable_bytes(std::span(this, 1)); }

  MessageKind kind{};
  std::uint64_t payload_size = 0;
};

/// A job definition as it travels.
struct JobNames {
  static JobNames Of(const VORNProcessJobDefinition& definition) {
    return {definition.GetLibraryName(), definition.GetCreateFunctionName(),
            definition.GetDestroyFunctionName(), definition.GetLibraryInitFunctionName(),
            definition.GetLibraryShutdownFunctionName()};
  }

  void Write(VORNIPCOutStream& out) const {
    out << library << create << destroy << init << shutdown;
  }
  void Read(VORNIPCInStream& in) { in >> library >> create >> destroy >> init >> shutdown; }

  VORNString library;
  VORNString create;
  VORNString destroy;
  VORNString init;
  VORNString shutdown;
};

}  // namespace vorn
