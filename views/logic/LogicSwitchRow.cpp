/*
 * Pairs a switch with a label that follows its state. A toggle updates the label and then calls
 * the change action, while setValue updates both parts silently.
 */
#include "views/logic/LogicSwitchRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "views/controls/ToggleSwitch.h"
#include "views/logic/LogicDialogFields.h"

namespace orbisane::views::logic {

LogicSwitchRow::LogicSwitchRow(const QString& key, QString onText, QString offText, bool value,
                               std::function<void(bool)> changed, QWidget* parent)
    : QWidget(parent), onText_(std::move(onText)), offText_(std::move(offText)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  switch_ = new ToggleSwitch(this);
  switch_->setObjectName(key);
  // The first value is set before the signal is connected, so building the row reports no change.
  switch_->setChecked(value);
  text_ = new QLabel(this);
  text_->setFont(logicFont(12.5));
  text_->setObjectName(key + "-text");
  row->addWidget(switch_);
  row->addWidget(text_, 1);
  showText(value);
  connect(switch_, &ToggleSwitch::toggled, this, [this, changed = std::move(changed)](bool on) {
    showText(on);
    if (changed) changed(on);
  });
}

void LogicSwitchRow::setValue(bool value) {
  // Blocking the switch's signals keeps a shown value from being reported as an edit; the label
  // must then be updated by hand.
  const QSignalBlocker quiet(switch_);
  switch_->setChecked(value);
  showText(value);
}

void LogicSwitchRow::showText(bool value) { text_->setText(value ? onText_ : offText_); }

}  // namespace orbisane::views::logic
