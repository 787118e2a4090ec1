// Every dialog lays out its fields as the forms do: the shared caption above an input of the shared
// look (height, wheel rule) at the shared gap, from the shared left margin. And every modal dialog
// dims the windows beneath it in the one shared way.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/ProjectEntry.h"
#include "models/SimpleUser.h"
#include "support/TempHome.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/canvas/AddObjectDialog.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/KnxGroupAddressPickerDialog.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/QuestionDialog.h"
#include "views/controls/UserAccessDialog.h"
#include "views/deploy/DeployDialog.h"
#include "views/export/ExportDialog.h"
#include "views/export/GatewayProjectDialog.h"
#include "views/forms/CreatePageDialog.h"
#include "views/gateway/UsersDialog.h"
#include "views/knx/KnxCheckDialog.h"
#include "views/projects/NameDialog.h"
#include "views/projects/ProjectManagerDialog.h"
#include "views/projects/ProjectWizardDialog.h"
#include "views/shell/SettingsDialog.h"

namespace dialog_field_style_test {

using namespace orbisane;

namespace {

constexpr int kHeroWidth = 260;  // the wizard's picture, left of its fields
constexpr int kNotChecked = -1;

// A dialog to build and what the tests expect of it. The caller owns what make returns, and the
// parent may be null. Only the field test reads hasFields and fieldsLeft.
struct DialogCase {
  const char* name;
  std::function<QDialog*(QWidget* parent)> make;
  bool hasFields;
  int fieldsLeft;  // the left edge of the leftmost caption in the dialog, or kNotChecked
};

// The users dialog with a user being edited, so that its form shows.
QDialog* usersDialogEditing(QWidget* parent) {
  // Static lists live on after this function returns, so any reference the dialog keeps to them
  // stays valid while the test uses it.
  static std::vector<SimpleUser> users;
  static const std::vector<PanelSpec> noPanels;
  static const std::vector<PageSpec> noPages;
  // The list is shared by all calls, so it is emptied to start each dialog without users left from
  // an earlier one.
  users.clear();
  auto* dialog = new views::gateway::UsersDialog(users, noPanels, noPages, parent);
  for (auto* button : dialog->findChildren<QAbstractButton*>()) {
    // The button is found by its label. If that text changes, nothing is clicked and the form does
    // not open.
    if (button->text() == "Add User") button->click();
  }
  return dialog;
}

// The project manager over an empty projects folder (of the test's temporary home).
QDialog* projectManager(QWidget* parent) {
  // Static for the same reason as the users list: it has to outlast this call.
  static std::vector<ProjectEntry> projects;
  return new views::ProjectManagerDialog(projects, std::nullopt, {}, parent);
}

// The result of a check that ran over one address and found one error, so the dialog has an issue
// to list.
KnxCheckResult knxCheckWithOneIssue() {
  KnxCheckResult result;
  result.ran = true;
  result.fileHasTypes = true;
  result.checkedCount = 1;
  result.issues.push_back({KnxIssueSeverity::error, KnxIssueKind::notInFile, "Switch - Ceiling",
                           "Group Address", "1/1/1", "Not in the file", "switch-1"});
  return result;
}

// Builds the cases anew on each call; no dialog exists until a test calls make. The names are also
// keys: the margin test skips some dialogs by name and the font test looks dialogs up by name, so
// a renamed case must be renamed there too.
std::vector<DialogCase> dialogCases() {
  using namespace orbisane::views;
  const int margin = theme::kDialogSideMargin;
  return {
      {"new-project wizard", [](QWidget* p) { return new ProjectWizardDialog(p); }, true,
       kHeroWidth + margin},
      {"create page", [](QWidget* p) { return new CreatePageDialog(false, p); }, true, margin},
      {"create popup", [](QWidget* p) { return new CreatePageDialog(true, p); }, true, margin},
      {"name prompt",
       [](QWidget* p) {
         return new NameDialog("Rename", "Project name", "Villa", "Villa", NameDialog::Content::name, p);
       },
       true, margin},
      {"gateway project",
       [](QWidget* p) {
         return new GatewayProjectDialog(GatewayProjectDialogInputs{"10.0.0.5:3127", "token", {}}, p);
       },
       true, margin},
      {"users", usersDialogEditing, true, kNotChecked},
      {"colour picker", [](QWidget* p) { return new ColorPickerDialog(Qt::red, p); }, true, kNotChecked},
      {"deploy",
       [](QWidget* p) {
         return new DeployDialog(DeployDialogInputs{"10.0.0.5:3127", "token", {}}, p);
       },
       false, kNotChecked},
      {"export", [](QWidget* p) { return new ExportDialog(QString("Villa"), p); }, false, kNotChecked},
      {"settings", [](QWidget* p) { return new SettingsDialog(true, {}, p); }, false, kNotChecked},
      {"question", [](QWidget* p) { return new QuestionDialog("confirm-dialog", "Remove", "Sure?", p); },
       false, kNotChecked},
      {"user access", [](QWidget* p) { return new UserAccessDialog(QString("k"), "Lamp", {}, {}, p); }, false,
       kNotChecked},
      {"KNX check",
       [](QWidget* p) { return new knx::KnxCheckDialog(knxCheckWithOneIssue(), "Deploy", {}, p); }, false,
       kNotChecked},
      {"KNX address picker", [](QWidget* p) { return new KnxGroupAddressPickerDialog({}, "", {}, p); }, false,
       kNotChecked},
      {"clipart gallery", [](QWidget* p) { return new ClipartGalleryDialog(std::nullopt, false, p); }, false,
       kNotChecked},
      {"add object", [](QWidget* p) { return new AddObjectDialog({}, {}, p); }, false, kNotChecked},
      {"project manager", projectManager, false, kNotChecked},
  };
}

// The inputs of the dialog's fields as the user sees them: its shown text fields and drop-downs.
std::vector<QWidget*> shownInputs(const QDialog& dialog) {
  std::vector<QWidget*> inputs;
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    const bool input =
        qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr;
    // isVisibleTo() leaves out inputs that would stay hidden even with the dialog open, such as
    // those in a hidden part of it.
    if (input && widget->isVisibleTo(&dialog)) inputs.push_back(widget);
  }
  return inputs;
}

// The caption of an input: the nearest label above it in the widgets that hold it.
QLabel* captionOf(QWidget* input) {
  // Climbs from the input's parent outwards and stops at the first holder with a fitting label of
  // its own, so a caption grouped with its input wins over a heading further out. Only heights are
  // compared, so in a holder with fields side by side a label from the other column can be picked.
  for (QWidget* holder = input->parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
    QLabel* nearest = nullptr;
    const int top = input->mapTo(holder, QPoint(0, 0)).y();
    for (QLabel* label : holder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      // A label counts as above only if its last pixel row ends before the input starts: with the
      // input's top at 26, a label whose bottom is 25 fits and one whose bottom is 26 does not.
      if (!label->isVisibleTo(holder) || label->geometry().bottom() >= top) continue;
      if (nearest == nullptr || label->geometry().bottom() > nearest->geometry().bottom()) nearest = label;
    }
    if (nearest != nullptr) return nearest;
  }
  return nullptr;
}

// The shared caption look: small grey type.
bool hasCaptionLook(const QLabel& caption) {
  // The colour is written out here, so a change of the caption colour fails the test; the size is
  // only compared with the application's default font.
  return caption.palette().color(QPalette::WindowText) == QColor(0x6B, 0x70, 0x80) &&
         caption.font().pointSizeF() < QFont().pointSizeF();
}

// The caption's parent must also hold the input, which is so for a label from captionOf(), because
// mapTo() needs an ancestor. QRect::bottom() is the last row inside the label, hence the 1: a
// label from 0 to 15 and an input at 22 are 6 apart.
int captionGap(const QLabel& caption, QWidget* input) {
  const QWidget* holder = caption.parentWidget();
  return input->mapTo(holder, QPoint(0, 0)).y() - (caption.geometry().bottom() + 1);
}

// Shows a case's dialog over a large window for as long as the object lives. Both are waited for,
// because the tests read positions that are settled only once the layouts have run.
class Shown {
 public:
  explicit Shown(const DialogCase& c) {
    window_.resize(1600, 1000);
    window_.show();
    // EXPECT rather than ASSERT, since the fatal form returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    dialog_.reset(c.make(&window_));
    dialog_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  ~Shown() {
    // The dialog is closed as by a cancel and then deleted before its parent window. Deleting it
    // first takes it off the window's list of children, so the window does not delete it a second
    // time.
    dialog_->reject();
    dialog_.reset();
  }
  QDialog& dialog() { return *dialog_; }
  QWidget& window() { return window_; }

 private:
  QWidget window_;
  std::unique_ptr<QDialog> dialog_;
};

}  // namespace

TEST(DialogFieldStyle, EveryFieldIsACaptionAboveAnInputOfTheSharedLook) {
  orbisane::testing::TempHome home;
  for (const DialogCase& c : dialogCases()) {
    if (!c.hasFields) continue;
    SCOPED_TRACE(c.name);
    Shown shown(c);
    const std::vector<QWidget*> inputs = shownInputs(shown.dialog());
    // Without this a dialog that shows no inputs would pass, as the loop below would have nothing
    // to check.
    ASSERT_FALSE(inputs.empty());
    // Starts at the right edge of the dialog, so that any caption inside it lowers the value.
    int leftmostCaption = shown.dialog().width();
    for (QWidget* input : inputs) {
      SCOPED_TRACE(input->objectName().toStdString());
      EXPECT_EQ(input->minimumHeight(), theme::kInputHeight);
      // The minimum must match exactly, but a layout may stretch the input beyond it.
      EXPECT_GE(input->height(), theme::kInputHeight);
      // A property that was never set reads as false, so an input that missed the shared setup
      // fails here.
      EXPECT_TRUE(input->property("wheelGuarded").toBool());
      QLabel* caption = captionOf(input);
      ASSERT_NE(caption, nullptr);
      EXPECT_TRUE(hasCaptionLook(*caption)) << caption->text().toStdString();
      EXPECT_EQ(captionGap(*caption, input), theme::kCaptionGap) << caption->text().toStdString();
      // Captions can sit in different holders, so their left edges are compared in the dialog's
      // own coordinates.
      leftmostCaption = std::min(leftmostCaption, caption->mapTo(&shown.dialog(), QPoint(0, 0)).x());
    }
    // For the wizard this is the picture's 260 plus the side margin, for the other checked dialogs
    // the margin alone.
    if (c.fieldsLeft != kNotChecked) EXPECT_EQ(leftmostCaption, c.fieldsLeft);
  }
}

TEST(DialogFieldStyle, EveryDialogWithAContentColumnHasTheSharedMargins) {
  orbisane::testing::TempHome home;
  const QMargins shared(theme::kDialogSideMargin, theme::kDialogTopMargin, theme::kDialogSideMargin,
                        theme::kDialogBottomMargin);
  // Dialogs whose content is not one column from edge to edge: a picture beside it, a header bar.
  const std::vector<std::string> ownFrames = {"new-project wizard", "add object", "project manager"};
  for (const DialogCase& c : dialogCases()) {
    if (std::find(ownFrames.begin(), ownFrames.end(), c.name) != ownFrames.end()) continue;
    SCOPED_TRACE(c.name);
    // Margins can be read from the layout without showing the dialog, so no window is needed, and
    // with no parent the pointer is its only owner.
    std::unique_ptr<QDialog> dialog(c.make(nullptr));
    ASSERT_NE(dialog->layout(), nullptr);
    EXPECT_EQ(dialog->layout()->contentsMargins(), shared);
  }
}

TEST(DialogFieldStyle, EveryModalDialogDimsTheWindowBeneathTheSharedWay) {
  orbisane::testing::TempHome home;
  for (const DialogCase& c : dialogCases()) {
    SCOPED_TRACE(c.name);
    Shown shown(c);
    QDialog& dialog = shown.dialog();
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(views::dimsWindowsBeneath(&dialog));
    // The inside of the window beneath is covered where the dialog leaves it uncovered.
    const auto barriers = [&dialog] { return dialog.findChildren<QWidget*>("outside-click-barrier"); };
    // The barriers may appear only after the event loop has run, so they are looked up afresh on
    // each try.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !barriers().isEmpty(); }));
    // The area is gathered in screen coordinates, beginning with the dialog and its frame; the
    // geometry of a top-level window is given in the same coordinates.
    QRegion covered(dialog.frameGeometry());
    for (QWidget* barrier : barriers()) {
      EXPECT_TRUE(barrier->isVisible());
      covered += barrier->geometry();
    }
    // What is left of the window after taking away the dialog and all barriers must be nothing, so
    // even a one-pixel gap fails. The window's geometry leaves out its own frame, which need not
    // be covered.
    EXPECT_TRUE((QRegion(shown.window().geometry()) - covered).isEmpty());
  }
}

// The shared look keeps a dialog's own face: the wizard and the project manager's prompt are written
// in the project manager's face, addresses, coordinates and paths in the monospaced one.
TEST(DialogFieldStyle, TheProjectDialogsKeepTheirOwnFacesInTheSharedLook) {
  orbisane::testing::TempHome home;
  // One text field, found by dialog name and object name, and the font families it must have.
  struct Case {
    const char* dialog;
    const char* field;
    const QStringList& families;
  };
  const Case cases[] = {
      {"new-project wizard", "project-wizard-project-name-field", theme::projectManagerFontFamilies()},
      {"new-project wizard", "project-wizard-country-input", theme::projectManagerFontFamilies()},
      {"new-project wizard", "project-wizard-local-ip-field", theme::monospaceFontFamilies()},
      {"new-project wizard", "project-wizard-timezone-field", theme::monospaceFontFamilies()},
      {"name prompt", "project-manager-name-field", theme::projectManagerFontFamilies()},
      {"path prompt", "project-manager-name-field", theme::monospaceFontFamilies()},
  };
  const std::vector<DialogCase> dialogs = dialogCases();
  // Kept out of the shared list, so the other tests do not run on it. It is the name prompt's
  // dialog with file path content: the same field name, but another face.
  const DialogCase pathPrompt{"path prompt",
                              [](QWidget* p) {
                                return new views::NameDialog("Export", "File", "", "/tmp/villa.orbix",
                                                             views::NameDialog::Content::filePath, p);
                              },
                              true, kNotChecked};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.field);
    const auto found = std::find_if(dialogs.begin(), dialogs.end(),
                                    [&c](const DialogCase& d) { return std::string(d.name) == c.dialog; });
    // A name that is not in the list gets the path prompt. That is meant for "path prompt", but a
    // misspelt dialog name would land there as well.
    Shown shown(found != dialogs.end() ? *found : pathPrompt);
    auto* field = shown.dialog().findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    // Compares the whole list in order, fallback families included, and not just the first family.
    EXPECT_EQ(field->font().families(), c.families);
    EXPECT_EQ(field->minimumHeight(), theme::kInputHeight);
  }
}

}  // namespace dialog_field_style_test
