#include "services/KnxGroupAddressImportService.h"

#include <QString>
#include <QtConcurrent/QtConcurrentRun>
#include <fstream>
#include <new>

#include "utils/KnxCsvReader.h"

namespace orbisane {

namespace {

// The bytes of a regular file of at most `limit` bytes; none for anything else (a FIFO or a device
// would block or never end), or when the file grew past the limit while it was read.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::status(file, error)) || error) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > limit) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
  if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> KnxGroupAddressImportService::readCsvFile(const std::filesystem::path& file) {
  try {
    std::optional<std::string> bytes = readRegularFile(file, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return knxExportTextFromBytes(*std::move(bytes));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

QFuture<std::optional<KnxExportTable>> KnxGroupAddressImportService::readExportOffThread(
    const std::filesystem::path& file) {
  return QtConcurrent::run([file]() -> std::optional<KnxExportTable> {
    try {
      const std::optional<std::string> text = readCsvFile(file);
      if (!text) return std::nullopt;
      return readKnxExport(*text);
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
  });
}

std::string KnxGroupAddressImportService::unreadableMessage(const std::filesystem::path& file) {
  return "Could not read " + QString::fromStdU16String(file.filename().u16string()).toStdString() + ".";
}

}  // namespace orbisane
