#pragma once

#include <string>

#include "views/devices/DashboardPropertiesForm.h"

class QLabel;

namespace orbisane::views::devices {

// "1 zone configured.", "3 zones configured.", or "No zones configured yet." without a zone.
ORBISANE_APP_EXPORT std::string wateringZoneSummary(int zones);

// The form of the watering panel, a summary of the one Watering Manager service: its label, how many
// zones the Watering Manager has (read anew at every showing, never stored) and its geometry. Showing
// it writes nothing.
class ORBISANE_APP_EXPORT WateringPanelPropertiesForm : public DashboardPropertiesForm {
  Q_OBJECT
 public:
  WateringPanelPropertiesForm(const SmartObject& object, int zones, Change onChange,
                              forms::HelpCallback onHelp, QWidget* parent = nullptr);

  void refresh(const forms::PropertyFormSite& site) override;

 private:
  QWidget* summaryBox(QWidget* host);
  void showZones(int zones);

  int zones_ = 0;
  QLabel* count_ = nullptr;
};

}  // namespace orbisane::views::devices
