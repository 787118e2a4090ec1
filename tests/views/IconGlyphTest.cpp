/*
 * Walks the add-object menu's groups and the arrange buttons and asks isIconGlyph about each icon
 * name, naming the entry and its icon on failure.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"

#include "models/AddObjectCatalogue.h"
#include "views/canvas/ArrangePanel.h"

namespace icon_glyph_test {

using orbisane::testing::isIconGlyph;

TEST(IconGlyphs, EveryAddObjectAndArrangeIconIsInTheIconFont) {
  // Without this, a lookup that answers true to any name would pass both loops.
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

}  // namespace icon_glyph_test
