#include "views/gateway/UserEditForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/GatewayPropertyGrid.h"

namespace orbisane::views::gateway {

namespace {

// The hint of a secret field: says that a secret is stored when only its hash is there.
QString secretHint(const std::string& typed, bool stored, const char* storedHint, const char* hint) {
  return typed.empty() && stored ? storedHint : hint;
}

}  // namespace

// One text field of the editor.
struct UserEditForm::TextRow {
  const char* caption;
  const char* name;
  bool required;
  QString hint;
  bool masked;
  std::string SimpleUser::*member;
  bool listShowsIt;
};

UserEditForm::UserEditForm(SimpleUser& user, const std::vector<UserListRules::ReturnPageEntry>& returnPages,
                           std::function<void()> onListChanged, QWidget* parent)
    : QWidget(parent), user_(user), returnPages_(returnPages), onListChanged_(std::move(onListChanged)) {
  setObjectName("users-editor");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel;
  title_->setObjectName("users-editor-title");
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  layout->addWidget(title_);
  updateTitle();
  using U = SimpleUser;
  const TextRow rows[] = {
      {"Username", "users-field-username", true, "android-tab", false, &U::username, true},
      {"Display Name", "users-field-display-name", false, "Kitchen tablet", false, &U::displayName, true},
      {"Password", "users-field-password", true,
       secretHint(user.password, user.passwordHash.has_value(), "password set", "Password"), true,
       &U::password, false},
      {"PIN", "users-field-pin", false, secretHint(user.pin, user.pinHash.has_value(), "PIN set", "Optional"),
       true, &U::pin, false},
      {"SIP Extension", "users-field-sip-extension", false, "1007", false, &U::sipExtension, false},
      {"SIP Password", "users-field-sip-password", false, "SIP password", true, &U::sipPassword, false},
  };
  for (const TextRow& row : rows) addTextRow(row);
  addIdleRows();
  addReturnPageRow();
  layout->addStretch(1);
}

void UserEditForm::addTextRow(const TextRow& row) {
  auto* field = new QLineEdit(QString::fromStdString(user_.*row.member));
  field->setObjectName(row.name);
  field->setPlaceholderText(row.hint);
  connect(field, &QLineEdit::textEdited, this,
          [this, member = row.member, list = row.listShowsIt](const QString& text) {
            user_.*member = text.toStdString();
            changed(list);
          });
  layout()->addWidget(fieldCaption(row.caption, row.required));
  layout()->addWidget(row.masked ? withRevealButton(field) : field);
}

void UserEditForm::addIdleRows() {
  auto* idleRow = new QWidget;
  auto* idleLayout = new QHBoxLayout(idleRow);
  idleLayout->setContentsMargins(0, 0, 0, 0);
  idleLayout->addWidget(fieldCaption("Idle Return"), 1);
  auto* toggle = new ToggleSwitch;
  toggle->setObjectName("users-field-idle-return");
  toggle->setChecked(user_.idleReturnEnabled);
  connect(toggle, &ToggleSwitch::toggled, this, [this](bool on) {
    user_.idleReturnEnabled = on;
    changed(false);
  });
  idleLayout->addWidget(toggle);
  layout()->addWidget(idleRow);

  auto* seconds = new QLineEdit(QString::number(user_.idleSeconds));
  seconds->setObjectName("users-field-idle-seconds");
  seconds->setInputMethodHints(Qt::ImhDigitsOnly);
  connect(seconds, &QLineEdit::textEdited, this, [this](const QString& text) {
    user_.setIdleSecondsText(text.toStdString());
    changed(false);
  });
  layout()->addWidget(fieldCaption("Idle Seconds"));
  layout()->addWidget(seconds);
}

void UserEditForm::addReturnPageRow() {
  auto* menu = new QComboBox;
  menu->setObjectName("users-field-return-page");
  for (const auto& entry : returnPages_) menu->addItem(QString::fromStdString(entry.text));
  const auto shown = [this, menu] {
    menu->setCurrentIndex(static_cast<int>(UserListRules::returnPageIndex(returnPages_, user_.returnPage)));
    setDimmed(menu, user_.returnPage.empty());
  };
  shown();
  connect(menu, &QComboBox::activated, this, [this, shown](int index) {
    user_.returnPage = returnPages_.at(static_cast<std::size_t>(index)).key;
    shown();
    changed(true);
  });
  layout()->addWidget(fieldCaption("Return Page"));
  layout()->addWidget(menu);
}

void UserEditForm::updateTitle() {
  title_->setText(user_.username.empty() ? "Add App User" : "Edit App User");
}

void UserEditForm::changed(bool listShowsIt) {
  user_.entered = true;
  updateTitle();
  if (listShowsIt && onListChanged_) onListChanged_();
}

}  // namespace orbisane::views::gateway
