#pragma once

#include <functional>

#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace orbisane::views {
class KnxAddressField;
class ToggleSwitch;
}  // namespace orbisane::views

namespace orbisane::views::zigbee {

// One function section of the Zigbee device form: a framed box with its title (and an optional
// control at its right), its description, the "Send to KNX" switch, the status-only note, and, only
// while the switch is on, the KNX group address field. The address field offers the project's
// imported addresses (its nearest scope) as addresses alone, and the browse button when there are any.
// Texts from the gateway (a learned function's name) are shown as plain text.
class ZigbeeDeviceFormSection : public QFrame {
 public:
  // addressKey: the name of the address field ("zigbee-device-onoff-ga").
  ZigbeeDeviceFormSection(const QString& title, const QString& description, bool statusOnly,
                          const QString& addressKey, QWidget* parent = nullptr);

  // Shows the values without reporting them.
  void show(bool publish, const QString& address);
  void setDescription(const QString& description);
  // A control at the right of the title (the remove button of an extra gang).
  void addTitleControl(QWidget* control);

  bool publish() const;
  QString address() const;

  // The user switched publishing or edited the address; both report the section's two values.
  std::function<void(bool publish, const QString& address)> onChange;

 private:
  void report();

  QVBoxLayout* column_ = nullptr;
  QLabel* description_ = nullptr;
  QWidget* titleRow_ = nullptr;
  ToggleSwitch* publish_ = nullptr;
  KnxAddressField* address_ = nullptr;
  bool filling_ = false;
};

}  // namespace orbisane::views::zigbee
