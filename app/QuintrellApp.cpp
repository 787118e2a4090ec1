#include "app/QuintrellApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

#include "app/EditorShellPage.h"
#include "theme/AppStyle.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/QuestionDialog.h"

namespace orbisane::app {

QuintrellApp::QuintrellApp(std::optional<std::filesystem::path> startupFile, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("quintrell-app");
  setWindowTitle(kTitle);
  // The window's first frame comes sooner without the inspector's content, made right after it.
  editor_ = new EditorShellPage(std::move(startupFile), this, EditorShellPage::FirstFrame::inspectorAfter);
  setCentralWidget(editor_);
  // Set after the editor is built: the picture is read meanwhile, on another thread, at start-up.
  setWindowIcon(QIcon(theme::bundledPicture(kIconPicture)));
  prepareForWebViews();
  // When the user's session ends, the system ends the program right after this signal: the window is
  // neither closed nor torn down, so a pending autosave is written here or not at all.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { editor_->state().flushPendingAutosave(); });
}

void QuintrellApp::prepareForWebViews() {
  auto* preparation = new QWidget(this);
  preparation->setObjectName("web-view-preparation");
  preparation->hide();
}

void QuintrellApp::applyTheme() { theme::applyApplicationStyle(); }

void QuintrellApp::applySystemTheme() {
  if (systemThemeHook_) systemThemeHook_(static_cast<std::uintptr_t>(winId()));
}

void QuintrellApp::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  applySystemTheme();
}

void QuintrellApp::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ThemeChange) applySystemTheme();
}

void QuintrellApp::closeEvent(QCloseEvent* event) {
  document::EditorShellPageState& state = editor_->state();
  // A field that applies its text when the typing ends (Enter, or the field losing the focus) applies
  // it now, so that what was typed is written or asked about below rather than dropped with the window.
  const QPointer<QWidget> typing = focusWidget();
  if (typing) typing->clearFocus();
  // With autosave on, the unsaved changes are written now rather than as the editor goes, so that a
  // write that fails is asked about like unsaved work with autosave off.
  if (state.project && state.isDirty && state.autosaveOn) state.autosaveNow();
  // Unsaved work is never dropped without asking.
  if (state.project && state.isDirty) {
    enum Answer { save = 1, discard = 2 };
    views::QuestionDialog question(
        "unsaved-changes-question", "Unsaved changes",
        QString("Save the changes to %1 before closing?").arg(QString::fromStdString(state.project->name())),
        this);
    question.addAnswer(views::plainButton("Cancel"), views::QuestionDialog::kNoAnswer);
    question.addAnswer(views::plainButton("Discard"), discard);
    question.addAnswer(views::accentButton("Save"), save);
    const int answer = question.ask();
    if (answer == save) state.saveProject();
    // Anything but a discard or a successful save keeps the window (a failed save says why).
    const bool mayClose = answer == discard || (answer == save && !state.isDirty);
    if (!mayClose) {
      event->ignore();
      if (typing) typing->setFocus();  // the window stays: the field keeps the keys
      return;
    }
    if (answer == discard) {
      // Dropped as asked: neither a pending autosave nor the editor's going writes them.
      state.autosaveTimer.reset();
      state.isDirty = false;
    }
  }
  event->accept();
}

}  // namespace orbisane::app
