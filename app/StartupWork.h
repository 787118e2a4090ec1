#pragma once

#include <functional>
#include <thread>

namespace orbisane::app {

// Work of the start that the first frame needs but that does not need the window's thread, run on a
// thread of its own from the moment this is made; the object waits for it when it goes.
class StartupWork {
 public:
  explicit StartupWork(std::function<void()> work) : thread_(std::move(work)) {}
  ~StartupWork() { thread_.join(); }
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;

 private:
  std::thread thread_;
};

}  // namespace orbisane::app
