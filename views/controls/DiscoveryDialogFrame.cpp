/*
 * Assembles a dialog from top to bottom in one column: the constructor adds the title row and
 * introduction, the derived class its body, and addFooter the message line and buttons. A dialog
 * with device rows calls addProjectDevices before showDeviceRows, since the latter writes into the
 * heading and layout made there. Each showDeviceRows discards the old rows and builds new ones,
 * while nameFields_ keeps the name fields across the change. What the user does in a row reaches
 * the derived class through three virtual methods.
 */
#include "views/controls/DiscoveryDialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/ReservedMessagePlace.h"
#include "views/controls/RetiredWidget.h"
#include "views/controls/RowsTogether.h"
#include "views/controls/ToggleSwitch.h"

namespace orbisane::views {

namespace {

constexpr const char* kGreen = "#16A34A";

// With the prefix "hue", the part "save" gives "hue-save".
QString named(const DiscoveryFrameLook& look, const char* part) { return look.prefix + "-" + part; }

}  // namespace

DiscoveryDialogFrame::DiscoveryDialogFrame(const DiscoveryFrameLook& look, QWidget* parent)
    : QDialog(parent), look_(look) {
  setObjectName(named(look_, "dialog"));
  setWindowTitle(look_.title);
  if (look_.fixedSize) {
    setFixedSize(look_.size);
  } else {
    resize(look_.size);
  }
  styleAsWhiteDialog(this);
  column_ = dialogColumn(this, 12);
  const QIcon icon = look_.iconName.isEmpty() ? QIcon() : theme::icon(look_.iconName, theme::accentColor());
  column_->addWidget(dialogTitleRow(look_.title, icon, "Close", [this] { reject(); }));
  // The search finds the title row's close button because it is the only tool button so far. It
  // must therefore come after the row has joined the column and before anything else is added.
  if (auto* close = findChild<QToolButton*>()) close->setObjectName(named(look_, "close"));
  column_->addWidget(wrappedPlainText(look_.intro));
  // The label exists from here on, so showMessage works at any time, but it gets its place only
  // from the body or from addFooter.
  message_ = wrappedPlainText(QString());
  message_->setObjectName(named(look_, "message"));
  // An explicit hide keeps the label hidden when the dialog around it is shown.
  message_->hide();
}

void DiscoveryDialogFrame::addScrolledBody(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(named(look_, "scroll"));
  // The content follows the width of the view instead of staying at its own size hint.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  column_->addWidget(scroll, 1);
}

void DiscoveryDialogFrame::showMessage(const QString& text, bool error) {
  message_->setText(text);
  message_->setStyleSheet(QString("QLabel { color: %1; }").arg(error ? look_.errorColour : kGreen));
  message_->setVisible(!text.isEmpty());
}

void DiscoveryDialogFrame::addFooter(std::function<void()> save, bool messageInBody) {
  // With messageInBody set, the derived class has to place message() itself, as nothing here does.
  if (!messageInBody) column_->addWidget(reservedMessagePlace(message_));
  auto* bar = new QWidget;
  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName(named(look_, "cancel"));
  QPushButton* saveButton = accentButton("Save Changes");
  saveButton->setObjectName(named(look_, "save"));
  if (!look_.buttonsTakeEnter) {
    cancel->setAutoDefault(false);
    saveButton->setAutoDefault(false);
  }
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // A click only runs save; closing the dialog, or keeping it open with an error, is up to that
  // function.
  connect(saveButton, &QPushButton::clicked, this, [save = std::move(save)] { save(); });
  buttons->addWidget(cancel);
  buttons->addWidget(saveButton);
  column_->addWidget(bar);
}

void DiscoveryDialogFrame::addProjectDevices(QVBoxLayout* column) {
  devicesHeading_ = sectionHeading(QString());
  column->addWidget(devicesHeading_);
  deviceRows_ = new QVBoxLayout;
  column->addLayout(deviceRows_);
}

void DiscoveryDialogFrame::showDeviceRows(const QString& headingText, const QString& emptyText,
                                          std::size_t count,
                                          const std::function<QWidget*(std::size_t)>& row) {
  // The kept name fields have to leave the old rows first, or they would be thrown away with them.
  nameFields_.detachAll();
  clearRows(deviceRows_);
  devicesHeading_->setText(headingText);
  if (count == 0) {
    QLabel* empty = mutedLabel(emptyText);
    empty->setObjectName(named(look_, "empty"));
    deviceRows_->addWidget(empty);
  }
  std::vector<QWidget*> rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.push_back(row(i));
  // For a count of 0 the list is empty and the muted text stays the only entry.
  addRowsTogether(deviceRows_, rows);
}

QWidget* DiscoveryDialogFrame::projectDeviceRow(const std::string& id, const std::string& name,
                                                const std::string& key, bool enabled,
                                                const DeviceRowExtras& extras) {
  const QString shownId = QString::fromStdString(id);
  auto* row = new QWidget;
  row->setObjectName(named(look_, "device-") + shownId);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  // The row becomes the parent of the extras and takes them along when it is deleted, so every
  // call needs newly made ones.
  if (extras.lead != nullptr) line->addWidget(extras.lead);
  QLineEdit* field =
      nameFields_.field(id, QString::fromStdString(name), named(look_, "device-name-") + shownId,
                        [this, id](const QString& text) { renameDevice(id, text.toStdString()); });
  line->addWidget(field, 1);
  // Qt hides a widget when its parent changes, and a kept field may come from an earlier row, so
  // it is shown explicitly.
  field->show();
  if (extras.afterName != nullptr) line->addWidget(extras.afterName);
  // The muted prefix of the device's values, shown as typed.
  QLabel* prefix = mutedLabel(look_.prefix + ":" + QString::fromStdString(key) + ".\u2026");
  prefix->setTextFormat(Qt::PlainText);
  line->addWidget(prefix);
  auto* enabledSwitch = new ToggleSwitch;
  enabledSwitch->setObjectName(named(look_, "device-enabled-") + shownId);
  // Set before the connection is made, so that the initial state is not reported to switchDevice
  // as a change by the user.
  enabledSwitch->setChecked(enabled);
  connect(enabledSwitch, &ToggleSwitch::toggled, this, [this, id](bool on) { switchDevice(id, on); });
  line->addWidget(enabledSwitch);
  if (extras.beforeRemove != nullptr) line->addWidget(extras.beforeRemove);
  auto* remove = new QToolButton;
  remove->setObjectName(named(look_, "device-remove-") + shownId);
  remove->setIcon(theme::icon("delete", QColor("#6B7280")));
  remove->setToolTip("Remove");
  remove->setAutoRaise(true);
  connect(remove, &QToolButton::clicked, this, [this, id] {
    removeDevice(id);
    nameFields_.drop(id);  // a later device given its id starts from its own name
  });
  line->addWidget(remove);
  return row;
}

// These three do nothing by default rather than being pure virtual, so a dialog without device
// rows need not override them.
void DiscoveryDialogFrame::renameDevice(const std::string&, const std::string&) {}

void DiscoveryDialogFrame::switchDevice(const std::string&, bool) {}

void DiscoveryDialogFrame::removeDevice(const std::string&) {}

void DiscoveryDialogFrame::clearRows(QBoxLayout* rows) { retireLayoutContents(rows); }

}  // namespace orbisane::views
