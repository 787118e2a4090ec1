#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "models/TableRecord.h"

namespace orbisane {

// One group address imported from an ETS export. The project keeps them as "knxGroupAddresses".
// Every key must hold a text when present (another kind throws JsonTypeError); written as "address",
// "name", "dpt" and, when set, "description", then the keys it does not know as they were read.
struct KnxGroupAddress : TableRecord<KnxGroupAddress, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> address;  // main/middle/sub
  ReadOnly<std::string> name;
  ReadOnly<std::string> dpt{"Unknown"};
  ReadOnly<std::optional<std::string>> description;

  KnxGroupAddress() = default;
  KnxGroupAddress(std::string address, std::string name, std::string dpt,
                  std::optional<std::string> description = std::nullopt)
      : address(std::move(address)),
        name(std::move(name)),
        dpt(std::move(dpt)),
        description(std::move(description)) {}

  template <class R = KnxGroupAddress>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("address", &R::address),
        field("name", &R::name),
        field("dpt", &R::dpt),
        field("description", &R::description).writtenOnlyWhenSet(),
    };
    return table;
  }
};

// Instantiated once, in KnxGroupAddress.cpp.
extern template class TableRecord<KnxGroupAddress, UnknownKeys::KeptAfter>;

}  // namespace orbisane
