#pragma once

#include <string>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// One limit-switch input of a gate. Read very tolerantly: texts are trimmed and any other kind gives
// the empty text; "system" and "nc" are taken only when stored exactly; the value id loses one
// leading "system:". Both addresses stay whatever the source; only the current source's is written:
// "source", then "groupAddress" and "dataType" "1.001" (KNX) or "valueId" (system), then "contact".
struct GateInput : TableRecord<GateInput, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Lenient;

  ReadOnly<std::string> source{"knx"};  // or "system"
  ReadOnly<std::string> groupAddress;   // used when the source is "knx"
  ReadOnly<std::string> valueId;        // without "system:", used when the source is "system"
  ReadOnly<std::string> contact{"no"};  // "no" (normally open) or "nc" (normally closed)

  // The address of the current source is not empty.
  bool isSet() const;

  // "dataType" is the fixed KNX type of the written form, not a key of its own.
  static GateInput fromJson(const Json& map);
  Json toJson() const;

  static bool isSource(const std::string& value) { return value == "knx" || value == "system"; }
  static bool isContact(const std::string& value) { return value == "no" || value == "nc"; }
  static std::string withoutSystemPrefix(std::string valueId);

  template <class R = GateInput>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("source", &R::source).acceptedWhen(isSource),
        field("groupAddress", &R::groupAddress),
        field("valueId", &R::valueId).cleanedBy(withoutSystemPrefix),
        field("contact", &R::contact).acceptedWhen(isContact),
    };
    return table;
  }
};

// Instantiated once, in GateInput.cpp.
extern template class TableRecord<GateInput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
