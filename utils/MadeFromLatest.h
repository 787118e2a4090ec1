#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace orbisane {

// A value made from its sources and kept with them: asked again with equal sources it hands back the
// one already made, so that every caller shares one while the sources stay the same; asked with other
// sources it makes it anew and keeps those. Safe to ask from several threads.
template <class Sources, class Made>
class MadeFromLatest {
 public:
  template <class Make>
  std::shared_ptr<const Made> get(Sources sources, const Make& make) {
    const std::lock_guard lock(guard_);
    if (!made_ || !(sources == sources_)) {
      made_ = std::make_shared<const Made>(make(sources));
      sources_ = std::move(sources);
    }
    return made_;
  }

 private:
  std::mutex guard_;
  Sources sources_;
  std::shared_ptr<const Made> made_;
};

}  // namespace orbisane
