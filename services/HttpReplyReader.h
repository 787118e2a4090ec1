#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace orbisane {

// Reads an HTTP/1.x reply as its bytes arrive: the status line, the header lines (all of them
// together within a size limit) and the body, framed by Content-Length, by chunks, or by the end of
// the connection, within the body's cap. Interim replies (1xx) are skipped. Holds no more than the
// body and one unfinished line.
class HttpReplyReader {
 public:
  enum class State {
    reading,
    complete,
    notHttp,       // the bytes cannot be the start of an HTTP/1.x reply
    badFraming,    // a length or a chunk size that cannot be read
    headTooLarge,  // the status line and the headers together pass their limit
    bodyTooLarge,  // the body passes its cap
  };

  static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

  // A reply to a HEAD request has no body, whatever its headers announce.
  HttpReplyReader(qint64 maxBodyBytes, bool headRequest);

  // Takes the next bytes of the connection; gives the state after them.
  State read(QByteArrayView bytes);
  // The connection ended: a body that runs to the end of the connection is complete then.
  State readEnd();

  State state() const { return state_; }
  int status() const { return status_; }  // 0 until a final status line was read
  bool headComplete() const { return part_ > Part::headers; }
  bool anyBytes() const { return anyBytes_; }
  QByteArray takeBody();

 private:
  enum class Part {
    statusLine,
    headers,
    lengthBody,
    chunkSize,
    chunkData,
    chunkEnd,
    trailers,
    untilEnd,
    done
  };

  // Each reads on from the given place and gives where reading goes on (-1 once the reader failed).
  qsizetype readPart(QByteArrayView bytes, qsizetype at);
  qsizetype readHeadLine(QByteArrayView bytes, qsizetype at);
  qsizetype readChunkLine(QByteArrayView bytes, qsizetype at);
  qsizetype readFramedBody(QByteArrayView bytes, qsizetype at);
  qsizetype readLine(QByteArrayView bytes, qsizetype at, qsizetype limit, QByteArray& line, bool& ended);
  qsizetype readBodyBytes(QByteArrayView bytes, qsizetype at, qint64 wanted);
  void onStatusLine(const QByteArray& line);
  void onHeaderLine(const QByteArray& line);
  void onHeadEnd();
  void onChunkSize(const QByteArray& line);
  void fail(State why);
  bool appendBody(QByteArrayView bytes);

  qint64 maxBodyBytes_;
  bool headRequest_;
  State state_ = State::reading;
  Part part_ = Part::statusLine;
  QByteArray line_;
  qsizetype headBytes_ = 0;
  int status_ = 0;
  int interimStatus_ = 0;
  qint64 contentLength_ = -1;
  bool chunked_ = false;
  qint64 bodyLeft_ = 0;  // of the announced length, or of the current chunk
  bool anyBytes_ = false;
  // The body in pieces of a bounded size: growing one array would copy it over and over, and hold
  // twice the cap for a moment.
  std::vector<QByteArray> body_;
  qint64 bodyBytes_ = 0;
};

}  // namespace orbisane
