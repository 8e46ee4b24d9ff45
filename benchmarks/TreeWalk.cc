// Heap allocations for each instance of a walk over the input tree.

#include <cstdlib>
#include <new>

#include <VORNKel/InputPSInstance.h>

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace {

// The count is kept per thread, so what other threads allocate during the walk stays out of the
// figure.
thread_local long allocations = 0;

}  // namespace

// The program's own operators stand in for the runtime's, in every library that it loads.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer null for a size of 0, which would pass for a failure here, so an empty
  // request takes one byte.
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
// Blocks come from malloc above, so both forms of delete must give them back with free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace vornkel::bench {
namespace {

/// The number of instances visited.
long Walk(const VORNKelInputPSInstance& instance) {
  // Name, position and reference are asked of each instance so that whatever they allocate enters
  // the count.
  double rotation[3][3], translation[3];
  benchmark::DoNotOptimize(instance.GetInstanceName());
  instance.GetInstancePositionMatrix(rotation, translation);
  const VORNKelInputPSReference reference = instance.GetReference();

  // The instance counts itself, then adds what each subtree returns; one without children returns
  // 1.
  long visited = 1;
  for (int i = 0; i < reference.GetInstancesCount(); ++i) visited += Walk(reference.GetInstance(i));
  return visited;
}

double AllocationsForEachInstance() {
  Host host;
  host.Write("row.vkel", ManyInstances(999));
  VORNKelInputProductStructure product;
  host.Import(
      host.Write("grid.vkel", R"("definitions": [{"id": "row", "assembly": "row.vkel"}],
                                         "instances": [)" +
                                  Repeat(100, R"({"id": "r#", "definition": "row"})") + "]"),
      product);

  // Counting starts after the import, so building the structure costs nothing in the figure.
  const long before = allocations;
  long visited = 0;
  for (int i = 0; i < product.GetRootInstancesCount(); ++i) {
    visited += Walk(product.GetRootInstance(i));
  }
  // Each of the 100 rows counts itself and its 999 instances: 100 * (1 + 999) = 100,000.
  Check(visited == 100'000, "the walk missed instances");
  return static_cast<double>(allocations - before) / static_cast<double>(visited);
}

}  // namespace

void AddTreeWalkFigures() {
  AddFigure("Walking the input tree: heap allocations an instance", Target::AtMost(5),
            AllocationsForEachInstance);
}

}  // namespace vornkel::bench
