#pragma once

#include <functional>
#include <vector>

#include "models/NetworkNode.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane {
class GatewayLink;
}

namespace orbisane::views::network {

// Opens the tree dialog over the nodes, its Discover tab on the project's gateway; each node list the
// dialog hands back goes to `apply`.
using OpenNetworkTree =
    std::function<void(const std::vector<NetworkNode>& nodes, const GatewayLink& gateway,
                       std::function<void(const std::vector<NetworkNode>&)> apply, QWidget* parent)>;

// The network monitor's form of the Server tree, its "Network tree" button opening the tree through
// `openTree` (wired where the form is registered).
forms::PropertyFormFactory networkMonitorForm(OpenNetworkTree openTree);

}  // namespace orbisane::views::network
