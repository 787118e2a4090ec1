/*
 * Gathers the icon names used by the gate and network previews, some typed out and the rest
 * returned by gateButtonIcons and networkNodeIcon, and checks each against the icon font.
 */
#include <gtest/gtest.h>

#include "views/PreviewImageSupport.h"

#include "views/previews/GatePreview.h"
#include "views/previews/NetworkDiagramPreview.h"

namespace status_preview_icons_test {

using orbisane::testing::isIconGlyph;

TEST(StatusPreviewIcons, EveryIconIsAGlyphOfTheIconFont) {
  using namespace orbisane::views::previews;
  QStringList names = {"cloud", "call", "call_end", "door_front", "toggle_on", "toggle_off", "public"};
  for (const char* mode : {"open-close", "open-stop-close", "toggle"}) names += gateButtonIcons(mode);
  for (const char* type : {"router", "switch", "access-point", "camera", "nvr", "printer", "computer",
                           "laptop", "phone", "tv", "server", "nas", "intercom", "knx", "display", "other"}) {
    names << networkNodeIcon(type);
  }
  // EXPECT keeps the loop going after a miss, and the streamed name tells which icon failed.
  for (const QString& name : names) EXPECT_TRUE(isIconGlyph(name)) << name.toStdString();
}

}  // namespace status_preview_icons_test
