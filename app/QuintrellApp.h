#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include <QMainWindow>

#include "orbisane_app_export.h"

namespace orbisane::app {

class EditorShellPage;

// The application's root window: the tool's title, colour scheme and interface font, and the editor
// as its only screen.
class ORBISANE_APP_EXPORT QuintrellApp : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "Orbisane Configurator";
  static constexpr QRgb kSeedColor = 0xFF5A3FF0;
  // The picture of the window's icon.
  static constexpr const char* kIconPicture = "orbisane-icon-purple";

  explicit QuintrellApp(std::optional<std::filesystem::path> startupFile, QWidget* parent = nullptr);

  EditorShellPage* editor() const { return editor_; }

  // The colour scheme and font of the whole application.
  static void applyTheme();

  // Styles the native title bar after the system's light or dark mode (a platform call).
  void setSystemThemeHook(std::function<void(std::uintptr_t)> hook) { systemThemeHook_ = std::move(hook); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applySystemTheme();
  void prepareForWebViews();

  std::function<void(std::uintptr_t)> systemThemeHook_;
  EditorShellPage* editor_ = nullptr;
};

}  // namespace orbisane::app
