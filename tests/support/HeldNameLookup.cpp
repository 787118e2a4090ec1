#include "support/HeldNameLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace orbisane::testing {

namespace {

std::atomic<bool> released{true};
std::atomic<int> waiting{0};

// Waits while the name is held, at most the bound.
void holdLookup() {
  ++waiting;
  const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(HeldNameLookup::kBoundMs);
  while (!released.load() && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  --waiting;
}

}  // namespace

HeldNameLookup::HeldNameLookup() { released = false; }

HeldNameLookup::~HeldNameLookup() {
  release();
  // A lookup let go leaves at once; none of them outlives the object.
  while (waiting.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QUrl HeldNameLookup::url(int port, const QString& path) {
  return QUrl(QStringLiteral("http://%1:%2%3").arg(QLatin1String(kHost)).arg(port).arg(path));
}

bool HeldNameLookup::held() const { return waiting.load() > 0; }

void HeldNameLookup::release() { released = true; }

}  // namespace orbisane::testing

// The program's own name lookup, ahead of the C library's: the held name waits, then is found at
// 127.0.0.1; every other name is the library's.
extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** found) {
  using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
  static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  if (node != nullptr && std::strcmp(node, orbisane::testing::HeldNameLookup::kHost) == 0) {
    orbisane::testing::holdLookup();
    return system("127.0.0.1", service, hints, found);
  }
  return system(node, service, hints, found);
}
