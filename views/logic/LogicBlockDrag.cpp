/*
 * Carries a palette block through a drag as a small JSON object under a private MIME type.
 * toMimeData writes the four values and of reads them back, so both must keep the same keys.
 */
#include "views/logic/LogicBlockDrag.h"

#include <QMimeData>

#include "core/Json.h"

namespace orbisane::views::logic {

namespace {

constexpr const char* kMimeType = "application/x-orbisane-logic-block";

}  // namespace

QMimeData* LogicBlockDrag::toMimeData() const {
  auto* data = new QMimeData;
  const Json carried = {{"category", category}, {"type", type}, {"grabX", grab.x()}, {"grabY", grab.y()}};
  data->setData(kMimeType, QByteArray::fromStdString(carried.dump()));
  return data;
}

std::optional<LogicBlockDrag> LogicBlockDrag::of(const QMimeData& data) {
  if (!data.hasFormat(kMimeType)) return std::nullopt;
  // The last argument turns off exceptions: broken text gives a discarded value, which the object
  // test below rejects.
  const Json carried = Json::parse(data.data(kMimeType).toStdString(), nullptr, false);
  if (!carried.is_object()) return std::nullopt;
  // Another program may drag anything under this type: a value of another kind is no block of ours.
  const auto holds = [&carried](const char* key, bool (Json::*kind)() const noexcept) {
    // A missing key passes and takes its default below, but one of the wrong kind must be refused
    // first, because value() would throw on it.
    const auto found = carried.find(key);
    return found == carried.end() || ((*found).*kind)();
  };
  if (!holds("category", &Json::is_string) || !holds("type", &Json::is_string) ||
      !holds("grabX", &Json::is_number) || !holds("grabY", &Json::is_number))
    return std::nullopt;
  return LogicBlockDrag{carried.value("category", ""), carried.value("type", ""),
                        QPointF(carried.value("grabX", 0.0), carried.value("grabY", 0.0))};
}

}  // namespace orbisane::views::logic
