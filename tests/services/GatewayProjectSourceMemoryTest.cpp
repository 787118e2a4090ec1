// The memory a project downloaded from the gateway costs while it is received and checked: the
// peak above what the process held before, beside the size of the reply's body. Each row is a project
// of about 90 MB; the process's peak (support/PeakMemory.h) is started again before the download.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <string>

#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/AwaitFuture.h"
#include "support/FakeGateway.h"
#include "support/LargeProjectFixture.h"
#include "support/PeakMemory.h"

namespace gateway_project_source_memory_test {

using namespace orbisane;
using orbisane::testing::FakeGateway;
using orbisane::testing::peakMemoryBytes;
using orbisane::testing::resetPeakMemory;

namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr std::size_t kTargetBytes = 90u * 1024 * 1024;

// A project of many objects, grown to about the target size.
std::string manyObjects() {
  const std::size_t perObject =
      ProjectFileService::encode(orbisane::testing::largeProjectMap(1000)).size() / 1000;
  return ProjectFileService::encode(
      orbisane::testing::largeProjectMap(static_cast<int>(kTargetBytes / perObject)));
}

// A small project whose one custom image is about the target size.
std::string oneLargeImage() {
  Json map = orbisane::testing::largeProjectMap(10);
  map["customClipartImages"] =
      Json::array({{{"id", "custom:1"},
                    {"label", "Plan"},
                    {"dataUrl", "data:image/png;base64," + std::string(kTargetBytes, 'A')}}});
  return ProjectFileService::encode(map);
}

}  // namespace

TEST(GatewayProjectSourceMemory, TheDownloadPeaksWithinASmallMultipleOfItsBody) {
  struct Case {
    const char* name;
    std::string (*text)();
    // Of the body's size. What stays is the body itself, kept as the project's text; it is checked
    // as a project file without building the project or copying any of its texts, so the rest is the
    // exchange's own buffers (about 1.0 times the body in both rows).
    double maxMultiple;
  };
  const std::vector<Case> cases = {
      {"many objects", &manyObjects, 1.5},
      {"one large image", &oneLargeImage, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGateway gateway;
    gateway.on("GET", "/health", {204, ""});
    const std::size_t bodyBytes = [&] {
      std::string text = c.text();
      const std::size_t size = text.size();
      gateway.on("GET", "/api/project/source", {200, std::move(text)});
      return size;
    }();
    malloc_trim(0);  // what the allocator holds unused is given back first
    resetPeakMemory();
    const qint64 before = peakMemoryBytes();
    {
      const GatewayProject project =
          orbisane::testing::await(GatewayProjectSourceService::fetch(gateway.baseUri(), ""), 300'000);
      EXPECT_EQ(project.text().size(), bodyBytes);
    }
    const double growth = static_cast<double>(peakMemoryBytes() - before);
    std::printf("%s: body %.1f MiB, peak +%.1f MiB (%.2f times the body)\n", c.name, bodyBytes / kMebibyte,
                growth / kMebibyte, growth / static_cast<double>(bodyBytes));
    EXPECT_LT(growth, c.maxMultiple * static_cast<double>(bodyBytes));
  }
}

}  // namespace gateway_project_source_memory_test
