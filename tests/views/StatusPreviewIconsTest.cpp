#include <gtest/gtest.h>

#include <QTextLayout>

#include "theme/Icons.h"
#include "views/previews/GatePreview.h"
#include "views/previews/NetworkDiagramPreview.h"

namespace {

// True when the name is one glyph of the icon font (a ligature it knows); an unknown name would be
// drawn letter by letter.
bool drawnAsOneGlyph(const QString& name) {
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

TEST(StatusPreviewIcons, EveryIconIsAGlyphOfTheIconFont) {
  using namespace orbisane::views::previews;
  QStringList names = {"cloud", "call", "call_end", "door_front", "toggle_on", "toggle_off", "public"};
  for (const char* mode : {"open-close", "open-stop-close", "toggle"}) names += gateButtonIcons(mode);
  for (const char* type : {"router", "switch", "access-point", "camera", "nvr", "printer", "computer",
                           "laptop", "phone", "tv", "server", "nas", "intercom", "knx", "display", "other"}) {
    names << networkNodeIcon(type);
  }
  for (const QString& name : names) EXPECT_TRUE(drawnAsOneGlyph(name)) << name.toStdString();
}
