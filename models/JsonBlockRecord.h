#pragma once

#include "models/JsonBlock.h"

namespace orbisane {

// A record that keeps the JSON object it was read from (see JsonBlock) and reads a few typed fields
// from it. Its writer gives that object back, with the typed fields that were changed through the
// record's copyWith set in place. Two records are equal when their objects are.
template <class Record>
class JsonBlockRecord {
 public:
  const JsonBlock& block() const { return block_; }
  Json toJson() const { return block_.json(); }

  friend bool operator==(const Record& a, const Record& b) { return a.block() == b.block(); }

 protected:
  JsonBlock block_;
};

}  // namespace orbisane
