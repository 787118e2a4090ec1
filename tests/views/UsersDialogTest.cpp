/*
 * Exercises the dialog that edits a project's app users. It works directly on the caller's user
 * list: adding, typing and deleting change the list at once, before any button closes the dialog.
 * Save checks the list and stays open with a message when it fails, while Close accepts the list
 * as it is. Closing also replaces typed passwords and PINs by salted hashes. Widgets are found by
 * name, with the row's position as part of the names in the list.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "WidgetLookup.h"
#include "views/controls/MessageBar.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/UsersDialog.h"

namespace users_dialog_test {

using namespace orbisane;
using orbisane::views::MessageBar;
using orbisane::views::gateway::UsersDialog;

namespace {

// Shortens the shared lookup, so that the tests name only the widget type and the object name.
template <typename T>
T* find(QWidget& dialog, const QString& name) {
  return orbisane::testing::childNamed<T>(dialog, name);
}

void typeInto(QWidget& dialog, const char* field, const QString& text) {
  orbisane::testing::typeOver(dialog, field, text);
}

// Rows are numbered by their position in the list, so after a deletion the same name can belong to
// another user.
QString itemName(QWidget& dialog, int index) {
  return find<QLabel>(dialog, "users-item-" + QString::number(index) + "-name")->text();
}

QString title(QWidget& dialog) { return find<QLabel>(dialog, "users-editor-title")->text(); }

// The stored hash makes the user count as having a password without one being typed; the password
// field then shows "password set" as its placeholder.
SimpleUser named(const char* username) {
  SimpleUser user = SimpleUser::created();
  user.username = username;
  user.passwordHash = SecretHash{"pbkdf2", "h", "s"};
  return user;
}

// Owns the three lists that the dialog works on. Each test declares it before the dialog, so the
// lists outlive the dialog that refers to them.
struct Fixture {
  std::vector<SimpleUser> users;
  std::vector<PanelSpec> panels;
  std::vector<PageSpec> pages;
};

}  // namespace

TEST(UsersDialog, EmptyThenAddAndType) {
  Fixture f;
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();
  EXPECT_EQ(find<QLabel>(dialog, "users-empty")->text(), "No users yet.");
  EXPECT_EQ(find<QLabel>(dialog, "users-editor-none")->text(), "Select or add a user to edit.");

  // Adding puts the user into the list immediately and selects it. Its username is still blank, so
  // the row shows "New user", in bold as the selected one.
  QTest::mouseClick(find<QPushButton>(dialog, "users-add-button"), Qt::LeftButton);
  ASSERT_EQ(f.users.size(), 1u);
  EXPECT_EQ(dialog.selected(), 0u);
  EXPECT_EQ(itemName(dialog, 0), "New user");
  EXPECT_TRUE(find<QLabel>(dialog, "users-item-0-name")->font().bold());
  EXPECT_EQ(title(dialog), "Add App User");
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-sip-password")->placeholderText(), "SIP password");
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-password")->echoMode(), QLineEdit::Password);

  // The pointer is kept to prove that typing does not rebuild the editor. A rebuilt editor would
  // lose the focus and the cursor in the middle of a word.
  QWidget* editor = dialog.findChild<QWidget*>("users-editor");
  typeInto(dialog, "users-field-username", "tablet");
  typeInto(dialog, "users-field-display-name", "Kitchen");
  EXPECT_EQ(dialog.findChild<QWidget*>("users-editor"), editor);  // the editor stays while the list follows
  EXPECT_EQ(f.users[0].username, "tablet");
  EXPECT_EQ(itemName(dialog, 0), "tablet");
  EXPECT_EQ(find<QLabel>(dialog, "users-item-0-display")->text(), "Kitchen");
  EXPECT_EQ(title(dialog), "Edit App User");

  // The reveal button changes only how the field echoes; the first check of echoMode above shows
  // that it starts hidden.
  find<QToolButton>(dialog, "users-field-password-reveal")->click();
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-password")->echoMode(), QLineEdit::Normal);
}

TEST(UsersDialog, SaveShowsTheFirstFailureAndStaysOpen) {
  Fixture f;
  // Usernames are compared without surrounding spaces and without regard to case, so these two
  // collide, and the message gives the name as "admin".
  f.users = {named("Admin"), named(" admin ")};
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();
  QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  MessageBar* bar = dialog.findChild<MessageBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->showing());
  EXPECT_EQ(bar->text(), "Two users are both named \"admin\" - usernames must be unique.");
  // Three seconds: neither the two nor the four of other messages.
  EXPECT_EQ(bar->durationMs(), 3000);

  // The row numbered 1 is the second user. Renaming it to "bob" removes the clash, and the same
  // Save button now closes the dialog as accepted.
  find<QPushButton>(dialog, "users-item-1")->click();
  typeInto(dialog, "users-field-username", "bob");
  QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(UsersDialog, CloseKeepsAListThatSaveWouldRefuse) {
  Fixture f;
  f.users = {named("anna")};
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-password")->placeholderText(), "password set");
  // The emptied name is already in the list when Close is pressed. Closing neither complains nor
  // restores "anna".
  typeInto(dialog, "users-field-username", "");
  QTest::mouseClick(find<QPushButton>(dialog, "users-close-button"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(f.users.size(), 1u);
  EXPECT_EQ(f.users[0].username, "");
}

TEST(UsersDialog, RemovingKeepsTheSelectedPositionClamped) {
  Fixture f;
  // The selection is a position, not a user. Deleting c at position 2 leaves a and b, so the
  // position drops to 1. Deleting a then leaves only b, and position 1 is clamped to 0. With the
  // last user gone there is no selection, and the editor shows its hint again.
  f.users = {named("a"), named("b"), named("c")};
  UsersDialog dialog(f.users, f.panels, f.pages);
  find<QPushButton>(dialog, "users-item-2")->click();
  find<QToolButton>(dialog, "users-item-2-delete")->click();  // the selected last one
  EXPECT_EQ(dialog.selected(), 1u);
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-username")->text(), "b");
  find<QToolButton>(dialog, "users-item-0-delete")->click();  // one above the selection
  EXPECT_EQ(dialog.selected(), 0u);                           // the position clamped: now "b"
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-username")->text(), "b");
  find<QToolButton>(dialog, "users-item-0-delete")->click();
  EXPECT_EQ(dialog.selected(), std::nullopt);
  EXPECT_TRUE(f.users.empty());
  EXPECT_NE(dialog.findChild<QLabel*>("users-editor-none"), nullptr);
}

TEST(UsersDialog, IdleSecondsIdleReturnAndReturnPage) {
  Fixture f;
  PanelSpec alpha;
  // with() returns a changed copy, so each result has to be assigned back.
  alpha = alpha.with(&PanelSpec::id, "p-a");
  alpha = alpha.with(&PanelSpec::name, "Alpha");
  f.panels = {alpha};
  PageSpec home;
  home = home.with(&PageSpec::id, "page-home");
  home = home.with(&PageSpec::panelId, "p-a");
  home = home.with(&PageSpec::name, "Home");
  f.pages = {home};
  f.users = {named("anna")};
  // The return page refers to an id that is not among the pages, so the menu has no entry for it.
  f.users[0].returnPage = "page-gone";
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();

  // Text that is not a number gives 60 seconds while the field keeps what was typed. A negative
  // number gives 0, so -15 is not stored.
  typeInto(dialog, "users-field-idle-seconds", "abc");
  EXPECT_EQ(f.users[0].idleSeconds, 60);
  EXPECT_EQ(find<QLineEdit>(dialog, "users-field-idle-seconds")->text(), "abc");
  typeInto(dialog, "users-field-idle-seconds", "-15");
  EXPECT_EQ(f.users[0].idleSeconds, 0);
  typeInto(dialog, "users-field-idle-seconds", "90");
  EXPECT_EQ(f.users[0].idleSeconds, 90);

  find<views::ToggleSwitch>(dialog, "users-field-idle-return")->click();
  EXPECT_TRUE(f.users[0].idleReturnEnabled);

  auto* menu = find<QComboBox>(dialog, "users-field-return-page");
  // One entry means no return page and the other is the only page, shown as panel name and page
  // name, "Alpha / Home".
  ASSERT_EQ(menu->count(), 2);
  EXPECT_EQ(menu->itemText(1), "Alpha / Home");
  EXPECT_EQ(menu->currentText(), "None (stay on current page)");  // a page that is gone
  EXPECT_EQ(f.users[0].returnPage, "page-gone");                  // stays until another is chosen
  // The Down key picks as a user would, moving from entry 0 to entry 1. Only such a choice
  // replaces the stored id; showing the menu left it alone.
  menu->setFocus();
  QTest::keyClick(menu, Qt::Key_Down);
  EXPECT_EQ(f.users[0].returnPage, "page-home");
  EXPECT_EQ(menu->currentText(), "Alpha / Home");
}

TEST(UsersDialog, ClosingSealsWhatWasTyped) {
  Fixture f;
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();
  // The new user starts without a stored hash, so what is found after closing must come from the
  // typed password and PIN.
  QTest::mouseClick(find<QPushButton>(dialog, "users-add-button"), Qt::LeftButton);
  typeInto(dialog, "users-field-username", "anna");
  typeInto(dialog, "users-field-password", "s3cret-pw");
  typeInto(dialog, "users-field-pin", "4711");
  // A typed password already counts before it has been hashed.
  EXPECT_TRUE(f.users[0].hasPassword());
  dialog.reject();  // the close icon and Escape close this way too
  const SimpleUser& user = f.users[0];
  // The plain texts must be gone from the list once the dialog has closed; only the hashes stay.
  EXPECT_EQ(user.password, "");
  EXPECT_EQ(user.pin, "");
  // Both hashes are needed before their salts are read below.
  ASSERT_TRUE(user.passwordHash && user.pinHash);
  // The hash can only be recomputed with the salt stored beside it, so the expected value is
  // derived from that salt and not written out here.
  EXPECT_EQ(user.passwordHash->hash, pbkdf2HmacSha256Hex("s3cret-pw", user.passwordHash->salt));
  EXPECT_EQ(user.pinHash->hash, pbkdf2HmacSha256Hex("4711", user.pinHash->salt));
  EXPECT_EQ(user.sipPassword.size(), 12u);  // none typed: a random one
}

// Names that came with a project from a gateway are shown as typed, markup included.
TEST(UsersDialog, NamesAreShownAsPlainText) {
  Fixture f;
  f.users = {named("<b>ann</b>"), named("<a href=\"http://example.com/\">bob</a>")};
  f.users[0].displayName = "<i>Kitchen</i> &amp; hall";
  UsersDialog dialog(f.users, f.panels, f.pages);
  // The entity "&amp;" must stay as five characters; rendering it as markup would turn it into a
  // single "&".
  const std::vector<std::pair<QString, QString>> shown = {
      {"users-item-0-name", "<b>ann</b>"},
      {"users-item-0-display", "<i>Kitchen</i> &amp; hall"},
      {"users-item-1-name", "<a href=\"http://example.com/\">bob</a>"},
  };
  for (const auto& [name, text] : shown) {
    const auto* label = find<QLabel>(dialog, name);
    // A QLabel decides by itself whether a text looks like rich text unless its format is set. The
    // format is therefore checked along with the text, which text() returns unchanged either way.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name.toStdString();
    EXPECT_EQ(label->text(), text) << name.toStdString();
  }
}

TEST(UsersDialog, TheFailureNeverCoversTheButtons) {
  Fixture f;
  f.users = {named("Admin"), named(" admin ")};
  UsersDialog dialog(f.users, f.panels, f.pages);
  // The refused Save leaves the dialog open, so the same one is resized and tried again. The
  // smallest size leaves the least room between the message and the buttons.
  for (const QSize size : {QSize(720, 620), QSize(520, 480), QSize(1000, 700)}) {
    SCOPED_TRACE(size.width());
    dialog.resize(size);
    dialog.show();
    QTest::mouseClick(find<QPushButton>(dialog, "users-save-button"), Qt::LeftButton);
    MessageBar* bar = dialog.findChild<MessageBar*>();
    ASSERT_TRUE(bar->showing());
    for (const char* name : {"users-close-button", "users-save-button"}) {
      QPushButton* button = find<QPushButton>(dialog, name);
      // A button's own position is relative to its parent widget. It is mapped to the dialog so
      // that it can be compared with the bar's rectangle.
      const QRect buttonBox(button->mapTo(&dialog, QPoint(0, 0)), button->size());
      EXPECT_FALSE(bar->geometry().intersects(buttonBox)) << name;
    }
    // Avoiding the buttons is not enough: the bar must not be pushed out of the dialog either.
    EXPECT_TRUE(dialog.rect().contains(bar->geometry()));
  }
}

// Enter typed in a field of the selected user belongs to that field: it adds no user.
TEST(UsersDialog, EnterInAFieldAddsNoUser) {
  Fixture f;
  f.users = {named("anna")};
  UsersDialog dialog(f.users, f.panels, f.pages);
  dialog.show();
  // In a Qt dialog, Return in a line edit can press a push button that acts as the default. The
  // unchanged list and selection show that the add button is not pressed this way.
  QLineEdit* username = find<QLineEdit>(dialog, "users-field-username");
  username->setFocus();
  QTest::keyClick(username, Qt::Key_Return);
  ASSERT_EQ(f.users.size(), 1u);
  EXPECT_EQ(f.users[0].username, "anna");
  EXPECT_EQ(dialog.selected(), 0u);
}

}  // namespace users_dialog_test
