// Where the network monitor's form is registered: its tree button opens the tree dialog.
#include "services/GatewayLink.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/network/NetworkMonitorDialog.h"
#include "views/network/NetworkMonitorPropertiesForm.h"

namespace orbisane::views::network {

namespace {

void openTreeDialog(const std::vector<NetworkNode>& nodes, const GatewayLink& gateway,
                    std::function<void(const std::vector<NetworkNode>&)> apply, QWidget* parent) {
  NetworkMonitorDialog dialog(nodes, gateway, std::move(apply), parent);
  dialog.exec();
}

const bool registered =
    forms::registerPropertyForm("NetworkMonitorPropertiesForm", networkMonitorForm(openTreeDialog));

}  // namespace

}  // namespace orbisane::views::network
