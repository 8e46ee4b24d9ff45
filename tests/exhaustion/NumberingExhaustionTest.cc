/*
 * Numbers 40 definitions and queues 40 parts, one of each per turn, while memory runs out at a
 * chosen allocation, then runs the whole loop again with memory back. The numbering and the
 * manager share no state but the entity addresses that identify the parts, so each is checked on
 * its own. The allocator is armed only once the fixtures stand and stopped before the checks, so a
 * failure can only hit the loop.
 */
#include <cstdint>
#include <new>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ReferenceUniqueID.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"
#include "tests/support/ConverterManagers.h"
#include "tests/support/Documents.h"

namespace vornkel::test {
namespace {

constexpr int kParts = 40;  // enough for every list and index to grow a few times

// Accepts any part without converting it, which leaves the queueing itself to be tested.
class Manager : public TestConverterManager {
 public:
  using TestConverterManager::TestConverterManager;

 private:
  VORNResult DoAddPartDocumentToConvert(unsigned, const VORNIdentifier&, VORNOptions&) override {
    return VORNResult::Success;
  }
  bool DoIsComplete() override { return true; }
  bool DoHasDataAvailable(unsigned&) override { return false; }
};

/// Numbers the definitions, and queues parts, until the allocator fails; then does all of it
/// again: each definition and each part must have the number and the place of its turn, as if
/// nothing had failed.
void NumberAndQueueUntilTheAllocatorFails(std::uint64_t nth) {
  EmptyDocument document;
  VORNAssemblyExporter assembly(document);
  // Only the addresses of the elements matter, as identifiers, so this vector must neither grow
  // nor go away while they are in use.
  const std::vector<char> entities(kParts);
  std::vector<VORNUseCountedHolder<VORNKelInputPSReferenceImpl>> references;
  for (const char& entity : entities) {
    references.push_back(VORNMakeHolder<VORNKelInputPSReferenceImpl>(
        &assembly, VORNIdentifier(&entity, nullptr), nullptr));
  }
  VORNKelReferenceUniqueID numbering;
  Manager manager(assembly);
  manager.SetActiveRep(VORNKelRep::Mechanical);
  const VORNKelPolicy policy;
  const auto number_and_queue = [&] {
    for (int i = 0; i < kParts; ++i) {
      numbering.GetOrCreateUniqueID(references[i].get());
      manager.AddDefinitionToConvert(i + 1, VORNIdentifier(&entities[i], nullptr), policy);
    }
  };
  FailingAllocator::FailFrom(nth, FailingAllocator::Mode::Persistent);
  try {
    number_and_queue();
  } catch (const std::bad_alloc&) {
  }
  FailingAllocator::Stop();

  // Starts from the first part again, so entries that got in before the failure are offered twice.
  // A turn may also have stopped between its two calls, numbered but not queued.
  number_and_queue();
  ASSERT_EQ(numbering.GetUniqueIDCount(), static_cast<unsigned>(kParts));
  for (int i = 0; i < kParts; ++i) {
    const auto id = static_cast<unsigned>(i) + 1;
    unsigned found = 0;
    EXPECT_TRUE(numbering.FindUniqueID(VORNIdentifier(&entities[i], nullptr), found));
    EXPECT_EQ(found, id);
    EXPECT_EQ(numbering.GetReferenceFromUniqueID(id), references[i].get());
    unsigned task = 0;
    int index = -1;
    EXPECT_TRUE(manager.FindTaskIdMech(id, task, index));
    // The third part, for example, has `i` 2 and id 3, hence task 3 * 16 + 2 = 50 at index 2.
    EXPECT_EQ(task, (id << 4) + 2);
    EXPECT_EQ(index, i);
  }
}

TEST(NumberingExhaustion, ADefinitionOrPartThatCouldNotBeAddedLeavesNothingBehind) {
  FailEachAllocationInTurn(NumberAndQueueUntilTheAllocatorFails, 2U * kParts);
}

}  // namespace
}  // namespace vornkel::test
