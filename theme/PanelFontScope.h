#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "orbisane_app_export.h"

namespace orbisane::theme {

// The relative luminance of a colour as WCAG 2.0 defines it (sRGB channels linearised).
ORBISANE_APP_EXPORT double relativeLuminance(const QColor& color);

// The font colour that the panel's display theme imposes on the objects' texts, or none: dark text
// on the white theme; on the custom theme the panel's font colour, else dark text on a light canvas.
ORBISANE_APP_EXPORT std::optional<QColor> effectivePanelFontColor(
    std::string_view theme, const std::optional<std::string>& canvasColor,
    const std::optional<std::string>& fontColor);

// Whether an object's text colour means the default white: after removing every space and
// lower-casing, empty, "255,255,255" or "#ffffff".
ORBISANE_APP_EXPORT bool isDefault(const std::optional<std::string>& colorText);

// The colour to draw an object's text in: the scope's colour for a default-white text, else the text
// read in the comma form, else white.
ORBISANE_APP_EXPORT QColor panelTextColor(const std::optional<QColor>& scopeColor,
                                          const std::optional<std::string>& colorText);

// The panel-wide font colour around the canvas. A view inside it asks of() for the colour while
// drawing and is then redrawn whenever the colour changes (by value; none equals none).
class ORBISANE_APP_EXPORT PanelFontScope : public QWidget {
  Q_OBJECT
 public:
  explicit PanelFontScope(QWidget* content = nullptr, QWidget* parent = nullptr);

  void setColor(const std::optional<QColor>& color);
  const std::optional<QColor>& color() const { return color_; }

  // The colour of the nearest scope around the view, or none outside any scope.
  static std::optional<QColor> of(QWidget* view);

  // The text colour for a view inside a scope (see panelTextColor).
  static QColor panelTextColor(QWidget* view, const std::optional<std::string>& colorText);

 private:
  std::optional<QColor> color_;
  QList<QPointer<QWidget>> readers_;
};

}  // namespace orbisane::theme
