#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/SmartObject.h"

namespace orbisane {

// An object list as the undo history keeps it: the pointers in chunks of a fixed size, where a chunk
// that holds the same objects as the same chunk of an earlier snapshot is that chunk, shared. Taking
// a snapshot one edit away from the last one thus costs a scan of pointers and the chunks the edit
// touched, not a copy of the whole list.
class ObjectListSnapshot {
 public:
  static constexpr std::size_t kChunkSize = 256;

  ObjectListSnapshot() = default;
  // The list, sharing nothing (implicit, so a list can stand where a snapshot is expected).
  ObjectListSnapshot(const SmartObjectList& objects);  // NOLINT(google-explicit-constructor)
  // The list, sharing every chunk that is unchanged since the earlier snapshot.
  ObjectListSnapshot(const SmartObjectList& objects, const ObjectListSnapshot& earlier);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const SmartObjectPtr& operator[](std::size_t index) const;
  SmartObjectList toList() const;

  // How many chunks this snapshot shares with the other.
  std::size_t chunksSharedWith(const ObjectListSnapshot& other) const;
  std::size_t chunkCount() const { return chunks_.size(); }

 private:
  using Chunk = std::vector<SmartObjectPtr>;
  std::vector<std::shared_ptr<const Chunk>> chunks_;
  std::size_t size_ = 0;
};

}  // namespace orbisane
