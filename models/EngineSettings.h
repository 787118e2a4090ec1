#pragma once

#include <optional>
#include <string>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// The settings record of one engine or interface of the gateway, held by the editor under its
// project key. Until the engine's own editor reads and writes every field, the record keeps the
// engine's whole block (so a save never drops settings it does not know) and exposes `enabled` and
// the fields that the editor and the canvas read. fromJson of an empty map is the default record,
// which is disabled.
template <class Record>
class EngineSettings : public JsonBlockRecord<Record> {
 public:
  bool enabled() const { return enabled_; }

 protected:
  // A record holding the block, with `enabled` read from it ("enabled", false when missing).
  static Record readBlock(Json map) {
    Record record;
    record.block_ = JsonBlock(std::move(map));
    record.enabled_ = record.block_.fields().flag("enabled", false);
    return record;
  }

  bool enabled_ = false;
};

// An engine whose record the editor only switches on and off and names; everything else is the
// engine form's, kept in the block. Record::defaultLabel is the engine's default name.
template <class Record>
class LabelledEngineSettings : public EngineSettings<Record> {
 public:
  struct Changes {
    std::optional<bool> enabled;
    std::optional<std::string> label;
  };

  static Record fromJson(Json map) {
    Record record = EngineSettings<Record>::readBlock(std::move(map));
    record.label_ = record.block_.fields().text("label", Record::defaultLabel);
    return record;
  }

  Record copyWith(const Changes& changes) const {
    Record copy = static_cast<const Record&>(*this);
    JsonBlockEdit edit(copy.block_);
    edit.set("enabled", copy.enabled_, changes.enabled);
    edit.set("label", copy.label_, changes.label);
    copy.block_ = std::move(edit).result();
    return copy;
  }

  const std::string& label() const { return label_; }

 protected:
  std::string label_ = std::string(Record::defaultLabel);
};

}  // namespace orbisane
