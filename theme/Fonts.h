#pragma once

#include <QFont>
#include <QStringList>

#include <optional>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::theme {

// The interface font: "Segoe UI" with its fallbacks, then families that a Debian desktop has.
ORBISANE_APP_EXPORT const QStringList& interfaceFontFamilies();
// The project manager and new-project wizard font: "Urbanist" with its fallbacks.
ORBISANE_APP_EXPORT const QStringList& projectManagerFontFamilies();
// The one monospaced face for paths, addresses, coordinates and small captions.
ORBISANE_APP_EXPORT const QStringList& monospaceFontFamilies();

ORBISANE_APP_EXPORT QFont interfaceFont(qreal pointSize = -1);
ORBISANE_APP_EXPORT QFont projectManagerFont(qreal pointSize = -1);
ORBISANE_APP_EXPORT QFont monospaceFont(qreal pointSize = -1);

// The font at a size in pixels (rounded, at least 1) and, when given, a weight.
ORBISANE_APP_EXPORT QFont pixelSized(QFont font, qreal pixels,
                                     std::optional<QFont::Weight> weight = std::nullopt);
// The interface font at a size in pixels and a weight.
ORBISANE_APP_EXPORT QFont pixelFont(qreal pixels, QFont::Weight weight = QFont::Normal);

// Gives the widget's font the families and style hint of the face, keeping its size and weight.
ORBISANE_APP_EXPORT void setFontFace(QWidget* widget, const QFont& face);

// Re-themes the content (and every widget inside it, now and later) with the project manager font,
// keeping each widget's size and weight.
ORBISANE_APP_EXPORT void withProjectManagerFont(QWidget* content);

}  // namespace orbisane::theme
