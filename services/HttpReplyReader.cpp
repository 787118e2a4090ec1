#include "services/HttpReplyReader.h"

#include <algorithm>

namespace orbisane {

namespace {

constexpr QByteArrayView kVersionPrefix = "HTTP/1.";
constexpr qsizetype kMaxChunkSizeLine = 1024;  // the size in hex and any chunk extensions
constexpr int kMaxLengthDigits = 18;           // more would not fit a qint64
constexpr qsizetype kBodyPieceBytes = 1024 * 1024;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "HTTP/1.1 200 OK" and "HTTP/1.0 404": the version, a space, three digits, then a space or nothing.
int statusOf(QByteArrayView line) {
  if (line.size() < 12 || !line.startsWith(kVersionPrefix) || !isDigit(line[7]) || line[8] != ' ') return 0;
  for (qsizetype i = 9; i < 12; ++i)
    if (!isDigit(line[i])) return 0;
  if (line.size() > 12 && line[12] != ' ') return 0;
  const int status = line.sliced(9, 3).toInt();
  return status >= 100 && status <= 599 ? status : 0;
}

// Whether what arrived of the first line so far can still begin an HTTP/1.x status line.
bool canBeginStatusLine(QByteArrayView start) {
  const qsizetype compared = std::min(start.size(), kVersionPrefix.size());
  return start.first(compared) == kVersionPrefix.first(compared);
}

// The first bytes of the line so far followed by the next ones, as many as a version prefix has.
QByteArray startOf(const QByteArray& line, QByteArrayView next) {
  QByteArray start = line.first(std::min(line.size(), kVersionPrefix.size()));
  start.append(next.first(std::min(next.size(), kVersionPrefix.size() - start.size())));
  return start;
}

QByteArray withoutLineEnd(QByteArray line) {
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

// The digits of a length, or -1.
qint64 lengthOf(QByteArrayView text) {
  if (text.isEmpty() || text.size() > kMaxLengthDigits) return -1;
  for (const char c : text)
    if (!isDigit(c)) return -1;
  return text.toLongLong();
}

bool endsWithChunked(QByteArrayView codings) {
  const qsizetype comma = codings.lastIndexOf(',');
  return codings.sliced(comma + 1).trimmed().compare("chunked", Qt::CaseInsensitive) == 0;
}

}  // namespace

HttpReplyReader::HttpReplyReader(qint64 maxBodyBytes, bool headRequest)
    : maxBodyBytes_(maxBodyBytes), headRequest_(headRequest) {}

void HttpReplyReader::fail(State why) {
  state_ = why;
  body_.clear();
  bodyBytes_ = 0;
}

QByteArray HttpReplyReader::takeBody() {
  if (body_.size() == 1) return std::exchange(body_, {}).front();
  QByteArray whole;
  whole.reserve(bodyBytes_);
  for (QByteArray& piece : body_) whole.append(std::exchange(piece, {}));
  body_.clear();
  return whole;
}

HttpReplyReader::State HttpReplyReader::read(QByteArrayView bytes) {
  anyBytes_ = anyBytes_ || !bytes.isEmpty();
  qsizetype at = 0;
  while (at >= 0 && at < bytes.size() && state_ == State::reading) at = readPart(bytes, at);
  if (part_ == Part::done && state_ == State::reading) state_ = State::complete;
  return state_;
}

qsizetype HttpReplyReader::readPart(QByteArrayView bytes, qsizetype at) {
  switch (part_) {
    case Part::statusLine:
    case Part::headers:
    case Part::trailers: return readHeadLine(bytes, at);
    case Part::chunkSize:
    case Part::chunkEnd: return readChunkLine(bytes, at);
    case Part::lengthBody:
    case Part::chunkData: return readFramedBody(bytes, at);
    case Part::untilEnd: return readBodyBytes(bytes, at, -1);
    case Part::done: break;  // bytes after the reply are not read
  }
  return bytes.size();
}

qsizetype HttpReplyReader::readHeadLine(QByteArrayView bytes, qsizetype at) {
  if (part_ == Part::statusLine && !canBeginStatusLine(startOf(line_, bytes.sliced(at)))) {
    fail(State::notHttp);
    return -1;
  }
  bool ended = false;
  at = readLine(bytes, at, kMaxHeadBytes - headBytes_, line_, ended);
  if (at < 0 || !ended) return at;
  headBytes_ += line_.size();
  const QByteArray line = withoutLineEnd(std::exchange(line_, {}));
  if (part_ == Part::statusLine)
    onStatusLine(line);
  else if (part_ == Part::headers)
    onHeaderLine(line);
  else if (line.isEmpty())
    part_ = Part::done;  // the end of the trailer lines
  return at;
}

qsizetype HttpReplyReader::readChunkLine(QByteArrayView bytes, qsizetype at) {
  bool ended = false;
  at = readLine(bytes, at, kMaxChunkSizeLine, line_, ended);
  if (at < 0 || !ended) return at;
  const QByteArray line = withoutLineEnd(std::exchange(line_, {}));
  if (part_ == Part::chunkSize)
    onChunkSize(line);
  else if (line.isEmpty())
    part_ = Part::chunkSize;
  else
    fail(State::badFraming);  // a chunk longer than its size says
  return at;
}

qsizetype HttpReplyReader::readFramedBody(QByteArrayView bytes, qsizetype at) {
  at = readBodyBytes(bytes, at, bodyLeft_);
  if (bodyLeft_ == 0) part_ = part_ == Part::chunkData ? Part::chunkEnd : Part::done;
  return at;
}

HttpReplyReader::State HttpReplyReader::readEnd() {
  if (state_ == State::reading && part_ == Part::untilEnd) state_ = State::complete;
  return state_;
}

// Adds the bytes up to and with the next line end to the line; ended tells whether the line is
// whole. Gives where reading goes on, or -1 when the line passed the limit (the reader then failed).
qsizetype HttpReplyReader::readLine(QByteArrayView bytes, qsizetype at, qsizetype limit, QByteArray& line,
                                    bool& ended) {
  const qsizetype newline = bytes.indexOf('\n', at);
  ended = newline >= 0;
  const qsizetype end = ended ? newline + 1 : bytes.size();
  if (line.size() + (end - at) > limit) {
    fail(part_ == Part::chunkSize || part_ == Part::chunkEnd ? State::badFraming : State::headTooLarge);
    return -1;
  }
  line.append(bytes.sliced(at, end - at));
  return end;
}

qsizetype HttpReplyReader::readBodyBytes(QByteArrayView bytes, qsizetype at, qint64 wanted) {
  qsizetype taken = bytes.size() - at;
  if (wanted >= 0) taken = static_cast<qsizetype>(std::min<qint64>(taken, wanted));
  if (!appendBody(bytes.sliced(at, taken))) return bytes.size();
  if (wanted >= 0) bodyLeft_ -= taken;
  return at + taken;
}

bool HttpReplyReader::appendBody(QByteArrayView bytes) {
  if (bodyBytes_ + bytes.size() > maxBodyBytes_) {
    fail(State::bodyTooLarge);
    return false;
  }
  bodyBytes_ += bytes.size();
  while (!bytes.isEmpty()) {
    if (body_.empty() || body_.back().size() >= kBodyPieceBytes) body_.emplace_back();
    const qsizetype taken = std::min(bytes.size(), kBodyPieceBytes - body_.back().size());
    body_.back().append(bytes.first(taken));
    bytes = bytes.sliced(taken);
  }
  return true;
}

void HttpReplyReader::onStatusLine(const QByteArray& line) {
  const int status = statusOf(line);
  if (status == 0) return fail(State::notHttp);
  interimStatus_ = status;
  part_ = Part::headers;
}

void HttpReplyReader::onHeaderLine(const QByteArray& line) {
  if (line.isEmpty()) return onHeadEnd();
  const qsizetype colon = line.indexOf(':');
  // A line without a name, or a continuation of the line before: nothing that frames the reply.
  if (colon <= 0 || line.front() == ' ' || line.front() == '\t') return;
  const QByteArrayView name = QByteArrayView(line).first(colon).trimmed();
  const QByteArrayView value = QByteArrayView(line).sliced(colon + 1).trimmed();
  if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
    chunked_ = endsWithChunked(value);
  } else if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
    const qint64 length = lengthOf(value);
    if (length < 0 || (contentLength_ >= 0 && contentLength_ != length)) return fail(State::badFraming);
    contentLength_ = length;
  }
}

