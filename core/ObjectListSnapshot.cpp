/*
 * Stores a list as chunks of shared pointers and reuses an earlier snapshot's chunk where both
 * hold the same pointers at the same place. Objects are compared by address, not by content, which
 * relies on an edit putting a new object into the list.
 */
#include "core/ObjectListSnapshot.h"

#include <algorithm>

namespace orbisane {

namespace {

// True when the chunk holds exactly these pointers.
bool holds(const std::vector<SmartObjectPtr>& chunk, SmartObjectList::const_iterator first,
           SmartObjectList::const_iterator last) {
  // The four-iterator form also compares lengths, so a short last chunk never matches a longer
  // one.
  return std::equal(chunk.begin(), chunk.end(), first, last,
                    [](const SmartObjectPtr& a, const SmartObjectPtr& b) { return a.get() == b.get(); });
}

}  // namespace

ObjectListSnapshot::ObjectListSnapshot(const SmartObjectList& objects) : ObjectListSnapshot(objects, {}) {}

ObjectListSnapshot::ObjectListSnapshot(const SmartObjectList& objects, const ObjectListSnapshot& earlier)
    : size_(objects.size()) {
  // Rounds up: 600 objects give 855 / 256 = 3 chunks, the last holding 88.
  chunks_.reserve((size_ + kChunkSize - 1) / kChunkSize);
  for (std::size_t start = 0; start < size_; start += kChunkSize) {
    const auto first = objects.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = objects.begin() + static_cast<std::ptrdiff_t>(std::min(size_, start + kChunkSize));
    const std::size_t index = start / kChunkSize;
    // Chunks are matched by index, so an object inserted near the front shifts the later chunks
    // too, and they are normally built anew.
    if (index < earlier.chunks_.size() && holds(*earlier.chunks_[index], first, last)) {
      chunks_.push_back(earlier.chunks_[index]);
    } else {
      chunks_.push_back(std::make_shared<const Chunk>(first, last));
    }
  }
}

const SmartObjectPtr& ObjectListSnapshot::operator[](std::size_t index) const {
  // Index 300 is slot 44 of chunk 1; the index must be below size().
  return (*chunks_[index / kChunkSize])[index % kChunkSize];
}

SmartObjectList ObjectListSnapshot::toList() const {
  SmartObjectList objects;
  objects.reserve(size_);
  for (const auto& chunk : chunks_) objects.insert(objects.end(), chunk->begin(), chunk->end());
  return objects;
}

std::size_t ObjectListSnapshot::chunksSharedWith(const ObjectListSnapshot& other) const {
  std::size_t shared = 0;
  for (std::size_t i = 0; i < std::min(chunks_.size(), other.chunks_.size()); ++i) {
    if (chunks_[i] == other.chunks_[i]) ++shared;
  }
  return shared;
}

}  // namespace orbisane
