/*
 * Packs a project for a deploy and unpacks it again. encodeForDeploy writes the envelope text,
 * gzips it and turns that into Base64; decodeFromDeploy undoes the last two steps and returns the
 * text unparsed. All of it works in memory, and a failed zlib or Base64 step ends in a
 * std::runtime_error.
 */
#include "services/GatewayProjectSourceService.h"

#include <QByteArray>

#include <zlib.h>

#include <array>
#include <stdexcept>

#include "services/ProjectFileService.h"

namespace orbisane {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with the gzip header and trailer
constexpr int kMemoryLevel = 8;

// The second argument completes the sentence "could not be ...", so it has to read as "compressed"
// or "read as Base64" does.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("The project source could not be ") + what + ".");
}

Bytef* bytesOf(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

}  // namespace

std::string GatewayProjectSourceService::encodeForDeploy(const Json& projectMap, std::int64_t savedAtMicros) {
  const std::string compressed = gzip(ProjectFileService::encode(projectMap, savedAtMicros));
  // fromRawData borrows the buffer of compressed, which must therefore live until toBase64 has
  // made its own array.
  return QByteArray::fromRawData(compressed.data(), static_cast<qsizetype>(compressed.size()))
      .toBase64()
      .toStdString();
}

std::string GatewayProjectSourceService::decodeFromDeploy(std::string_view source) {
  // Without the abort flag, Qt would skip invalid characters and decode the rest.
  const auto decoded =
      QByteArray::fromBase64Encoding(QByteArray(source.data(), static_cast<qsizetype>(source.size())),
                                     QByteArray::AbortOnBase64DecodingErrors);
  check(static_cast<bool>(decoded), "read as Base64");
  return gunzip(std::string_view((*decoded).constData(), static_cast<std::size_t>((*decoded).size())));
}

std::string GatewayProjectSourceService::gzip(std::string_view bytes, int level) {
  z_stream stream{};
  check(deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK,
        "compressed");
  // deflateBound gives the worst-case size for the stream just set up, so one deflate call with
  // Z_FINISH has room to end it.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = bytesOf(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Frees zlib's state before check can throw, so a failed deflate does not leak it.
  deflateEnd(&stream);
  check(result == Z_STREAM_END, "compressed");
  return out;
}

std::string GatewayProjectSourceService::gunzip(std::string_view bytes) {
  z_stream stream{};
  check(inflateInit2(&stream, kGzipWindowBits) == Z_OK, "uncompressed");
  stream.next_in = bytesOf(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, 64 * 1024> chunk{};
  int result = Z_OK;
  // Each pass yields at most 64 KiB: a text of 150 KiB comes out as 64, 64 and 22.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  inflateEnd(&stream);
  // Input that is empty or cut off never reaches Z_STREAM_END, so it is refused here instead of
  // returned as partial text.
  check(result == Z_STREAM_END, "uncompressed");
  return out;
}

}  // namespace orbisane