void HttpReplyReader::onHeadEnd() {
  const int status = std::exchange(interimStatus_, 0);
  if (status >= 100 && status <= 199 && status != 101) {
    // An interim reply: the final one follows with a head of its own.
    part_ = Part::statusLine;
    contentLength_ = -1;
    chunked_ = false;
    return;
  }
  status_ = status;
  if (headRequest_ || status == 101 || status == 204 || status == 304) {
    part_ = Part::done;
  } else if (chunked_) {
    part_ = Part::chunkSize;
  } else if (contentLength_ > maxBodyBytes_) {
    part_ = Part::lengthBody;
    fail(State::bodyTooLarge);
  } else if (contentLength_ >= 0) {
    bodyLeft_ = contentLength_;
    part_ = contentLength_ == 0 ? Part::done : Part::lengthBody;
  } else {
    part_ = Part::untilEnd;
  }
}

void HttpReplyReader::onChunkSize(const QByteArray& line) {
  const qsizetype extensions = line.indexOf(';');
  const QByteArrayView hex = QByteArrayView(line).first(extensions < 0 ? line.size() : extensions).trimmed();
  bool ok = !hex.isEmpty() && hex.size() <= 15;
  const qint64 size = ok ? hex.toLongLong(&ok, 16) : 0;
  if (!ok || size < 0) return fail(State::badFraming);
  if (size == 0) {
    headBytes_ = 0;  // the trailer lines have a head's limit of their own
    part_ = Part::trailers;
    return;
  }
  if (bodyBytes_ + size > maxBodyBytes_) return fail(State::bodyTooLarge);
  bodyLeft_ = size;
  part_ = Part::chunkData;
}

}  // namespace orbisane
