#pragma once

#include <functional>
#include <vector>

#include "models/NetworkNode.h"
#include "views/forms/PropertyFormSite.h"

class QWidget;

namespace orbisane::views::network {

// Opens the tree dialog over the nodes; each node list the dialog hands back goes to `apply`.
using OpenNetworkTree =
    std::function<void(const std::vector<NetworkNode>& nodes,
                       std::function<void(const std::vector<NetworkNode>&)> apply, QWidget* parent)>;

// The network monitor's form of the Server tree, its "Network tree" button opening the tree through
// `openTree` (wired where the form is registered).
forms::PropertyFormFactory networkMonitorForm(OpenNetworkTree openTree);

}  // namespace orbisane::views::network
