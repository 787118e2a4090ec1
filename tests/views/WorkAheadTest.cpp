// The start's work made ahead on another thread (pictures, icons, text widths) is handed to the
// window's thread by key: promised values are waited for, and what was measured ahead is what the
// window's thread would have measured itself.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMap>
#include <QWidget>

#include <optional>
#include <thread>

#include "theme/Fonts.h"
#include "theme/Handover.h"
#include "theme/TextWidths.h"
#include "views/shell/ConfiguratorTopBar.h"

namespace work_ahead_test {

namespace {

using orbisane::theme::Handover;

TEST(Handover, APromisedValueIsWaitedForUntilTheOtherThreadHandsItOver) {
  Handover<int> handover;
  handover.promise({"width"});
  std::thread maker([&handover] { handover.put("width", 42); });
  // Whichever thread comes first, the taker gets the value, never "none".
  EXPECT_EQ(handover.take("width"), std::optional<int>(42));
  maker.join();
}

TEST(Handover, TakeGivesAValueOnceAndReadLeavesItForLaterCalls) {
  Handover<int> handover;
  handover.put("taken", 1);
  handover.put("read", 2);
  EXPECT_EQ(handover.take("taken"), std::optional<int>(1));
  EXPECT_EQ(handover.take("taken"), std::nullopt);
  EXPECT_EQ(handover.read("read"), std::optional<int>(2));
  EXPECT_EQ(handover.read("read"), std::optional<int>(2));
}

TEST(Handover, AKeyNeitherPromisedNorHandedOverGivesNone) {
  Handover<int> handover;
  EXPECT_EQ(handover.read("unknown"), std::nullopt);
  EXPECT_EQ(handover.take("unknown"), std::nullopt);
}

TEST(TextWidths, AWidthMeasuredOnAnotherThreadIsTheOneTheWindowsThreadMeasures) {
  const QFont bold = orbisane::theme::pixelFont(11, QFont::Bold);
  const QFont regular = orbisane::theme::pixelFont(14, QFont::Normal);
  std::function<void()> measure =
      orbisane::theme::measureTextAhead({{bold, "Panel Studio"}, {regular, "Select panel"}});
  std::thread measurer(measure);
  EXPECT_EQ(orbisane::theme::textWidth(bold, "Panel Studio"),
            QFontMetrics(bold).horizontalAdvance("Panel Studio"));
  EXPECT_EQ(orbisane::theme::textWidth(regular, "Select panel"),
            QFontMetrics(regular).horizontalAdvance("Select panel"));
  measurer.join();
  // The same text in another font was not measured ahead: it is measured in that font.
  EXPECT_EQ(orbisane::theme::textWidth(regular, "Panel Studio"),
            QFontMetrics(regular).horizontalAdvance("Panel Studio"));
}

// The widths of the bar's actions, by key.
QMap<QString, int> actionWidths(const orbisane::views::ConfiguratorTopBar& bar) {
  QMap<QString, int> widths;
  for (const orbisane::views::ToolbarActionSpec& spec : orbisane::views::toolbarActions()) {
    const auto* button = bar.findChild<QWidget*>("toolbar-action-" + spec.label);
    widths.insert(spec.label, button ? button->width() : -1);
  }
  return widths;
}

TEST(TextWidths, ATopBarMadeAfterItsLabelsWereMeasuredAheadIsLaidOutAsOneMadeWithout) {
  const orbisane::views::ConfiguratorTopBar before([](const QString&) {});
  std::thread measurer(
      orbisane::theme::measureTextAhead(orbisane::views::ConfiguratorTopBar::textWidthRequests()));
  const orbisane::views::ConfiguratorTopBar after([](const QString&) {});
  measurer.join();
  const QMap<QString, int> widths = actionWidths(before);
  EXPECT_EQ(actionWidths(after), widths);
  // The longest labels are wider than the smallest button: their widths come from the measure.
  EXPECT_GT(widths.value("Panel Studio"), 62);
}

}  // namespace

}  // namespace work_ahead_test
