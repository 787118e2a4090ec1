// The host's start-up reserve (Linux): once it is made, the heap blocks the first window takes (its
// picture among them) need no page faults of their own.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/Platform.h"

#ifdef __linux__

namespace {

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

// This thread's own: other threads of the test program may take faults meanwhile.
long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Kernels before 5.14 cannot make pages present in one call; the reserve does nothing there.
bool kernelPopulatesPages() {
  constexpr std::size_t size = 1 << 16;
  void* probe = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return false;
  const bool populated = madvise(probe, size, MADV_POPULATE_WRITE) == 0;
  munmap(probe, size);
  return populated;
}

TEST(StartupMemory, TheFirstWindowsHeapBlocksTakeNoFurtherPageFaults) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's allocator replaces the C library's heap";
#endif
  if (!kernelPopulatesPages()) GTEST_SKIP() << "this kernel cannot make pages present in one call";
  orbisane::host::reserveStartupMemory();
  const long before = minorFaults();
  // The window's picture at 1280 x 720 and a spread of small blocks: about 5 MB, 1,300 pages.
  std::vector<void*> blocks{std::malloc(1280 * 720 * 4)};
  for (int i = 0; i < 1500; ++i) blocks.push_back(std::malloc(1000));
  for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i], 1, i == 0 ? 1280 * 720 * 4 : 1000);
  const long faults = minorFaults() - before;
  for (void* block : blocks) std::free(block);
  EXPECT_LT(faults, 50);
}

}  // namespace

#endif  // __linux__
