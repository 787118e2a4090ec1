/*
 * Lets someone tick the users who may use an object and hands back the chosen ids. The set
 * checked_ holds the state: each row writes its toggles there, the two bulk buttons change the set
 * and then bring the boxes into line, and OK turns it into a list. Selected ids that match no
 * known user are kept apart in staleIds_ and get rows of their own, so confirming the dialog does
 * not silently drop them.
 */
#include "views/controls/UserAccessDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextLabel.h"

namespace orbisane::views {

namespace {

const QColor kMissingRed(0xD9, 0x30, 0x25);
const QColor kGrey(0x6B, 0x70, 0x80);

bool hasUser(const std::vector<ProjectUserOption>& options, const std::string& id) {
  return std::any_of(options.begin(), options.end(), [&](const ProjectUserOption& o) { return o.id == id; });
}

}  // namespace

UserAccessDialog::UserAccessDialog(std::optional<QString> key, const QString& objectLabel,
                                   std::vector<ProjectUserOption> options,
                                   std::vector<std::string> selectedIds, QWidget* parent)
    : QDialog(parent), key_(std::move(key)), options_(std::move(options)) {
  for (const std::string& id : selectedIds) {
    checked_.insert(id);
    // Each unknown id is kept once, in the order given: with users a and b and the selection a, x,
    // x, checked_ holds a and x and staleIds_ holds x.
    if (!hasUser(options_, id) && std::find(staleIds_.begin(), staleIds_.end(), id) == staleIds_.end()) {
      staleIds_.push_back(id);
    }
  }
  setObjectName(keyed("dialog"));
  setWindowTitle(objectLabel.isEmpty() ? QStringLiteral("User access") : "User access: " + objectLabel);
  setModal(true);
  setFixedWidth(kWidth);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  // Comes after setWindowTitle, as the title row reads windowTitle().
  buildLayout();
}

QString UserAccessDialog::keyed(const QString& suffix) const {
  // Without a key the widgets get empty object names, not a bare suffix.
  return key_ ? *key_ + "-" + suffix : QString();
}

void UserAccessDialog::buildLayout() {
  QVBoxLayout* layout = dialogColumn(this, 10);
  layout->addWidget(dialogTitleRow(windowTitle(), QIcon(), "Close", [this] { reject(); }));
  auto* intro = new QLabel(
      "Choose which users can see and use this object. Leave everyone unselected to allow all users.");
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // Stale ids alone still need the list, or they could be neither seen nor unticked.
  if (options_.empty() && staleIds_.empty()) {
    QLabel* none = mutedLabel("There are no users yet. Add them in Gateway Properties > Users.");
    none->setWordWrap(true);
    layout->addWidget(none);
  } else {
    layout->addWidget(buildList(), 1);
  }
  layout->addWidget(buildButtons());
}

QWidget* UserAccessDialog::buildList() {
  auto* rows = new QWidget;
  auto* column = new QVBoxLayout(rows);
  column->setContentsMargins(8, 6, 8, 6);
  column->setSpacing(2);
  for (const ProjectUserOption& user : options_) {
    column->addWidget(buildRow(user.id, QString::fromStdString(user.label), false));
  }
  for (const std::string& id : staleIds_) {
    column->addWidget(buildRow(id, QString::fromStdString(id) + " (user missing)", true));
  }
  auto* scroll = new QScrollArea;
  scroll->setWidget(rows);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::StyledPanel);
  scroll->setMaximumHeight(360);
  return scroll;
}

QWidget* UserAccessDialog::buildRow(const std::string& id, const QString& text, bool stale) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->setSpacing(8);
  auto* box = new QCheckBox(buttonTextAsIs(text));
  box->setObjectName(keyed(QString::fromStdString((stale ? "stale-" : "") + id)));
  // Set before toggled is connected, so building a row does not write to checked_.
  box->setChecked(checked_.contains(id));
  // showTicks finds the id here because the object name may be empty or carry the stale prefix.
  box->setProperty("userId", QString::fromStdString(id));
  if (stale) {
    QPalette red = box->palette();
    red.setColor(QPalette::WindowText, kMissingRed);
    red.setColor(QPalette::ButtonText, kMissingRed);
    box->setPalette(red);
  }
  // The id is captured by copy, since the handler runs long after buildRow has returned.
  connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
    if (on) {
      checked_.insert(id);
    } else {
      checked_.erase(id);
    }
  });
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap(stale ? "person_off" : "person", 18, stale ? kMissingRed : kGrey,
                                    devicePixelRatioF()));
  line->addWidget(box, 1);
  line->addWidget(icon);
  return row;
}

QWidget* UserAccessDialog::buildButtons() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 6, 0, 0);
  // Buttons appear in the order of these calls; the stretch between them pushes Cancel and OK to
  // the right.
  const auto button = [&](QPushButton* made, const QString& suffix, auto action) {
    made->setObjectName(keyed(suffix));
    connect(made, &QPushButton::clicked, this, action);
    line->addWidget(made);
  };
  button(plainButton("Select all users"), "select-all", [this] { setAll(true); });
  button(plainButton("Clear selection"), "clear", [this] { setAll(false); });
  line->addStretch(1);
  button(plainButton("Cancel"), "cancel", [this] { reject(); });
  button(accentButton("OK"), "ok", [this] {
    // Stored before accept() closes the dialog, and not on Cancel or Close, which only reject.
    result_ = chosenIds();
    accept();
  });
  return row;
}

// "Select all users" ticks every user and leaves stale ids as they are; clearing unticks everything.
void UserAccessDialog::setAll(bool usersTicked) {
  if (usersTicked) {
    for (const ProjectUserOption& user : options_) checked_.insert(user.id);
  } else {
    checked_.clear();
  }
  showTicks();
}

void UserAccessDialog::showTicks() {
  for (QCheckBox* box : findChildren<QCheckBox*>()) {
    // The boxes follow checked_ here; without the blocker each change would run the row's handler
    // and write back to the set being shown.
    const QSignalBlocker quiet(box);
    box->setChecked(checked_.contains(box->property("userId").toString().toStdString()));
  }
}

// The order is that of the options, then the stale ids, whatever order they were ticked in. With
// options a, b and stale x, ticking x and then a gives a, x. An empty list is what the intro text
// describes as allowing all users.
std::vector<std::string> UserAccessDialog::chosenIds() const {
  std::vector<std::string> ids;
  for (const ProjectUserOption& user : options_) {
    // Options may repeat an id, which is listed once; staleIds_ was already made unique in the
    // constructor.
    if (checked_.contains(user.id) && std::find(ids.begin(), ids.end(), user.id) == ids.end()) {
      ids.push_back(user.id);
    }
  }
  for (const std::string& id : staleIds_) {
    if (checked_.contains(id)) ids.push_back(id);
  }
  return ids;
}

std::optional<std::vector<std::string>> UserAccessDialog::ask(std::optional<QString> key,
                                                              const QString& objectLabel,
                                                              std::vector<ProjectUserOption> options,
                                                              std::vector<std::string> selectedIds,
                                                              QWidget* parent) {
  UserAccessDialog dialog(std::move(key), objectLabel, std::move(options), std::move(selectedIds), parent);
  // Blocks until the dialog closes; the result is read before the local dialog is destroyed.
  dialog.exec();
  return dialog.result();
}

}  // namespace orbisane::views
