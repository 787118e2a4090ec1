#include <gtest/gtest.h>

#include <QTextLayout>

#include "models/AddObjectCatalogue.h"
#include "theme/Icons.h"
#include "views/ArrangePanel.h"

namespace {

// True when the text is one glyph of the icon font: a ligature the font knows. An unknown name is
// drawn letter by letter.
bool isIconGlyph(const QString& name) {
  QFont font(orbisane::theme::iconFontFamily());
  font.setPixelSize(24);
  QTextLayout layout(name, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += static_cast<int>(run.glyphIndexes().size());
  return glyphs == 1;
}

}  // namespace

TEST(IconGlyphs, EveryAddObjectAndArrangeIconIsInTheIconFont) {
  EXPECT_FALSE(isIconGlyph("no_such_icon"));
  for (const orbisane::MenuGroupSpec& group : orbisane::addObjectMenuCatalogue()) {
    for (const orbisane::MenuItemSpec& item : group.items) {
      EXPECT_TRUE(isIconGlyph(QString::fromStdString(item.icon))) << item.label << ": " << item.icon;
    }
  }
  for (const orbisane::views::ArrangeButtonSpec& button : orbisane::views::arrangeButtons()) {
    EXPECT_TRUE(isIconGlyph(button.icon)) << button.key << ": " << button.icon.toStdString();
  }
}
