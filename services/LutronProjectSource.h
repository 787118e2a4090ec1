#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QFuture>
#include <QString>

namespace orbisane {

// What a source of the Lutron project XML gave: its text, nothing (no file was chosen), or a failure
// with its message in the user's words.
struct LutronSourceResult {
  std::optional<std::string> text;
  std::optional<std::string> failure;

  static LutronSourceResult ofText(std::string text);
  static LutronSourceResult failed(std::string message);
};

// The largest project XML the tool reads, from a file or from the processor.
inline constexpr std::int64_t kMaxLutronProjectBytes = 64LL * 1024 * 1024;

// Reads a chosen project XML file whole as UTF-8 text on a worker thread. A file that cannot be
// read, is no regular file, is larger than kMaxLutronProjectBytes or is not valid UTF-8 fails with a
// message that says which.
QFuture<LutronSourceResult> readLutronProjectFile(const std::filesystem::path& file);

// The time limits of a read from the processor, each over its whole phase.
struct LutronFetchLimits {
  int connectMs = 6'000;  // reaching the processor once its address is known
  int openMs = 8'000;     // from the start until the connection stands (the address lookup included)
  int headMs = 20'000;    // sending the request and receiving the response head
  int bodyMs = 30'000;    // receiving the body
  std::int64_t maxBodyBytes = kMaxLutronProjectBytes;
};

// Fetches "/DbXmlInfo.xml" from the Lutron processor at the address (a host name or IP address with
// an optional port) over plain HTTP, with no headers of its own beyond Host and Connection. An empty
// address, or one that is no host and port, fails before anything is sent. A status other than 200
// fails with the status (redirects are not followed); the body must be valid UTF-8 and at most
// maxBodyBytes. A limit that passes fails with "did not answer"; a refused connection, or one not
// made within connectMs, with "Could not reach". The connection is closed however the fetch ends.
QFuture<LutronSourceResult> fetchLutronProjectXml(const QString& address, LutronFetchLimits limits = {});

// Why the address is no processor address (a host name or IP address with an optional port); none
// when it is one. The address is taken trimmed.
std::optional<std::string> lutronAddressProblem(const QString& address);

}  // namespace orbisane
