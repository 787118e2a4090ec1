#pragma once

#include <QString>
#include <QUrl>

namespace orbisane::testing {

// A host name whose lookup the test holds, as a name server that is slow to answer would: every lookup
// of kHost in this program waits until the test lets it go (release, or the end of the object), then
// finds 127.0.0.1. The wait also ends by itself after kBoundMs, so that a test that fails never hangs.
// Lookups of any other name go to the system as they are. One object at a time.
class HeldNameLookup {
 public:
  static constexpr const char* kHost = "held-lookup.test";
  static constexpr int kBoundMs = 15000;

  HeldNameLookup();
  ~HeldNameLookup();
  HeldNameLookup(const HeldNameLookup&) = delete;
  HeldNameLookup& operator=(const HeldNameLookup&) = delete;

  // "http://held-lookup.test:<port><path>"
  static QUrl url(int port, const QString& path);

  // A lookup of the name is waiting now.
  bool held() const;
  // Lets every lookup of the name go, those waiting now and those to come.
  void release();
};

}  // namespace orbisane::testing
