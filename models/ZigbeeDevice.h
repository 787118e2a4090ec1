#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/ZigbeeDeviceKind.h"
#include "models/ZigbeeFunctionBinding.h"
#include "models/ZigbeeGang.h"
#include "models/ZigbeeScanResult.h"
#include "models/ZigbeeValueIds.h"

namespace orbisane {

// One device paired to the gateway's Zigbee coordinator. Each of the seven built-in functions (on/off,
// gang 2, brightness, colour, occupancy, temperature, humidity) has its value id, whether the gateway
// sends the value to KNX and its KNX group address; the kind decides which of them are used. Value
// ids are never typed: they are made from deviceValueSlug of the name and the id, and made anew when
// the name changes (withName). Read strictly; a device without an id gets a fresh one.
struct ZigbeeDevice : TableRecord<ZigbeeDevice, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> ieeeAddr;  // as the gateway reports it; empty until set
  ReadOnly<ZigbeeDeviceKind> kind{ZigbeeDeviceKind::switchKind};
  ReadOnly<bool> enabled{true};
  ReadOnly<std::string> onOffValueId;
  ReadOnly<bool> publishOnOffToKnx{false};
  ReadOnly<std::string> onOffKnxGroupAddress;
  ReadOnly<bool> twoGang{false};
  ReadOnly<std::string> onOff2ValueId;
  ReadOnly<bool> publishOnOff2ToKnx{false};
  ReadOnly<std::string> onOff2KnxGroupAddress;
  ReadOnly<std::vector<ZigbeeGang>> extraGangs;  // gangs 3, 4, ... of a switch
  ReadOnly<std::string> brightnessValueId;
  ReadOnly<bool> publishBrightnessToKnx{false};
  ReadOnly<std::string> brightnessKnxGroupAddress;
  ReadOnly<std::string> colorValueId;
  ReadOnly<bool> publishColorToKnx{false};
  ReadOnly<std::string> colorKnxGroupAddress;
  ReadOnly<std::string> occupancyValueId;
  ReadOnly<bool> publishOccupancyToKnx{false};
  ReadOnly<std::string> occupancyKnxGroupAddress;
  ReadOnly<std::string> temperatureValueId;
  ReadOnly<bool> publishTemperatureToKnx{false};
  ReadOnly<std::string> temperatureKnxGroupAddress;
  ReadOnly<std::string> humidityValueId;
  ReadOnly<bool> publishHumidityToKnx{false};
  ReadOnly<std::string> humidityKnxGroupAddress;
  ReadOnly<std::vector<ZigbeeFunctionBinding>> functionBindings;  // in learned order

  // The device part of its value ids, from its name and id.
  std::string valueSlug() const { return deviceValueSlug(name(), id()); }

  // A copy with the name. When it differs from the current one (exactly), the value ids follow it:
  // the seven built-in ones are made anew, every extra gang becomes a new gang (fresh id, the value id
  // of its position, its publish flag and address kept), and every learned function keeps its id and
  // takes the value id of its function. Change the name only here, never through `with`.
  ZigbeeDevice withName(std::string newName) const;

  // A copy with one more extra gang at the end: fresh id, publishing off, no address, and the value id
  // of the smallest gang number from 3 up that none of the device's gang value ids ends in, so that a
  // gang added after a removal never repeats a value id. The other gangs are kept as they are.
  ZigbeeDevice withExtraGangAdded() const;

  // A copy without the extra gang at the position; the others keep their ids and value ids.
  ZigbeeDevice withExtraGangRemoved(std::size_t position) const;

  // A copy with the seven built-in value ids made from the slug.
  ZigbeeDevice withBuiltInValueIds(const std::string& slug) const;

  // True when the gateway learned the device's real gangs (a function whose name starts with "gang_").
  bool hasLearnedGangs() const;

  template <class R = ZigbeeDevice>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).freshWhenMissing(newZigbeeDeviceId),
        field("name", &R::name),
        field("ieeeAddr", &R::ieeeAddr),
        field("kind", &R::kind),
        field("enabled", &R::enabled),
        field("onOffValueId", &R::onOffValueId),
        field("publishOnOffToKnx", &R::publishOnOffToKnx),
        field("onOffKnxGroupAddress", &R::onOffKnxGroupAddress),
        field("twoGang", &R::twoGang),
        field("onOff2ValueId", &R::onOff2ValueId),
        field("publishOnOff2ToKnx", &R::publishOnOff2ToKnx),
        field("onOff2KnxGroupAddress", &R::onOff2KnxGroupAddress),
        field("extraGangs", &R::extraGangs),
        field("brightnessValueId", &R::brightnessValueId),
        field("publishBrightnessToKnx", &R::publishBrightnessToKnx),
        field("brightnessKnxGroupAddress", &R::brightnessKnxGroupAddress),
        field("colorValueId", &R::colorValueId),
        field("publishColorToKnx", &R::publishColorToKnx),
        field("colorKnxGroupAddress", &R::colorKnxGroupAddress),
        field("occupancyValueId", &R::occupancyValueId),
        field("publishOccupancyToKnx", &R::publishOccupancyToKnx),
        field("occupancyKnxGroupAddress", &R::occupancyKnxGroupAddress),
        field("temperatureValueId", &R::temperatureValueId),
        field("publishTemperatureToKnx", &R::publishTemperatureToKnx),
        field("temperatureKnxGroupAddress", &R::temperatureKnxGroupAddress),
        field("humidityValueId", &R::humidityValueId),
        field("publishHumidityToKnx", &R::publishHumidityToKnx),
        field("humidityKnxGroupAddress", &R::humidityKnxGroupAddress),
        field("functionBindings", &R::functionBindings),
    };
    return table;
  }
};

// A new device when n devices are already in the list: a fresh id, the name "Device " + (n + 1), the
// seven value ids made from its slug, a switch, enabled, nothing published, no gangs or functions.
ZigbeeDevice createZigbeeDevice(std::size_t n);

// The device that pairing adds for a found device when n devices are already in the list: the id and
// value ids of createZigbeeDevice(n) (from its name "Device " + (n + 1), not from the model), named
// by the model when it has one, with the found address, the guessed kind, second gang and extra gangs
// (value ids by position from 3), and a learned function for each capability named by its name (an
// empty name counts), else its property; capabilities without such a name are left out, and so is a
// capability whose name an earlier one already took, so that no two functions share a value id.
ZigbeeDevice pairedZigbeeDevice(std::size_t n, const ZigbeeScanResult& found);

// A copy of the device for the same kind of hardware: a fresh id, the name followed by " Copy", no IEEE
// address, and every value id made from the slug of the new name and id (extra gangs numbered by
// position from 3 with fresh ids, learned functions with fresh ids); kind, enabled, second gang and
// every publish flag and KNX address kept.
ZigbeeDevice clonedZigbeeDevice(const ZigbeeDevice& source);

// Instantiated once, in ZigbeeDevice.cpp.
extern template class TableRecord<ZigbeeDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
