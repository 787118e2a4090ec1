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

}  // namespace orbisane::views
