#include "app/QuintrellApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>

#include "app/EditorShellPage.h"
#include "theme/Fonts.h"
#include "theme/Palette.h"

namespace orbisane::app {

QuintrellApp::QuintrellApp(std::optional<std::filesystem::path> startupFile, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("quintrell-app");
  setWindowTitle(kTitle);
  setWindowIcon(QIcon(":/assets/images/orbisane-icon-purple.png"));
  editor_ = new EditorShellPage(std::move(startupFile), this);
  setCentralWidget(editor_);
}

void QuintrellApp::applyTheme() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette palette = QApplication::palette();
  const QColor accent = theme::accentColor();
  palette.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xFA));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF1, 0xEF, 0xFD));
  palette.setColor(QPalette::Text, QColor(0x1C, 0x1B, 0x22));
  palette.setColor(QPalette::WindowText, QColor(0x1C, 0x1B, 0x22));
  palette.setColor(QPalette::ButtonText, QColor(0x1C, 0x1B, 0x22));
  palette.setColor(QPalette::Button, QColor(0xEE, 0xEC, 0xF8));
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, accent);
  palette.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x88, 0x96));
  QApplication::setPalette(palette);
  QApplication::setFont(theme::interfaceFont(10));
}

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
  EditorShellPageState& state = editor_->state();
  // With autosave off, unsaved work is never dropped without asking.
  if (state.project && state.isDirty && !state.autosaveOn) {
    QMessageBox box(
        QMessageBox::Warning, kTitle,
        QString("Save the changes to %1 before closing?").arg(QString::fromStdString(state.project->name)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("unsaved-changes-question");
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) state.saveProject();
    // Anything but a discard or a successful save keeps the window (a failed save says why).
    const bool mayClose = answer == QMessageBox::Discard || (answer == QMessageBox::Save && !state.isDirty);
    if (!mayClose) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace orbisane::app
