#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orbisane::testing {

// The source address of every telegram the tests send (15.15.250), so that a telegram of a real
// KNX network that happens to reach this machine is told apart.
constexpr quint16 kTestSource = 0xFFFA;
constexpr const char* kTestSourceText = "15.15.250";

// A routing indication of one group telegram: a write (apci 0x80), response (0x40) or read (0x00)
// from the test source to the destination, with a six-bit value when data is empty.
inline QByteArray routingFrame(quint16 destination, const QByteArray& data, quint8 apci = 0x80,
                               quint8 smallValue = 0) {
  QByteArray frame = QByteArray::fromHex("0610053000002900BCE0");
  frame.append(char(kTestSource >> 8)).append(char(kTestSource & 0xFF));
  frame.append(char(destination >> 8)).append(char(destination & 0xFF));
  frame.append(char(data.size() + 1)).append(char(0)).append(char(apci | (data.isEmpty() ? smallValue : 0)));
  frame.append(data);
  frame[4] = char(frame.size() >> 8);
  frame[5] = char(frame.size() & 0xFF);
  return frame;
}

}  // namespace orbisane::testing
