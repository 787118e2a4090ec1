#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/KnxTelegram.h"

namespace orbisane {

// Group-address text ("1/1/1") to the datapoint-type text imported for it ("9.001").
using KnxTypeMap = std::map<std::string, std::string, std::less<>>;

// Decodes KNXnet/IP routing indications into group telegrams. Every datagram is untrusted: no byte
// is read outside it and nothing it holds makes these operations throw.
class KnxTelegramDecoder {
 public:
  // The datapoint types of the imported group addresses, leaving out empty and "Unknown" ones.
  static KnxTypeMap typeMapOf(const std::vector<KnxGroupAddress>& groupAddresses);

  // The group telegram of a routing indication (L_Data.ind to a group address, with a read, response
  // or write), its value decoded by the type the map holds for its destination; none for any other
  // datagram, including one too short for its own length fields.
  static std::optional<KnxTelegram> parse(
      std::span<const std::uint8_t> datagram, const KnxTypeMap& types,
      std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  // The datapoint label and value text of a payload: by the datapoint type when it names a known main
  // type and the payload fits it, else guessed from the payload's length; no label and hexadecimal
  // digits when nothing fits.
  static std::pair<std::optional<std::string>, std::string> decodeValue(
      std::span<const std::uint8_t> payload, const std::optional<std::string>& datapointType);

  // area.line.device: the top 4 bits, the next 4 and the low 8, in decimal.
  static std::string physicalAddress(std::uint16_t address);
  // main/middle/sub: the top 5 bits, the next 3 and the low 8, in decimal.
  static std::string groupAddress(std::uint16_t address);
};

}  // namespace orbisane
