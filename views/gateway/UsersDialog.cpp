#include "views/gateway/UsersDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/MessageBar.h"
#include "views/gateway/GatewayPropertyGrid.h"
#include "views/gateway/UserEditForm.h"

namespace orbisane::views::gateway {

namespace {

constexpr int kMessageMs = 3000;
constexpr int kListWidth = 240;

// Plain text: user names may have come with a project from a gateway.
QLabel* passiveLabel(const QString& text, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

UsersDialog::UsersDialog(std::vector<SimpleUser>& users, const std::vector<PanelSpec>& panels,
                         const std::vector<PageSpec>& pages, QWidget* parent)
    : QDialog(parent), users_(users), returnPages_(UserListRules::returnPageEntries(panels, pages)) {
  setObjectName("users-dialog");
  setWindowTitle("Users");
  setModal(true);
  styleAsWhiteDialog(this);
  resize(720, 620);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dialogTitleRow("Users", QIcon(), "Close", [this] { reject(); }));
  auto* body = new QHBoxLayout;
  body->addWidget(buildLeftColumn());
  editorLayout_ = new QVBoxLayout;
  body->addLayout(editorLayout_, 1);
  layout->addLayout(body, 1);
  layout->addWidget(buildButtons());
  messages_ = new MessageBar(this);
  if (!users_.empty()) selected_ = 0;
  refreshList();
  showEditor();
}

UsersDialog::~UsersDialog() = default;

QWidget* UsersDialog::buildLeftColumn() {
  auto* column = new QWidget;
  column->setFixedWidth(kListWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  QPushButton* add = accentButton("Add User");
  add->setObjectName("users-add-button");
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, [this] { addUser(); });
  layout->addWidget(add);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto* holder = new QWidget;
  listLayout_ = new QVBoxLayout(holder);
  listLayout_->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(holder);
  layout->addWidget(scroll, 1);
  return column;
}

QWidget* UsersDialog::buildButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* close = plainButton("Close");
  close->setObjectName("users-close-button");
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, [this] { reject(); });
  QPushButton* save = accentButton("Save");
  save->setObjectName("users-save-button");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] { this->save(); });
  layout->addWidget(close);
  layout->addWidget(save);
  return row;
}

void UsersDialog::addUser() {
  users_.push_back(SimpleUser::created());
  users_.back().entered = true;
  select(users_.size() - 1);
}

void UsersDialog::select(std::optional<std::size_t> index) {
  selected_ = index;
  refreshList();
  showEditor();
}

void UsersDialog::removeUser(std::size_t index) {
  users_.erase(users_.begin() + static_cast<std::ptrdiff_t>(index));
  select(UserListRules::selectionAfterRemoval(selected_, users_.size()));
}

void UsersDialog::refreshList() {
  discardLater(list_);
  list_ = new QWidget;
  auto* layout = new QVBoxLayout(list_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  if (users_.empty()) layout->addWidget(passiveLabel("No users yet.", "users-empty"));
  for (std::size_t i = 0; i < users_.size(); ++i) layout->addWidget(listItem(i));
  layout->addStretch(1);
  listLayout_->addWidget(list_);
}

QWidget* UsersDialog::listItem(std::size_t index) {
  const SimpleUser& user = users_[index];
  const QString name = "users-item-" + QString::number(index);
  auto* item = new QWidget;
  auto* row = new QHBoxLayout(item);
  row->setContentsMargins(0, 0, 0, 0);
  auto* pick = new QPushButton;
  pick->setObjectName(name);
  pick->setFlat(true);
  pick->setMinimumHeight(44);
  auto* lines = new QVBoxLayout(pick);
  lines->setContentsMargins(8, 4, 8, 4);
  QLabel* username = passiveLabel(user.username.empty() ? "New user" : QString::fromStdString(user.username),
                                  name + "-name");
  QFont font = username->font();
  font.setBold(selected_ == index);
  username->setFont(font);
  lines->addWidget(username);
  if (!user.displayName.empty())
    lines->addWidget(passiveLabel(QString::fromStdString(user.displayName), name + "-display"));
  connect(pick, &QPushButton::clicked, this, [this, index] { select(index); });
  row->addWidget(pick, 1);
  auto* remove = new QToolButton;
  remove->setObjectName(name + "-delete");
  remove->setIcon(theme::icon("delete", QColor(0xE5, 0x48, 0x4D), 18));
  remove->setToolTip("Delete");
  remove->setAutoRaise(true);
  connect(remove, &QToolButton::clicked, this, [this, index] { removeUser(index); });
  row->addWidget(remove);
  return item;
}

void UsersDialog::showEditor() {
  delete editor_;  // never the sender: the editor's own fields do not select, add or remove
  if (selected_) {
    editor_ = new UserEditForm(users_[*selected_], returnPages_, [this] { refreshList(); });
  } else {
    auto* none = new QLabel("Select or add a user to edit.");
    none->setObjectName("users-editor-none");
    none->setAlignment(Qt::AlignCenter);
    editor_ = none;
  }
  editorLayout_->addWidget(editor_);
}

void UsersDialog::save() {
  if (const std::optional<std::string> failure = UserListRules::validate(users_)) {
    messages_->showMessage(QString::fromStdString(*failure), kMessageMs);
    return;
  }
  accept();
}

void UsersDialog::done(int result) {
  for (SimpleUser& user : users_) user.seal();
  QDialog::done(result);
}

}  // namespace orbisane::views::gateway
