/*
 * Drives the dialog that creates a page or a popup through its named child widgets, much as a user
 * would, and checks the values it hands back. The constructor's flag picks the popup or the page
 * variant. Fields are filled with key events, the dialog is confirmed by a button click or
 * submit(), and result() is then read, which stays empty unless the input was accepted. That
 * result() hides the one of QDialog, so the accept code needs the qualified call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "views/forms/CreatePageDialog.h"

namespace create_page_dialog_test {

using orbisane::CreatePageResult;
using orbisane::views::CreatePageDialog;

namespace {

template <typename T>
T* find(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Clears first because key clicks insert into the text already there, such as a popup's given
// name. An empty text therefore just empties the field.
void typeInto(QWidget& dialog, const char* field, const QString& text) {
  QLineEdit* edit = find<QLineEdit>(dialog, field);
  edit->clear();
  QTest::keyClicks(edit, text);
}

}  // namespace

TEST(CreatePageDialog, PopupConfirmedAtOnce) {
  CreatePageDialog dialog(true);
  EXPECT_EQ(dialog.windowTitle(), "Create Popup");
  QTest::mouseClick(find<QPushButton>(dialog, "create-page-create-button"), Qt::LeftButton);
  ASSERT_TRUE(dialog.result().has_value());
  EXPECT_EQ(*dialog.result(), (CreatePageResult{"Popup", "Arial Bold", 16, true, 70}));
  EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
}

TEST(CreatePageDialog, PageNeedsANameAndHasNoPopupSize) {
  CreatePageDialog dialog(false);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("create-page-popup-size-field"), nullptr);
  EXPECT_EQ(find<QLineEdit>(dialog, "create-page-name-field")->placeholderText(), "Page");
  // A refused submit must leave the dialog usable: the same instance accepts a proper name further
  // down.
  for (const QString blank : {"", "   "}) {
    typeInto(dialog, "create-page-name-field", blank);
    dialog.submit();
    EXPECT_FALSE(dialog.result().has_value());
  }
  // Outer spaces are trimmed, while the two inside the name survive.
  typeInto(dialog, "create-page-name-field", "  Living  Room ");
  find<QComboBox>(dialog, "create-page-font-type-field")->setCurrentText("Verdana Regular");
  dialog.submit();
  ASSERT_TRUE(dialog.result().has_value());
  EXPECT_EQ(*dialog.result(), (CreatePageResult{"Living  Room", "Verdana Regular", 16, false, 70}));
}

TEST(CreatePageDialog, NumberFieldsFallBackBeforeTheyAreClamped) {
  struct Case {
    const char* fontSize;
    const char* popupSize;
    int expectedFont;
    int expectedPopup;
  };
  // A text that is no whole number takes the default, 16 or 70; a whole number outside the range
  // moves to the nearest limit. So 8 becomes 10 and 150 becomes 100, but 12.5 gives 16, not 12.
  const Case cases[] = {
      {"8", "20", 10, 30}, {"40", "150", 32, 100}, {"12.5", "", 16, 70},
      {"", "55", 16, 55},  {"24", "x", 24, 70},
  };
  for (const Case& c : cases) {
    CreatePageDialog dialog(true);
    typeInto(dialog, "create-page-font-size-field", c.fontSize);
    typeInto(dialog, "create-page-popup-size-field", c.popupSize);
    dialog.submit();
    ASSERT_TRUE(dialog.result().has_value());
    EXPECT_EQ(dialog.result()->fontSize, c.expectedFont) << c.fontSize;
    EXPECT_EQ(dialog.result()->popupSizePercent, c.expectedPopup) << c.popupSize;
  }
}

TEST(CreatePageDialog, CancelAndCloseGiveNoResult) {
  for (const char* button : {"create-page-cancel-button", "dialog-close-button"}) {
    CreatePageDialog dialog(false);
    // With a valid name typed, only the way of closing can explain the missing result.
    typeInto(dialog, "create-page-name-field", "Kitchen");
    QAbstractButton* control = dialog.findChild<QAbstractButton*>(button);
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), std::nullopt) << button;
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Rejected);
  }
}

TEST(CreatePageDialog, OpensWithTheKeyboardInTheNameField) {
  struct Case {
    bool isPopup;
    const char* typed;
    const char* name;  // a popup's given name is typed over
  };
  for (const Case& c : {Case{false, "Hall", "Hall"}, Case{true, "Menu", "Menu"}}) {
    SCOPED_TRACE(c.isPopup ? "popup" : "page");
    CreatePageDialog dialog(c.isPopup);
    dialog.open();
    // QApplication reports no focus widget while none of its windows is active, so the focus check
    // has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* name = find<QLineEdit>(dialog, "create-page-name-field");
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(name->text(), c.name);
    dialog.reject();
  }
}

}  // namespace create_page_dialog_test
