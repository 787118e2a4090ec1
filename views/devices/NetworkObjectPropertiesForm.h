#pragma once

#include "views/devices/DevicePropertiesForm.h"

namespace orbisane::views::devices {

// The one form of the network status line and the network tree: the label, the text style, what the
// object shows (the tree: its label and its log; the status line: the health dot, the text coloured by
// health and the alignment) and the geometry. Its controls are named by the object's type
// ("network-tree-properties-width", "network-status-properties-width"); showing it writes nothing.
class ORBISANE_APP_EXPORT NetworkObjectPropertiesForm : public DevicePropertiesForm {
  Q_OBJECT
 public:
  NetworkObjectPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                              QWidget* parent = nullptr);
};

}  // namespace orbisane::views::devices
