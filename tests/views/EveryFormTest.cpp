#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include "support/WheelNotch.h"
#include "views/EveryFormWalk.h"
#include "views/controls/WheelGuard.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"

namespace every_form_test {

using namespace orbisane;
using namespace orbisane::testing;
using views::inspector::InspectorSelection;
using views::inspector::ReportedHelp;

// The walk reaches every registered form, so that what is checked over the walk holds for each form
// the day it registers. With ORBISANE_FORMS_DUMP naming a file, the dump of every walked form is
// written to it (to compare the forms' widgets before and after a change of how they are written).
TEST(EveryForm, TheWalkShowsEveryRegisteredForm) {
  std::set<std::string> shown;
  std::string dump;
  walkEveryForm([&](const WalkedForm& walked) {
    EXPECT_NE(walked.widget, nullptr) << walked.project << " " << walked.nodeId;
    if (walked.widget != nullptr) shown.insert(walked.form);
    dump += dumpForm(walked);
    if (walked.widget != nullptr) dump += dumpOpenedDialogs(*walked.widget);
  });
  for (const std::string& form : forms::registeredPropertyForms()) {
    EXPECT_TRUE(shown.count(form)) << form;
  }
  if (const char* path = std::getenv("ORBISANE_FORMS_DUMP")) std::ofstream(path) << dump;
}

// ---- The builder's rules, over every form ---------------------------------------------------------

// A value of the saved project that differs from before.
struct Difference {
  std::string path;
  Json before;
  Json after;
};

// Where the saved project differs from before: each changed value's path, with what it held before and
// holds now.
void differences(const Json& before, const Json& after, const std::string& path,
                 std::vector<Difference>& found) {
  if (before.is_object() && after.is_object()) {
    for (const auto& [key, value] : after.items()) {
      differences(before.contains(key) ? before.at(key) : Json(), value, path + "/" + key, found);
    }
    for (const auto& [key, value] : before.items()) {
      if (!after.contains(key)) found.push_back({path + "/" + key, value, Json()});
    }
  } else if (before.is_array() && after.is_array() && before.size() == after.size()) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      differences(before[i], after[i], path + "/" + std::to_string(i), found);
    }
  } else if (before != after) {
    found.push_back({path, before, after});
  }
}

std::vector<Difference> differences(const Json& before, const Json& after) {
  std::vector<Difference> found;
  differences(before, after, "", found);
  return found;
}

bool isEmptyValue(const Json& value) { return value.is_null() || value == Json(""); }

// The object a path of the saved project lies in ("/objects/3/..." gives "/objects/3/"); empty for a
// path outside the objects.
std::string objectOf(const std::string& path) {
  const std::string objects = "/objects/";
  if (path.rfind(objects, 0) != 0) return {};
  return path.substr(0, path.find('/', objects.size()) + 1);
}

// Showing a form writes nothing, except that a drop-down may write its first option over a value that
// was empty. That write updates the object as every edit does, which keeps the object within its page:
// a size or place of the same object may only come down.
void expectShowingWritesNothing(const WalkedForm& walked) {
  const std::vector<Difference> changed = differences(walked.projectBefore, savedProject(*walked.state));
  std::set<std::string> filledObjects;
  for (const Difference& difference : changed) {
    if (isEmptyValue(difference.before)) filledObjects.insert(objectOf(difference.path));
  }
  for (const auto& [path, before, after] : changed) {
    if (isEmptyValue(before)) continue;
    const std::string object = objectOf(path);
    const std::string field = path.substr(object.size());
    const bool geometry = field == "objectWidth" || field == "objectHeight" || field == "x" || field == "y";
    const bool keptOnPage = !object.empty() && filledObjects.count(object) && geometry &&
                            before.is_number() && after.is_number() &&
                            after.get<double>() < before.get<double>();
    EXPECT_TRUE(keptOnPage) << "showing the form changed " << path << " from " << before.dump() << " to "
                            << after.dump();
  }
}

// What a value control shows.
QString shownBy(const QWidget* control) {
  if (const auto* box = qobject_cast<const QComboBox*>(control)) {
    return QString::number(box->currentIndex()) + ":" + box->currentText();
  }
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->text();
  if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
    return QString::number(slider->value());
  if (const auto* tabs = qobject_cast<const QTabBar*>(control)) return QString::number(tabs->currentIndex());
  return {};
}

bool takesTheWheel(const QWidget* widget) {
  return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget);
}

template <class T>
std::vector<QPointer<T>> shownControls(QWidget& form) {
  std::vector<QPointer<T>> found;
  for (T* control : form.findChildren<T*>()) {
    if (control->isVisibleTo(&form) && control->isEnabled()) found.emplace_back(control);
  }
  return found;
}

