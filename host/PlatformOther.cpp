// The host's platform layer on systems other than Windows.
#include "host/Platform.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace orbisane::host {

namespace {

#if defined(__linux__) && defined(__GLIBC__)
// About what the window has on its heap at its first frame: its widgets, styles and fonts, and its
// picture (1280 x 720 pixels, 3.5 MB).
constexpr std::size_t kStartupHeapBytes = 8u << 20;
constexpr std::size_t kPageBytes = 4096;
// Blocks up to this size come from the heap and not each from a mapping of its own, so that the
// window's picture lands in the prepared memory too. A freed block goes back to the heap, which is
// given back to the system only when its free top passes the trim size.
constexpr int kLargestHeapBlock = 16 << 20;
constexpr int kHeapTrimBytes = 32 << 20;
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14
#endif
#endif

}  // namespace

void reserveStartupMemory() {
#if defined(__linux__) && defined(__GLIBC__)
  // Every page touched for the first time costs a fault; in a virtual machine that is a trip to the
  // host, some ten times dearer than asking the kernel for all the pages at once. The heap grows by
  // the block, its pages are made present in one call, and the block is freed for the window to use.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kHeapTrimBytes);
  void* block = std::malloc(kStartupHeapBytes);
  if (block == nullptr) return;
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + kPageBytes - 1) & ~(kPageBytes - 1);
  // An older kernel refuses the advice; the pages then come one fault at a time, as without it.
  madvise(reinterpret_cast<void*>(start), kStartupHeapBytes - kPageBytes, MADV_POPULATE_WRITE);
  std::free(block);
#endif
}

void attachConsole() {}

void initialiseUiThread() {}

std::vector<std::string> argumentsAfterProgram(int argc, char* argv[]) {
  // The locale's encoding is UTF-8 on these systems; the arguments are passed on as they are.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

void applySystemTheme(std::uintptr_t) {}

void finishUiThread() {}

}  // namespace orbisane::host
