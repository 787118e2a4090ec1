/*
 * Feeds raw HTTP replies to an HttpReplyReader and checks the state it ends in, the status it read
 * and the body it kept. The replies stand in one table, and a helper plays each of them into a
 * fresh reader, whole and cut into small pieces, so that a result depending on where the network
 * cuts the bytes shows up as a failure. The end of the connection is a separate step after the
 * bytes, because a reply without a length is complete only then. A second test feeds header lines
 * without end to see that the reader stops by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/HttpReplyReader.h"

namespace http_reply_reader_test {

using namespace orbisane;
using State = HttpReplyReader::State;

namespace {

// The body cap given to the readers here. The cases are built around it: 64 bytes are accepted and
// 65 refused, so another value needs other cases.
constexpr qint64 kCap = 64;

struct Read {
  State state;
  int status;
  std::string body;
};

// Reads the reply in pieces of the given size (0: whole), then the end of the connection when
// closed is set.
Read readInPieces(const std::string& reply, std::size_t piece, bool closed, bool head = false) {
  // The head flag says that the reply answers a HEAD request: its Content-Length then announces a
  // body that does not come, and the reply is complete after the headers.
  HttpReplyReader reader(kCap, head);
  // Piece 0 makes the step as long as the reply. With pieces of 2, a reply of 5 bytes is read as
  // 2, 2 and 1, as the min below shortens the last one.
  const std::size_t step = piece == 0 ? std::max<std::size_t>(reply.size(), 1) : piece;
  // Feeding stops once the reader leaves the reading state. Bytes past the end of a reply
  // therefore reach the reader only when they share a piece with its last byte, as they do in the
  // whole run.
  for (std::size_t at = 0; at < reply.size() && reader.state() == State::reading; at += step)
    reader.read(QByteArrayView(reply.data() + at, static_cast<qsizetype>(std::min(step, reply.size() - at))));
  // The end is also given to a reader that has already failed, so the closed cases for
  // bodyTooLarge and notHttp check that it leaves their state alone.
  if (closed) reader.readEnd();
  const State state = reader.state();
  const int status = reader.status();
  return {state, status, reader.takeBody().toStdString()};
}

struct Case {
  const char* name;
  std::string reply;
  bool closed;  // the connection ends after the bytes
  State state;
  // 0 where the head was not accepted, which includes a bad Content-Length. A fault in the chunks
  // comes after the head, so the status stays 200 there.
  int status;
  // Empty for the failures, even where bytes came in before the fault, such as the "ok" of the
  // chunk without its line end. A reply still being read gives what has arrived so far.
  std::string body;
  bool head = false;
};

}  // namespace

// Every reply is read the same, whole or cut into pieces of any size down to single bytes.
TEST(HttpReplyReader, FramingAndFailures) {
  // The padding alone is as long as the limit, so the head passes it together with its status
  // line, although it does end properly.
  const std::string headBeyondLimit =
      "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(HttpReplyReader::kMaxHeadBytes, 'a') + "\r\n\r\n";
  // Chunk sizes are hexadecimal: "3;x=1" brings abc, "A" brings ten digits, 13 bytes in all. In
  // the case beyond the cap, "40" is 64 bytes, which just fits, and the next size line of 1
  // already fails before its byte is sent.
  const std::vector<Case> cases = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, State::complete, 200, "hello"},
      {"length, bytes after it not read", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false,
       State::complete, 200, "he"},
      {"length at the cap", "HTTP/1.0 201 Created\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'x'), false,
       State::complete, 201, std::string(64, 'x')},
      {"length beyond the cap", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", false, State::bodyTooLarge, 200,
       ""},
      {"no length: until the end", "HTTP/1.1 500 Oops\r\n\r\n{\"error\":1}", true, State::complete, 500,
       "{\"error\":1}"},
      {"no length: still reading", "HTTP/1.1 500 Oops\r\n\r\n{\"error\":1}", false, State::reading, 500,
       "{\"error\":1}"},
      {"no length beyond the cap", "HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'x'), true, State::bodyTooLarge, 200,
       ""},
      {"chunks with extensions and trailers",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3;x=1\r\nabc\r\nA\r\n0123456789\r\n0\r\n"
       "X-Sum: 1\r\n\r\n",
       false, State::complete, 200, "abc0123456789"},
      {"chunks beyond the cap",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'x') + "\r\n1\r\n", false,
       State::bodyTooLarge, 200, ""},
      {"chunked wins over a length",
       "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false,
       State::complete, 200, "ok"},
      {"chunk size not hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
       State::badFraming, 200, ""},
      {"chunk without its line end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokXX\r\n", false,
       State::badFraming, 200, ""},
      {"chunk size line without end",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + std::string(2000, ' '), false,
       State::badFraming, 200, ""},
      {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n\r\nhello", false, State::badFraming, 0,
       ""},
      {"two different lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length: 6\r\n\r\nhello", false,
       State::badFraming, 0, ""},
      {"line ends without carriage returns", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, State::complete,
       200, "ok"},
      {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
       false, State::complete, 200, "ok"},
      {"no body with 204", "HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n", false, State::complete, 204,
       ""},
      {"no body for HEAD", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", false, State::complete, 200, "", true},
      {"headers beyond their limit", headBeyondLimit, false, State::headTooLarge, 0, ""},
      {"a head cut short", "HTTP/1.1 200 OK\r\nContent-Le", true, State::reading, 0, ""},
      {"not HTTP", "SSH-2.0-OpenSSH_9.6\r\n", true, State::notHttp, 0, ""},
      {"not HTTP at the first byte", std::string(1, '\0'), false, State::notHttp, 0, ""},
      {"HTTP of another version", "HTTP/2 200\r\n\r\n", false, State::notHttp, 0, ""},
      {"a status of two digits", "HTTP/1.1 20 OK\r\n\r\n", false, State::notHttp, 0, ""},
      {"a status out of range", "HTTP/1.1 999 OK\r\n\r\n", false, State::notHttp, 0, ""},
  };
  for (const Case& c : cases) {
    // Single bytes separate each carriage return from its line feed; 2 and 7 put the cuts at other
    // places in the same reply.
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      const Read read = readInPieces(c.reply, piece, c.closed, c.head);
      EXPECT_EQ(read.state, c.state);
      EXPECT_EQ(read.status, c.status);
      EXPECT_EQ(read.body, c.body);
    }
  }
}

// A head without end is refused once it passes the limit, whatever comes after it.
TEST(HttpReplyReader, AnEndlessHeadStopsAtItsLimit) {
  HttpReplyReader reader(kCap, false);
  reader.read("HTTP/1.1 200 OK\r\n");
  const QByteArray line = "X-Pad: aaaaaaaaaaaaaaaaaaaaaaaa\r\n";
  qsizetype fed = 0;
  // The bound of four times the limit ends the loop if the reader never refuses, so that such an
  // error fails the test instead of hanging it.
  while (reader.state() == State::reading && fed < 4 * HttpReplyReader::kMaxHeadBytes) {
    reader.read(line);
    fed += line.size();
  }
  EXPECT_EQ(reader.state(), State::headTooLarge);
  // The status line is not counted in fed. The line that passes the limit must be the last one
  // taken, hence at most one line more than the limit.
  EXPECT_LE(fed, HttpReplyReader::kMaxHeadBytes + line.size());
}

}  // namespace http_reply_reader_test