// The wheel over a control without the keyboard focus changes neither the control nor the project.
void expectTheWheelChangesNothingUnfocused(const WalkedForm& walked) {
  const Json before = savedProject(*walked.state);
  for (const QPointer<QWidget>& control : shownControls<QWidget>(*walked.widget)) {
    if (!control || !takesTheWheel(control)) continue;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    const QString shown = shownBy(control);
    turnWheelDown(control);
    settleEvents();
    if (control) EXPECT_EQ(shownBy(control), shown) << control->objectName().toStdString();
  }
  for (const auto& [path, was, now] : differences(before, savedProject(*walked.state))) {
    ADD_FAILURE() << "the wheel changed " << path << " from " << was.dump() << " to " << now.dump();
  }
}

// Text typed into a field stays in the field, with its cursor, when the pane is refreshed after the edit
// (as the column refreshes it after every change of the project).
void expectTypedTextSurvivesTheRefresh(const WalkedForm& walked) {
  const InspectorSelection selection{QString::fromStdString(walked.nodeId), std::nullopt, std::nullopt};
  for (const QPointer<QLineEdit>& field : shownControls<QLineEdit>(*walked.widget)) {
    if (!field || field->isReadOnly() || !field->isVisibleTo(walked.widget)) continue;
    field->setCursorPosition(static_cast<int>(field->text().size()));
    QTest::keyClicks(field, "7");
    if (!field) continue;  // the edit itself replaced the part that held the field (a list's new row)
    const QString typed = field->text();
    const int cursor = field->cursorPosition();
    walked.pane->showSelection(selection);
    settleEvents();
    ASSERT_TRUE(field) << "the refresh rebuilt the field being typed in";
    EXPECT_EQ(field->text(), typed) << field->objectName().toStdString();
    EXPECT_EQ(field->cursorPosition(), cursor) << field->objectName().toStdString();
  }
}

// The forms the builder made in the walked form, outside any other (the rows of a list's items are
// the list's own).
std::vector<forms::FormView*> outerForms(QWidget& form) {
  std::vector<forms::FormView*> outer;
  for (forms::FormView* view : form.findChildren<forms::FormView*>()) {
    bool nested = false;
    for (QWidget* up = view->parentWidget(); up != nullptr && up != &form; up = up->parentWidget()) {
      if (qobject_cast<forms::FormView*>(up) != nullptr) nested = true;
    }
    if (!nested) outer.push_back(view);
  }
  return outer;
}

// Presses the widget as the pointer does, and lets go of what the press opened (a drop-down's list, a
// button held down) without a change.
void press(QWidget* widget) {
  const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent event(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
  settleEvents();
}

// A press on a field reports the field's help, and the help panel shows what was reported. The page
// form reports none: its panel keeps the page's own entry. A row that is no field and declares no help
// (a category's header, a notice) has nothing to report.
void expectHelpFollowsTheField(const WalkedForm& walked) {
  const bool pageForm = walked.nodeId.rfind("project:page:", 0) == 0;
  for (forms::FormView* view : outerForms(*walked.widget)) {
    const forms::FormSource* source = view->source();
    if (source == nullptr || !view->key()) continue;
    std::set<std::string> pressed;
    for (std::size_t i = 0; i < source->rowCount(); ++i) {
      const forms::FieldInfo& info = source->info(i);
      if (info.key.empty() || !pressed.insert(info.key).second) continue;
      if (!source->hasField(i) && info.help.empty() && info.helpTitle.empty()) continue;
      QWidget* row = view->rowWidget(info.key);
      if (row == nullptr || !row->isVisibleTo(walked.widget)) continue;
      const forms::FormKey& key = *view->key();
      const QString name = QString::fromStdString(
          key.names + "-" + (info.name.empty() ? forms::kebabCase(info.key) : info.name) + key.suffix);
      QWidget* control = row->findChild<QWidget*>(name);
      walked.helps->clear();
      press(control != nullptr ? control : row);
      SCOPED_TRACE(info.key);
      if (pageForm) {
        EXPECT_TRUE(walked.helps->empty()) << "the page form reported help";
        continue;
      }
      ASSERT_FALSE(walked.helps->empty()) << "pressing the field reports no help";
      const ReportedHelp reported = walked.helps->back();
      EXPECT_EQ(reported.title.toStdString(), info.helpTitle.empty() ? info.caption : info.helpTitle);
      if (!info.help.empty()) EXPECT_EQ(reported.text.toStdString(), info.help);
      walked.pane->showSelection(
          InspectorSelection{QString::fromStdString(walked.nodeId), std::nullopt, reported});
      settleEvents();
      auto* panel = walked.pane->findChild<views::inspector::PropertyHelpPanel*>();
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->help(), reported);
    }
  }
}

