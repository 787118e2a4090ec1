#pragma once

#include <functional>

#include <QDialog>

#include "orbisane_app_export.h"

namespace orbisane::views {

// The tool's settings: the autosave switch and the About section. Flipping the switch takes effect
// at once through the change callback; closing the dialog changes nothing more.
class ORBISANE_APP_EXPORT SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kVersionText = "Version 1.0.24  \u00B7  Build 20261115-new-icon";

  SettingsDialog(bool autosaveEnabled, std::function<void(bool)> onAutosaveChanged,
                 QWidget* parent = nullptr);

  bool autosaveEnabled() const { return autosaveEnabled_; }

 private:
  QWidget* autosaveRow();
  QWidget* aboutRow();

  bool autosaveEnabled_;
  std::function<void(bool)> onAutosaveChanged_;
};

}  // namespace orbisane::views
