/*
 * Makes labels that skip Qt's guess at rich text, and escapes ampersands for buttons.
 */
#include "views/controls/PlainTextLabel.h"

#include <QLabel>

namespace orbisane::views {

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* wrappedPlainText(const QString& text, QWidget* parent) {
  QLabel* label = plainTextLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// Works on a copy: "R&D" becomes "R&&D", which Qt draws as "R&D".
QString buttonTextAsIs(const QString& text) { return QString(text).replace('&', QStringLiteral("&&")); }

}  // namespace orbisane::views
