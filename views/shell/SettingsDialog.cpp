/*
 * Builds a modal settings window as a single column: title row, autosave section, about section
 * and a Done button. The constructor lays out the column and takes two of its rows from
 * autosaveRow() and aboutRow(), which return widgets without a parent until the layout adopts
 * them. The switch is the only control that changes state: it updates autosaveEnabled_ and then
 * calls the stored callback. The title row's close action and Done both end in accept(), so the
 * dialog's result does not tell them apart.
 */
#include "views/shell/SettingsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ToggleSwitch.h"

namespace orbisane::views {

namespace {

// The label is created without a parent, so the caller has to add it to a layout, which gives it
// an owner. The colour goes into the style sheet as text, for example "#6B7080".
QLabel* wrappedText(const QString& text, const char* color) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
  return label;
}

}  // namespace

SettingsDialog::SettingsDialog(bool autosaveEnabled, std::function<void(bool)> onAutosaveChanged,
                               QWidget* parent)
    : QDialog(parent), autosaveEnabled_(autosaveEnabled), onAutosaveChanged_(std::move(onAutosaveChanged)) {
  setObjectName("settings-dialog");
  setWindowTitle("Settings");
  setModal(true);
  setFixedWidth(440);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);

  QVBoxLayout* layout = dialogColumn(this, 10);
  layout->addWidget(dialogTitleRow("Settings", theme::icon("settings", theme::accentColor()), "Close",
                                   [this] { accept(); }));
  layout->addWidget(divider());
  layout->addWidget(sectionHeading("GENERAL"));
  layout->addWidget(autosaveRow());
  layout->addSpacing(6);
  layout->addWidget(sectionHeading("ABOUT"));
  layout->addWidget(aboutRow());
  layout->addWidget(wrappedText(
      "A KNX / Modbus / Zigbee project design tool for the Orbisane Smart Home Platform.", "#4A4E5A"));
  layout->addWidget(divider());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* done = accentButton("Done");
  done->setObjectName("settings-done-button");
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(done);
  layout->addLayout(buttons);
}

QWidget* SettingsDialog::autosaveRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* texts = new QVBoxLayout;
  auto* title = new QLabel("Autosave");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  texts->addWidget(title);
  texts->addWidget(
      wrappedText("Save changes automatically a moment after each edit. When off, the toolbar's Save "
                  "button turns yellow whenever there are changes pending, until you save manually.",
                  "#6B7080"));
  layout->addLayout(texts, 1);
  auto* toggle = new ToggleSwitch;
  toggle->setObjectName("settings-autosave-switch");
  // The stored state is set before the signal is connected, so showing the initial position cannot
  // reach the callback as if the user had flipped the switch.
  toggle->setChecked(autosaveEnabled_);
  connect(toggle, &ToggleSwitch::toggled, this, [this](bool on) {
    // The member is updated first, so a callback that reads autosaveEnabled() already sees the new
    // state. Calling an empty std::function throws, hence the test before the call.
    autosaveEnabled_ = on;
    if (onAutosaveChanged_) onAutosaveChanged_(on);
  });
  layout->addWidget(toggle, 0, Qt::AlignTop);
  return row;
}

QWidget* SettingsDialog::aboutRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  auto* icon = new QLabel;
  // The aspect ratio is kept, so a picture of 80 by 60 becomes 40 by 30. The label's fixed 40 by
  // 40 size keeps the text column in place whatever the picture's proportions.
  icon->setPixmap(theme::bundledPicture("orbisane-icon-purple")
                      .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  icon->setFixedSize(40, 40);
  layout->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* name = new QLabel("Orbisane Configurator");
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  texts->addWidget(name);
  auto* version = new QLabel(QString::fromUtf8(kVersionText));
  version->setObjectName("settings-version");
  version->setStyleSheet("color: #6B7080;");
  texts->addWidget(version);
  layout->addLayout(texts, 1);
  return row;
}

}  // namespace orbisane::views
