#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "models/TableRecord.h"

namespace orbisane {

// One parameter (a name and a value) that a virtual input sends with its HTTP request. "id" must be
// a text; the other keys default to empty texts. Keys it does not know are kept after its own.
struct NetworkRequestParameter : TableRecord<NetworkRequestParameter, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> id;
  ReadOnly<std::string> name;
  ReadOnly<std::string> value;

  template <class R = NetworkRequestParameter>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("value", &R::value),
    };
    return table;
  }
};

// "nio-param-", the time in microseconds, "-" and a counter of its own.
std::string newNetworkRequestParameterId();

// A new parameter with a fresh id and empty name and value.
NetworkRequestParameter createNetworkRequestParameter();

// Instantiated once, in NetworkRequestParameter.cpp.
extern template class TableRecord<NetworkRequestParameter, UnknownKeys::KeptAfter>;

}  // namespace orbisane
