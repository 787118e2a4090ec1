#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <QWidget>

#include "orbisane_app_export.h"

class QComboBox;

namespace orbisane::views {

class ColorChip;
class ToggleGroup;

struct CanvasDisplayToolbarInputs {
  std::string theme;
  std::function<void(const std::string& theme)> onThemeChanged;
  std::optional<std::string> canvasColor;
  std::optional<std::string> headerColor;
  std::optional<std::string> fontColor;
  // slot is "canvas", "header" or "font"; the colour text is "#RRGGBB" in upper case.
  std::function<void(const std::string& slot, const std::string& colorText)> onColorChanged;
  // Opens a colour picker on the colour; the picked colour, or none when it was cancelled.
  std::function<std::optional<QColor>(const QColor& initial)> onPickColor;
  bool showGrid = false;
  std::function<void(bool)> onShowGridChanged;
  bool snapToGrid = false;
  std::function<void(bool)> onSnapToGridChanged;
  bool runTest = false;
  std::function<void(bool)> onRunTestChanged;
};

// The controls at the right end of the top bar that set how the active panel's display looks and how
// the canvas behaves: the display theme, the three colours of the custom theme, and the Grid, Snap
// and Run Test switches. It keeps nothing: it shows its inputs and reports every choice.
class ORBISANE_APP_EXPORT CanvasDisplayToolbar : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasDisplayToolbar(QWidget* parent = nullptr);

  void setInputs(CanvasDisplayToolbarInputs inputs);
  QSize sizeHint() const override;

 private:
  QWidget* buildRow();
  void pickColor(const std::string& slot);

  CanvasDisplayToolbarInputs inputs_;
  QWidget* row_ = nullptr;
  QComboBox* themeBox_ = nullptr;
  QWidget* chips_ = nullptr;
  ColorChip* canvasChip_ = nullptr;
  ColorChip* headerChip_ = nullptr;
  ColorChip* fontChip_ = nullptr;
  ToggleGroup* grid_ = nullptr;
  ToggleGroup* snap_ = nullptr;
  ToggleGroup* runTest_ = nullptr;
};

}  // namespace orbisane::views
