#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One KNX value that the value store keeps on the gateway: its group address, how it survives a
// restart and when it is read from or published to the bus. Other engines refer to it by `id` (as
// "value-store:" + id), which never changes. Read strictly: a value of the wrong JSON kind, or a
// missing id, fails the read; texts are kept as stored.
struct StoredValue : TableRecord<StoredValue, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Stored value"};  // may be empty
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> dataType{"1.001"};
  ReadOnly<bool> persistent{true};
  ReadOnly<bool> readableFromBus{true};
  ReadOnly<bool> readAtStartup;
  ReadOnly<bool> writeAtStartup;
  ReadOnly<std::string> startupWriteOrder{"after-read"};  // "before-read" or "after-read"
  ReadOnly<bool> includeInScheduledPublish{true};

  // "value-store:" + id: how MQTT bindings and logic blocks name the value.
  std::string valueId() const { return "value-store:" + id(); }

  template <class R = StoredValue>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("groupAddress", &R::groupAddress),
        field("dataType", &R::dataType),
        field("persistent", &R::persistent),
        field("readableFromBus", &R::readableFromBus),
        field("readAtStartup", &R::readAtStartup),
        field("writeAtStartup", &R::writeAtStartup),
        field("startupWriteOrder", &R::startupWriteOrder),
        field("includeInScheduledPublish", &R::includeInScheduledPublish),
    };
    return table;
  }
};

// "stored-value-", the time in microseconds, "-" and a counter of its own.
std::string newStoredValueId();

// A new stored value with the defaults and an id that none of the listed values has.
StoredValue createStoredValue(const std::vector<StoredValue>& existing);

// Instantiated once, in StoredValue.cpp.
extern template class TableRecord<StoredValue, UnknownKeys::KeptAfter>;

}  // namespace orbisane
