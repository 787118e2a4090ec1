#include "theme/Fonts.h"

#include <QWidget>

#include <algorithm>

namespace orbisane::theme {

namespace {

// Generic names of the lists ("-apple-system", "sans-serif", "monospace") have no family of that
// name here: they become the font's style hint, and the families a Debian machine has are appended.
QFont fontOf(const QStringList& families, QFont::StyleHint hint, qreal pointSize) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  if (pointSize > 0) font.setPointSizeF(pointSize);
  return font;
}

}  // namespace

const QStringList& interfaceFontFamilies() {
  static const QStringList families = {"Segoe UI",  "Helvetica Neue", "Roboto",      "Ubuntu",
                                       "Cantarell", "Arial",          "DejaVu Sans", "Sans Serif"};
  return families;
}

const QStringList& projectManagerFontFamilies() {
  static const QStringList families = [] {
    QStringList list = {"Urbanist"};
    list += interfaceFontFamilies();
    return list;
  }();
  return families;
}

const QStringList& monospaceFontFamilies() {
  static const QStringList families = {"JetBrains Mono", "Consolas",         "Menlo",    "SF Mono",
                                       "Roboto Mono",    "DejaVu Sans Mono", "Monospace"};
  return families;
}

QFont interfaceFont(qreal pointSize) { return fontOf(interfaceFontFamilies(), QFont::SansSerif, pointSize); }

QFont projectManagerFont(qreal pointSize) {
  return fontOf(projectManagerFontFamilies(), QFont::SansSerif, pointSize);
}

QFont monospaceFont(qreal pointSize) { return fontOf(monospaceFontFamilies(), QFont::TypeWriter, pointSize); }

QFont pixelSized(QFont font, qreal pixels, std::optional<QFont::Weight> weight) {
  font.setPixelSize(std::max(1, qRound(pixels)));
  if (weight) font.setWeight(*weight);
  return font;
}

QFont pixelFont(qreal pixels, QFont::Weight weight) { return pixelSized(interfaceFont(), pixels, weight); }

void setFontFace(QWidget* widget, const QFont& face) {
  QFont font = widget->font();
  font.setFamilies(face.families());
  font.setStyleHint(face.styleHint());
  widget->setFont(font);
}

void withProjectManagerFont(QWidget* content) {
  // A widget's font propagates to its children unless they set their own; setting the families on
  // the content alone keeps every size and weight that the children choose.
  QFont font = content->font();
  font.setFamilies(projectManagerFontFamilies());
  font.setStyleHint(QFont::SansSerif);
  content->setFont(font);
}

}  // namespace orbisane::theme
