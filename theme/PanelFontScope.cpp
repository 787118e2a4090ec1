/*
 * Works out the text colour that a panel's theme imposes and shares it with the widgets inside a
 * scope. A view that asks for the colour is noted as a reader of its nearest scope; setColor then
 * schedules a repaint of the readers, which ask again as they draw. A view that has not asked
 * through the scope is not redrawn by it.
 */
#include "theme/PanelFontScope.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "theme/QtColor.h"
#include "utils/ColorText.h"

namespace orbisane::theme {

namespace {

constexpr QRgb kDarkText = 0xFF1E1E22;

double linearised(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& color) {
  return 0.2126 * linearised(color.redF()) + 0.7152 * linearised(color.greenF()) +
         0.0722 * linearised(color.blueF());
}

std::optional<QColor> effectivePanelFontColor(std::string_view theme,
                                              const std::optional<std::string>& canvasColor,
                                              const std::optional<std::string>& fontColor) {
  if (theme == "white") return QColor::fromRgba(kDarkText);
  if (theme != "custom") return std::nullopt;
  if (const std::optional<Color> font = parseHexColor(fontColor)) return qColorOf(*font);
  const std::optional<Color> canvas = parseHexColor(canvasColor);
  // A grey canvas with channels of 192 has a luminance of about 0.53 and gets dark text; with
  // channels of 128 it has about 0.22, and the objects keep their own colours.
  if (canvas && relativeLuminance(qColorOf(*canvas)) > 0.5) return QColor::fromRgba(kDarkText);
  return std::nullopt;
}

bool isDefault(const std::optional<std::string>& colorText) {
  std::string text = colorText.value_or("");
  std::erase(text, ' ');
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.empty() || text == "255,255,255" || text == "#ffffff";
}

QColor panelTextColor(const std::optional<QColor>& scopeColor, const std::optional<std::string>& colorText) {
  if (scopeColor && isDefault(colorText)) return *scopeColor;
  if (const std::optional<Color> own = object_colors::parseRgb(colorText)) return qColorOf(*own);
  return Qt::white;
}

PanelFontScope::PanelFontScope(QWidget* content, QWidget* parent) : QWidget(parent) {
  setObjectName("panel-font-scope");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The layout makes the content a child of this scope, which is how the walk up the parents in of
  // finds it.
  if (content) layout->addWidget(content);
}

void PanelFontScope::setColor(const std::optional<QColor>& color) {
  const auto rgba = [](const std::optional<QColor>& c) {
    return c ? std::optional(c->rgba()) : std::nullopt;
  };
  // Comparing the rgba values treats one colour held in two colour models as equal, which QColor's
  // own comparison does not.
  if (rgba(color) == rgba(color_)) return;
  color_ = color;
  // The pointers of destroyed views have become null and are dropped before the loop uses them.
  readers_.removeAll(nullptr);
  for (const QPointer<QWidget>& reader : std::as_const(readers_)) reader->update();
}

std::optional<QColor> PanelFontScope::of(QWidget* view) {
  for (QWidget* w = view; w != nullptr; w = w->parentWidget()) {
    if (auto* scope = qobject_cast<PanelFontScope*>(w)) {
      // Views ask on every paint, so each is listed once.
      if (!scope->readers_.contains(view)) scope->readers_.append(view);
      return scope->color_;
    }
  }
  return std::nullopt;
}

QColor PanelFontScope::panelTextColor(QWidget* view, const std::optional<std::string>& colorText) {
  // The member hides the free function of the same name, so the call needs its namespace.
  return theme::panelTextColor(of(view), colorText);
}

}  // namespace orbisane::theme