// Every registered form keeps the builder's rules, so that a form added later is held to them the day
// it registers: showing it writes nothing; the wheel over a control without the focus changes nothing;
// typed text survives the pane's refresh after each edit; a press on a field shows its help. One test
// per walked project.
class EveryFormOfTheProject : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryFormOfTheProject, KeepsTheBuildersRules) {
  views::guardWheelEverywhere();  // as the application does when it starts
  std::set<std::string> checked;
  walkEveryForm(
      [&](const WalkedForm& walked) {
        if (walked.widget == nullptr) return;
        SCOPED_TRACE(walked.project + " " + walked.nodeId + " " + walked.form);
        checked.insert(walked.form);
        expectShowingWritesNothing(walked);
        expectTheWheelChangesNothingUnfocused(walked);
        expectHelpFollowsTheField(walked);
        expectTypedTextSurvivesTheRefresh(walked);
      },
      true, GetParam());
  EXPECT_EQ(checked.size(), forms::registeredPropertyForms().size());
}

INSTANTIATE_TEST_SUITE_P(WalkedProjects, EveryFormOfTheProject,
                         ::testing::Values("rich", "engine-fixtures", "bare"));

// ---- The dialogs the forms open -------------------------------------------------------------------

// How a dialog is left without a change: by the button that keeps the edits ("Save Changes", "Save",
// "OK"), by Cancel (Escape), or by a click on each of its list's rows and then that button.
enum class Leaving { Kept, Cancelled, RowsLookedAtThenKept };

std::string leavingName(const ::testing::TestParamInfo<Leaving>& info) {
  switch (info.param) {
    case Leaving::Kept: return "Kept";
    case Leaving::Cancelled: return "Cancelled";
    case Leaving::RowsLookedAtThenKept: return "RowsLookedAtThenKept";
  }
  return {};
}

// The dialog's button that keeps what was done in it.
QAbstractButton* keepingButton(QWidget& dialog) {
  static const QRegularExpression keeping("-(save|save-button|ok|done)$");
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (keeping.match(button->objectName()).hasMatch() && button->isVisible() && button->isEnabled())
      return button;
  }
  return nullptr;
}

void leave(QWidget& dialog, Leaving how) {
  if (how == Leaving::RowsLookedAtThenKept) {
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
      for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        settleEvents();
      }
    }
  }
  if (how == Leaving::Cancelled) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
  } else if (QAbstractButton* keep = keepingButton(dialog)) {
    keep->click();
  } else {
    ADD_FAILURE() << dialog.objectName().toStdString() << " has no button that keeps its edits";
  }
  if (dialog.isVisible()) {
    ADD_FAILURE() << dialog.objectName().toStdString() << " stayed open";
    if (auto* closing = qobject_cast<QDialog*>(&dialog)) closing->reject();
  }
}

// The zones editor gives an empty list its first zone as it opens, whichever way it is then left.
bool addsOnOpening(const std::string& project, const QString& button) {
  return project == "bare" && button == "watering-manager-properties-zones";
}

// Every dialog a form opens, left without a change, leaves the saved project and its unsaved mark as
// they were, also after each of its list's rows was looked at.
class EveryDialogLeftUnchanged : public ::testing::TestWithParam<Leaving> {};

TEST_P(EveryDialogLeftUnchanged, ChangesNothing) {
  std::set<std::string> left;
  walkEveryForm(
      [&](const WalkedForm& walked) {
        if (walked.widget == nullptr) return;
        Json before = savedProject(*walked.state);
        bool dirty = walked.state->isDirty;
        pressEachDialogButton(
            *walked.widget,
            [&left](QWidget& dialog) {
              left.insert(dialog.objectName().toStdString());
              leave(dialog, GetParam());
            },
            [&](const QString& button) {
              SCOPED_TRACE(walked.project + " " + walked.nodeId + " " + button.toStdString());
              const Json after = savedProject(*walked.state);
              if (!addsOnOpening(walked.project, button)) {
                for (const auto& [path, was, now] : differences(before, after)) {
                  ADD_FAILURE() << path << " changed from " << was.dump() << " to " << now.dump();
                }
                EXPECT_EQ(walked.state->isDirty, dirty);
              }
              before = after;
              dirty = walked.state->isDirty;
            });
      },
      true);
  EXPECT_GE(left.size(), 25u);
}

INSTANTIATE_TEST_SUITE_P(Leavings, EveryDialogLeftUnchanged,
                         ::testing::Values(Leaving::Kept, Leaving::Cancelled, Leaving::RowsLookedAtThenKept),
                         leavingName);

}  // namespace every_form_test
