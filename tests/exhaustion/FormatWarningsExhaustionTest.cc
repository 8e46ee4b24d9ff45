// The document factory tells the host of each format library that it passes over, and loses no
// format, even when memory runs out meanwhile: the call during which an allocation fails may fail,
// and a later call then finds and tells what it could not.

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include <VORNBase/FilePath.h>
#include <VORNVeltrax/DocumentFactory.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"
#include "tests/support/EventCapture.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using Mode = FailingAllocator::Mode;

VORNString TypeOf(const char* file_name) {
  VORNString type;
  VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(VORNFilePath(file_name), type);
  return type;
}

TEST(FormatWarningsExhaustion, EachLibraryPassedOverIsToldOnceWhicheverAllocationFails) {
  const ScratchDirectory scratch;
  scratch.Write("formats/libVORNKelFormatProbe.so", ReadTextFile(VORNKEL_PROBE_FORMAT_FILE));
  scratch.Write("formats/libVORNKelFormatBroken.so", "not a library");
  scratch.Write("formats/libVORNKelFormatNothing.so", ReadTextFile(VORNKEL_FAKE_JOBS_FILE));
  scratch.Write("formats/libVORNKelFormatImpostor.so", ReadTextFile(VORNKEL_IMPOSTOR_FORMAT_FILE));
  scratch.Write("formats/libVORNKelFormatSquatter.so", ReadTextFile(VORNKEL_SQUATTER_FORMAT_FILE));
  const std::string warnings[] = {
      "libVORNKelFormatBroken.so\" could not be loaded.",
      "libVORNKelFormatImpostor.so\" declares the type \"vkel\", which another library has.",
      "libVORNKelFormatNothing.so\" declares no format.",
      "libVORNKelFormatSquatter.so\" declares the type \"dxqmx\", which is the toolkit's own.",
  };

  int turn = 0;
  for (const Mode mode : {Mode::Transient, Mode::Persistent}) {
    SCOPED_TRACE(static_cast<int>(mode));
    FailEachAllocationInTurn(
        [&](std::uint64_t nth) {
          // Another value of the variable for each turn, so that each looks for the libraries.
          const ScopedVariable path("VORN_FORMAT_PATH",
                                    scratch.PathOf("formats") + ":/turn-" + std::to_string(++turn));
          const EventCapture events(VORNEventLevel::Warning);
          FailingAllocator::FailFrom(nth, mode);
          try {
            TypeOf("part.prb");
          } catch (const std::bad_alloc&) {
          }
          FailingAllocator::Stop();

          // Nothing that was found is lost either.
          EXPECT_EQ(TypeOf("part.prb"), "probe");
          EXPECT_EQ(TypeOf("part.vkel"), "vkel");
          for (const std::string& warning : warnings) {
            EXPECT_EQ(std::ranges::count_if(events.Descriptions(),
                                            [&](const std::string& told) {
                                              return told.find(warning) != std::string::npos;
                                            }),
                      1)
                << warning;
          }
        },
        std::size(warnings));
  }
}

}  // namespace
}  // namespace vornkel::test
