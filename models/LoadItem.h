#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One managed load of the power flow manager. Read strictly: a load without a text "id" fails the
// read; the power and the priority are not bounded when read (the loads editor keeps the power at 0
// or above and the priority within 1 to 99). Both addresses follow the protocol.
struct LoadItem : TableRecord<LoadItem, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name{"Managed load"};
  ReadOnly<std::string> color{"var(--qx-color-brand)"};
  ReadOnly<std::string> icon{"bolt"};
  ReadOnly<double> nominalPowerW{1000};
  ReadOnly<std::string> protocol{"knx"};  // "knx", "modbus", "mqtt" or "gewiss"
  ReadOnly<std::string> controlAddress;
  ReadOnly<bool> meteringEnabled{false};
  ReadOnly<std::string> meteringAddress;
  ReadOnly<int> priority{1};
  ReadOnly<bool> shedEnabled{true};

  template <class R = LoadItem>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("color", &R::color),
        field("icon", &R::icon),
        field("nominalPowerW", &R::nominalPowerW),
        field("protocol", &R::protocol),
        field("controlAddress", &R::controlAddress),
        field("meteringEnabled", &R::meteringEnabled),
        field("meteringAddress", &R::meteringAddress),
        field("priority", &R::priority),
        field("shedEnabled", &R::shedEnabled),
    };
    return table;
  }
};

// "load-", the time in microseconds, "-" and a counter of its own; never one of the loads' ids.
std::string newLoadItemId(const std::vector<LoadItem>& loads = {});

// A new load with a fresh id and every other field at its default.
LoadItem createLoadItem(const std::vector<LoadItem>& loads = {});

// Instantiated once, in LoadItem.cpp.
extern template class TableRecord<LoadItem, UnknownKeys::KeptAfter>;

}  // namespace orbisane
