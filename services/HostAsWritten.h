#pragma once

#include <QString>

namespace orbisane {

// Whether the text is a host name or an IP address (an IPv6 address in brackets) that a URL takes as it
// is written. Text of digits and dots must be a whole IPv4 address without leading zeros, and a name
// must not stand for another address: the URL parser would take "10.0.0" for 10.0.0.0, "010.0.0.1" for
// 8.0.0.1, "0x7f.1" and "2130706433" for 127.0.0.1, so that a request would go to another host than
// the one shown to the user.
bool isHostAsWritten(const QString& host);

}  // namespace orbisane
