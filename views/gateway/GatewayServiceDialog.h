#pragma once

#include <functional>

#include <QWidget>

#include "services/GatewayLink.h"
#include "views/controls/DiscoveryDialogFrame.h"
#include "views/forms/ServiceDialogRequest.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::views {

// The dialog of a service whose devices are found through the gateway and kept in the project (Hue,
// Apple TV), in its discovery frame. It edits its own copy of the settings (`State` holds them and
// what the dialog shows of the gateway's answers), calls the gateway the request names through one
// `GatewayCallRunner`, and hands the whole record back with handBack() after each change, so closing
// it undoes nothing. It sits over the request's window unless it is given a parent of its own.
template <class Settings, class State>
class GatewayServiceDialog : public DiscoveryDialogFrame {
 public:
  const State& state() const { return state_; }
  const GatewayCallRunner& runner() const { return *runner_; }

 protected:
  GatewayServiceDialog(const DiscoveryFrameLook& look, const forms::ServiceDialogRequest<Settings>& request,
                       QWidget* parent)
      : DiscoveryDialogFrame(look, parent ? parent : request.parent),
        state_(request.settings),
        gateway_(request.gateway),
        runner_(new GatewayCallRunner(this, [this] { showRunner(); })),
        onChanged_(request.onChanged) {}

  // Shows the runner's busy flag and message; runs after each change of either while the dialog is open.
  virtual void showRunner() = 0;

  // Hands the settings as they now stand to the request's callback.
  void handBack() {
    if (onChanged_) onChanged_(state_.settings());
  }

  State state_;
  const GatewayLink gateway_;
  GatewayCallRunner* const runner_;

 private:
  std::function<void(const Settings&)> onChanged_;
};

}  // namespace orbisane::views
