#include "views/gateway/UserEditForm.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/gateway/GatewayFormGrid.h"

namespace orbisane::views::gateway {

namespace {

using forms::FormRow;
using ReturnPages = std::vector<UserListRules::ReturnPageEntry>;

// A row over a member of the user: the user with the new value is an entered one.
template <class Value, class Write>
FormRow<SimpleUser> userRow(std::string key, Value SimpleUser::*member, std::string caption,
                            forms::Control control, Write write) {
  FormRow<SimpleUser> row;
  row.info.key = std::move(key);
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  row.read = [member](const SimpleUser& user) { return Json(user.*member); };
  row.write = [write](const SimpleUser& user, const Json& value) {
    SimpleUser next = user;
    write(next, value);
    next.entered = true;
    return next;
  };
  return row;
}

FormRow<SimpleUser> textRow(std::string key, std::string SimpleUser::*member, std::string caption) {
  return userRow(std::move(key), member, std::move(caption), forms::textField(),
                 [member](SimpleUser& user, const Json& value) {
                   if (value.is_string()) user.*member = value.get<std::string>();
                 });
}

// The button that takes a stored secret away: the field then shows its plain hint. It hides while a
// new secret is typed, which replaces the stored one anyway.
void addRemoveButton(QLineEdit* field, QWidget* holder, forms::FieldEditor& editor, const QString& hint) {
  auto* remove = new QToolButton(holder);
  remove->setObjectName(field->objectName() + "-remove");
  remove->setText("Remove");
  remove->setAutoRaise(true);
  holder->layout()->addWidget(remove);
  remove->setVisible(field->text().isEmpty());  // also when the field is built again with typed text
  QObject::connect(field, &QLineEdit::textEdited, remove,
                   [remove](const QString& text) { remove->setVisible(text.isEmpty()); });
  QObject::connect(remove, &QToolButton::clicked, &editor, [&editor, field, remove, hint] {
    QObject::disconnect(field, nullptr, remove, nullptr);
    remove->hide();
    field->clear();
    field->setPlaceholderText(hint);
    editor.report(Json{{"remove", true}});
  });
}

// A masked field with its reveal button. Its value is the typed text and whether a secret is stored,
// which shows the stored hint while nothing is typed. Where the secret may be left out, a stored one
// can be taken away with the "<field name>-remove" button: its value then asks for the removal.
forms::Control secretField(QString storedHint, QString hint, bool removable) {
  return forms::customControl([storedHint, hint, removable](forms::FieldEditor& editor) -> QWidget* {
    const Json& value = editor.value();
    const std::string typed = value.value("text", std::string());
    const bool stored = value.value("stored", false);
    auto* field = new QLineEdit(QString::fromStdString(typed));
    field->setObjectName(editor.objectName());
    views::styleFieldInput(field);
    field->setPlaceholderText(typed.empty() && stored ? storedHint : hint);
    QObject::connect(field, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.report(Json(text.toStdString())); });
    QWidget* holder = withRevealButton(field);
    holder->setParent(editor.host());
    if (removable && stored) addRemoveButton(field, holder, editor, hint);
    return holder;
  });
}

FormRow<SimpleUser> secretRow(std::string key, std::string SimpleUser::*member,
                              std::optional<SecretHash> SimpleUser::*stored, std::string caption,
                              QString storedHint, QString hint, bool removable = false) {
  FormRow<SimpleUser> row = userRow(std::move(key), member, std::move(caption),
                                    secretField(std::move(storedHint), std::move(hint), removable),
                                    [member, stored](SimpleUser& user, const Json& value) {
                                      if (value.is_string()) {
                                        user.*member = value.get<std::string>();
                                      } else if (stored != nullptr && value.value("remove", false)) {
                                        (user.*member).clear();
                                        (user.*stored).reset();
                                      }
                                    });
  row.read = [member, stored](const SimpleUser& user) {
    return Json{{"text", user.*member}, {"stored", stored != nullptr && (user.*stored).has_value()}};
  };
  return row;
}

// The return page: "None (stay on current page)" and every page; a page that is gone shows as none
// (dimmed) and stays until another is chosen.
forms::Control returnPageMenu(ReturnPages pages) {
  return forms::customControl([pages](forms::FieldEditor& editor) -> QWidget* {
    auto* menu = new QComboBox(editor.host());
    menu->setObjectName(editor.objectName());
    views::styleFieldInput(menu);
    for (const auto& entry : pages) menu->addItem(QString::fromStdString(entry.text));
    const auto show = [menu, pages](const std::string& key) {
      menu->setCurrentIndex(static_cast<int>(UserListRules::returnPageIndex(pages, key)));
      setDimmed(menu, key.empty());
    };
    show(editor.value().is_string() ? editor.value().get<std::string>() : std::string());
    QObject::connect(menu, &QComboBox::activated, &editor, [&editor, pages, show](int index) {
      const std::string key = pages.at(static_cast<std::size_t>(index)).key;
      show(key);
      editor.report(Json(key));
    });
    return menu;
  });
}

forms::FormTable<SimpleUser> userForm(const ReturnPages& returnPages) {
  using U = SimpleUser;
  return {
      textRow("username", &U::username, "Username").required().hint("android-tab"),
      textRow("displayName", &U::displayName, "Display Name").hint("Kitchen tablet"),
      secretRow("password", &U::password, &U::passwordHash, "Password", "password set", "Password")
          .required(),
      secretRow("pin", &U::pin, &U::pinHash, "PIN", "PIN set", "Optional", true),
      textRow("sipExtension", &U::sipExtension, "SIP Extension").hint("1007"),
      secretRow("sipPassword", &U::sipPassword, nullptr, "SIP Password", "SIP password", "SIP password"),
      userRow("idleReturnEnabled", &U::idleReturnEnabled, "Idle Return", forms::toggle("Idle Return"),
              [](SimpleUser& user, const Json& value) {
                if (value.is_boolean()) user.idleReturnEnabled = value.get<bool>();
              })
          .named("idle-return"),
      // Typed as text: a whole number is taken (below 0 as 0), anything else keeps the stored number.
      userRow("idleSeconds", &U::idleSeconds, "Idle Seconds", forms::textField({.numeric = true}),
              [](SimpleUser& user, const Json& value) {
                if (value.is_string()) user.setIdleSecondsText(value.get<std::string>());
              }),
      userRow("returnPage", &U::returnPage, "Return Page", returnPageMenu(returnPages),
              [](SimpleUser& user, const Json& value) {
                if (value.is_string()) user.returnPage = value.get<std::string>();
              }),
  };
}

}  // namespace

forms::ListFormSpec<SimpleUser> usersListSpec(const ReturnPages& returnPages) {
  forms::ListFormSpec<SimpleUser> spec;
  spec.key = "users";
  spec.form = userForm(returnPages);
  spec.title = [](const SimpleUser& user) { return user.username.empty() ? "New user" : user.username; };
  spec.newItem = [](std::size_t) {
    SimpleUser user = SimpleUser::created();
    user.entered = true;
    return user;
  };
  spec.emptyText = "No users yet.";
  spec.look = {forms::ListLook::Cards, "Add User", "users-field", "Select or add a user to edit.", true};
  spec.subtitle = [](const SimpleUser& user) { return user.displayName; };
  spec.heading = [](const SimpleUser& user) {
    return std::string(user.username.empty() ? "Add App User" : "Edit App User");
  };
  return spec;
}

}  // namespace orbisane::views::gateway
