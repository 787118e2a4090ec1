#pragma once

// The process's peak resident memory, for the tests that bound what a call costs: resetPeakMemory(),
// run the call, then peakMemoryBytes() less what it gave right after the reset is how far the call
// raised it.
#include <QFile>
#include <QtGlobal>

namespace orbisane::testing {

// Starts the peak again from the memory in use now.
inline void resetPeakMemory() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

// The peak so far, in bytes, from the system's own count (VmHWM); 0 where the system does not tell.
inline qint64 peakMemoryBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
  }
  return 0;
}

// A bound on a peak's growth for a call that itself needs at most `programBytes`. Under
// AddressSanitizer the process also holds the sanitizer's own memory: the blocks freed meanwhile that
// it keeps back to catch a later use of them (its quarantine, at most 256 MiB by default) and a shadow
// byte for every eight bytes of the rest. That much is added there; a normal build keeps the bound as
// it is.
inline qint64 withSanitizerMemory(qint64 programBytes) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr qint64 kQuarantineBytes = qint64{256} * 1024 * 1024;
  return (programBytes + kQuarantineBytes) * 9 / 8;
#else
  return programBytes;
#endif
}

}  // namespace orbisane::testing
