/*
 * Reads one CAN frame from the gateway's JSON, strict about field kinds, and formats its data for
 * display.
 */
#include "services/CanFrameEntry.h"

#include <QStringList>

#include "services/GatewayTime.h"
#include "utils/JsonRead.h"

namespace orbisane {

CanFrameEntry CanFrameEntry::fromJson(const Json& json) {
  const JsonFields fields(json, ReadMode::Strict);
  CanFrameEntry frame;
  frame.time = gatewayTimeOf(fields.value("time"));
  frame.direction = QString::fromStdString(fields.text("direction", "rx"));
  frame.canId = fields.integer<std::int64_t>("canId", 0);
  frame.extended = fields.flag("extended", false);
  frame.rtr = fields.flag("rtr", false);
  frame.data = QString::fromStdString(fields.text("data"));
  return frame;
}

QString CanFrameEntry::dataText() const {
  if (rtr) return QStringLiteral("remote request");
  QStringList pairs;
  // Splits by characters without checking them: "0A1B" becomes "0A 1B", an odd last character is
  // dropped, and empty data gives an empty text.
  for (qsizetype at = 0; at + 2 <= data.size(); at += 2) pairs << data.mid(at, 2);
  return pairs.join(' ');
}

}  // namespace orbisane
