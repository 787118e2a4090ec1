#pragma once

#include "orbisane_app_export.h"

#include <functional>

#include <QString>
#include <QWidget>

class QLabel;

namespace orbisane::views {
class ToggleSwitch;
}

namespace orbisane::views::logic {

// A switch (named by its element key) and after it the text for its state; toggling it hands the new
// state to the change action. setValue shows a state without reporting it.
class ORBISANE_APP_EXPORT LogicSwitchRow : public QWidget {
  Q_OBJECT
 public:
  LogicSwitchRow(const QString& key, QString onText, QString offText, bool value,
                 std::function<void(bool)> changed, QWidget* parent = nullptr);

  void setValue(bool value);
  ToggleSwitch* toggle() const { return switch_; }

 private:
  void showText(bool value);

  QString onText_;
  QString offText_;
  ToggleSwitch* switch_ = nullptr;
  QLabel* text_ = nullptr;
};

}  // namespace orbisane::views::logic
