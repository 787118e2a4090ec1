/*
 * Builds a framed column of widgets once, in the constructor, and afterwards only changes their
 * contents. Values come in through show() and go out through report(), which the switch and the
 * address field both call. The widgets hold the only copy of the two values, so publish() and
 * address() read straight from them.
 */
#include "views/zigbee/ZigbeeDeviceFormSection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/controls/ToggleSwitch.h"

namespace orbisane::views::zigbee {

namespace {

constexpr const char* kStatusOnlyNote = "Status only - this device never accepts a command for it over KNX.";
constexpr const char* kAddressHint = "e.g., 0/0/50";

}  // namespace

ZigbeeDeviceFormSection::ZigbeeDeviceFormSection(const QString& title, const QString& description,
                                                 bool statusOnly, const QString& addressKey, QWidget* parent)
    : QFrame(parent) {
  setObjectName("zigbee-device-section-" + title);
  // The box alone: its labels are frames of their own class.
  setStyleSheet(QStringLiteral(".QFrame { border: 1px solid #D8DCE3; border-radius: 6px; }"));
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(12, 10, 12, 10);
  column_->setSpacing(6);

  // Kept as a member because addTitleControl() appends to its layout; the heading's stretch of 1
  // pushes such a control to the right edge.
  titleRow_ = new QWidget(this);
  auto* titleLine = new QHBoxLayout(titleRow_);
  titleLine->setContentsMargins(0, 0, 0, 0);
  QLabel* heading = wrappedPlainText(title, titleRow_);
  QFont bold = theme::interfaceFont();
  bold.setWeight(QFont::DemiBold);
  heading->setFont(bold);
  titleLine->addWidget(heading, 1);
  column_->addWidget(titleRow_);

  description_ = wrappedPlainText(description, this);
  muteLabel(description_, 0.9);
  column_->addWidget(description_);

  auto* switchRow = new QWidget(this);
  auto* switchLine = new QHBoxLayout(switchRow);
  switchLine->setContentsMargins(0, 0, 0, 0);
  switchLine->setSpacing(6);
  publish_ = new ToggleSwitch(switchRow);
  publish_->setObjectName("zigbee-device-publish-" + title);
  switchLine->addWidget(publish_);
  switchLine->addWidget(new QLabel("Send to KNX", switchRow), 1);
  column_->addWidget(switchRow);

  if (statusOnly) {
    QLabel* note = wrappedPlainText(kStatusOnlyNote, this);
    muteLabel(note, 0.9);
    column_->addWidget(note);
  }

  address_ = new KnxAddressField(addressKey, kAddressHint, this);
  address_->setSuggestionsAddressOnly(true);
  address_->edit()->setFont(theme::monospaceFont());
  ProjectKnxAddressesScope::follow(address_);
  address_->setVisible(false);
  column_->addWidget(address_);

  // Switching off hides the address but keeps its text: with "1/2/3" typed, the owner gets (false,
  // "1/2/3"), and switching on again brings back the same address.
  connect(publish_, &ToggleSwitch::toggled, this, [this](bool on) {
    address_->setVisible(on);
    report();
  });
  address_->onChange = [this](const QString&) { report(); };
}

// filling_ mutes report() while the widgets' own change signals fire, so filling the section never
// reaches the owner as an edit. The text is set only when it differs, since setText() would move
// the cursor to the end while the user types.
void ZigbeeDeviceFormSection::show(bool publish, const QString& address) {
  filling_ = true;
  publish_->setChecked(publish);
  if (address_->edit()->text() != address) address_->edit()->setText(address);
  address_->setVisible(publish);
  filling_ = false;
}

void ZigbeeDeviceFormSection::setDescription(const QString& description) {
  description_->setText(description);
}

// Qt hides a widget when its parent changes, hence the show() at the end.
void ZigbeeDeviceFormSection::addTitleControl(QWidget* control) {
  control->setParent(titleRow_);
  titleRow_->layout()->addWidget(control);
  control->show();
}

bool ZigbeeDeviceFormSection::publish() const { return publish_->isChecked(); }

QString ZigbeeDeviceFormSection::address() const { return address_->edit()->text(); }

// Does nothing until the owner has set onChange, so it may be assigned after construction.
void ZigbeeDeviceFormSection::report() {
  if (filling_ || !onChange) return;
  onChange(publish(), address());
}

}  // namespace orbisane::views::zigbee
