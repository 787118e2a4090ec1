/*
 * Obtains the text of a Lutron project either from a local file or from a processor over HTTP, and
 * reports both in the same result type, as text or as a failure message. A file is checked and
 * read on a worker thread. An address is trimmed, split into host and port, and handed to a
 * LutronProcessorExchange that works on the calling thread, which therefore needs a running event
 * loop. An address that cannot be split gives a future that is already finished, so callers handle
 * it like any other failure.
 */
#include "services/LutronProjectSource.h"

#include <fstream>
#include <memory>
#include <new>
#include <system_error>

#include <QHostAddress>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include "services/HostAsWritten.h"
#include "services/LutronProcessorExchange.h"
#include "utils/StrictUtf8.h"

namespace orbisane {

namespace {

constexpr const char* kNotAnAddress =
    "The address of the Lutron processor is not valid. Give its host name or IP address, with a port if "
    "it needs one (for example 192.168.1.60 or 192.168.1.60:8080).";

// "64 MiB", or the bytes of a size that is no whole number of MiB.
std::string megabytes(std::int64_t bytes) {
  constexpr std::int64_t kMiB = 1024 * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// A processor address split into its host and port (80 when none is given).
struct HostAndPort {
  QString host;
  quint16 port = 80;
};

bool isHostNameChar(QChar c) {
  // Compares with ASCII ranges only, so a letter such as ü is refused, and so are the slash,
  // question mark, hash, at sign and space that would mark more than a host.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

std::optional<quint16> portOf(const QString& text) {
  // Five digits at most keep toInt far from overflow; the range check then refuses "0" and
  // "70000". Leading zeros are allowed, so "00080" gives 80.
  if (text.isEmpty() || text.size() > 5) return std::nullopt;
  for (const QChar c : text) {
    // Refuses signs and spaces, which toInt alone would accept, as in "+80".
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int port = text.toInt();
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<quint16>(port);
}

// "host", "host:port", "[v6]" or "[v6]:port"; none for anything else (a path, a query, a fragment, user
// information, white space, a bare IPv6 address).
std::optional<HostAndPort> hostAndPortOf(const QString& address) {
  QString host = address;
  QString port;
  if (address.startsWith('[')) {
    const qsizetype close = address.indexOf(']');
    if (close < 0) return std::nullopt;
    // For "[fe80::1]:8080" the closing bracket is at index 8, so the host is the 7 characters
    // "fe80::1" without brackets and the rest is ":8080".
    host = address.mid(1, close - 1);
    const QString rest = address.mid(close + 1);
    if (!rest.isEmpty()) {
      if (!rest.startsWith(':')) return std::nullopt;
      port = rest.mid(1);
      // A colon with nothing after it is an error and does not fall back to port 80.
      if (port.isEmpty()) return std::nullopt;
    }
    if (QHostAddress(host).protocol() != QAbstractSocket::IPv6Protocol) return std::nullopt;
  } else {
    const qsizetype colon = address.indexOf(':');
    if (colon >= 0) {
      // A second colon means an IPv6 address without brackets, where the end of the host and the
      // start of a port cannot be told apart.
      if (address.indexOf(':', colon + 1) >= 0) return std::nullopt;
      host = address.left(colon);
      port = address.mid(colon + 1);
      if (port.isEmpty()) return std::nullopt;
    }
    if (host.isEmpty()) return std::nullopt;
    for (const QChar c : host) {
      if (!isHostNameChar(c)) return std::nullopt;
    }
    if (!isHostAsWritten(host)) return std::nullopt;
  }
  HostAndPort parts{host, 80};
  // Port text is empty here only when no colon was written, as the branches above returned for an
  // empty port.
  if (!port.isEmpty()) {
    const std::optional<quint16> number = portOf(port);
    if (!number) return std::nullopt;
    parts.port = *number;
  }
  return parts;
}

QFuture<LutronSourceResult> readyFuture(LutronSourceResult result) {
  QPromise<LutronSourceResult> promise;
  promise.start();
  promise.addResult(std::move(result));
  // Must come before the promise goes out of scope: a QPromise destroyed unfinished cancels its
  // future.
  promise.finish();
  return promise.future();
}

LutronSourceResult readFile(const std::filesystem::path& file) {
  constexpr const char* kUnreadable = "The file cannot be read.";
  std::error_code error;
  // Tested before the file is opened, since opening a FIFO could block the worker. A link is
  // followed to its target.
  if (!std::filesystem::is_regular_file(std::filesystem::status(file, error)) || error)
    return LutronSourceResult::failed("It is not a file that can be read.");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return LutronSourceResult::failed(kUnreadable);
  if (size > static_cast<std::uintmax_t>(kMaxLutronProjectBytes))
    return LutronSourceResult::failed("The file is larger than " + megabytes(kMaxLutronProjectBytes) +
                                      ", more than the tool reads.");
  std::ifstream in(file, std::ios::binary);
  if (!in) return LutronSourceResult::failed(kUnreadable);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // Fewer bytes than the size taken above, as when the file shrank in between, count as unreadable
  // and not as a shorter project.
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size)
    return LutronSourceResult::failed(kUnreadable);
  if (!isStrictUtf8(bytes)) return LutronSourceResult::failed("The file is not valid UTF-8 text.");
  return LutronSourceResult::ofText(std::move(bytes));
}

}  // namespace

LutronSourceResult LutronSourceResult::ofText(std::string text) {
  LutronSourceResult result;
  result.text = std::move(text);
  return result;
}

LutronSourceResult LutronSourceResult::failed(std::string message) {
  LutronSourceResult result;
  result.failure = std::move(message);
  return result;
}

QFuture<LutronSourceResult> readLutronProjectFile(const std::filesystem::path& file) {
  // The path is captured by copy because the caller's reference may be gone by the time the worker
  // runs.
  return QtConcurrent::run([file]() -> LutronSourceResult {
    try {
      return readFile(file);
    } catch (const std::bad_alloc&) {
      // The whole file goes into one string, so its allocation can fail; caught here, that becomes
      // an ordinary failed result instead of an exception in the future.
      return LutronSourceResult::failed("The file does not fit in memory.");
    }
  });
}

std::optional<std::string> lutronAddressProblem(const QString& address) {
  const QString trimmed = address.trimmed();
  if (trimmed.isEmpty()) return std::string("The address of the Lutron processor is not set.");
  if (!hostAndPortOf(trimmed)) return std::string(kNotAnAddress);
  return std::nullopt;
}

QFuture<LutronSourceResult> fetchLutronProjectXml(const QString& address, LutronFetchLimits limits) {
  const QString trimmed = address.trimmed();
  if (std::optional<std::string> problem = lutronAddressProblem(trimmed))
    return readyFuture(LutronSourceResult::failed(std::move(*problem)));
  // Always holds a value, because lutronAddressProblem has just split the same trimmed text.
  const HostAndPort parts = *hostAndPortOf(trimmed);
  auto promise = std::make_shared<QPromise<LutronSourceResult>>();
  promise->start();
  // Taken before the promise pointer is moved into the exchange, after which it is null here.
  QFuture<LutronSourceResult> future = promise->future();
  // Nothing here keeps or deletes the exchange; it deletes itself once it has settled the promise.
  auto* exchange = new LutronProcessorExchange(parts.host, parts.port, trimmed, limits, std::move(promise));
  exchange->start();
  return future;
}

}  // namespace orbisane
