#pragma once

#include <QString>

#include "orbisane_app_export.h"

class QLabel;
class QWidget;

// The labels of texts that are shown as they are, never read as rich text: names and replies of the
// gateway, names from a project file, what the user typed.
namespace orbisane::views {

// On one line.
ORBISANE_APP_EXPORT QLabel* plainTextLabel(const QString& text, QWidget* parent = nullptr);
// Wrapped on as many lines as the label's width needs.
ORBISANE_APP_EXPORT QLabel* wrappedPlainText(const QString& text, QWidget* parent = nullptr);
// The text for a button or check box that shows it as it is: an "&" in it marks no shortcut letter
// (which Alt and the letter would press), it is shown itself.
ORBISANE_APP_EXPORT QString buttonTextAsIs(const QString& text);

}  // namespace orbisane::views
