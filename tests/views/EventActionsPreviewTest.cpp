/*
 * Checks what the event-actions preview paints and says. The footer sentence is tested directly
 * through eventActionsFooter. The other tests give an object to a PreviewRun, which returns the
 * painted texts with their position, size and colour, so order and layout are compared without an
 * image. The three rows are fixed examples: the chosen ids change only the footer's wording.
 */
#include <gtest/gtest.h>

#include "views/RecordedPreview.h"
#include "views/previews/EventActionsPreview.h"

namespace event_actions_preview_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

TEST(EventActionsPreview, FooterCountsTheChosenActions) {
  // A string in place of the array, as in the third case, counts as nothing chosen, just like an
  // empty list or a missing key.
  const struct {
    Json properties;
    QString footer;
  } cases[] = {
      {{{"eventActionIds", {"a", "b"}}}, "Example rows: a client lists the 2 chosen actions"},
      {{{"eventActionIds", Json::array()}}, "Example rows: a client lists every action of the events"},
      {{{"eventActionIds", "a"}}, "Example rows: a client lists every action of the events"},
      {Json::object(), "Example rows: a client lists every action of the events"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eventActionsFooter(objectOf("event-actions", c.properties)), c.footer);
}

TEST(EventActionsPreview, TitleRowsAndFooterInOrder) {
  PreviewRun run;
  run.object = objectOf("event-actions", {{"textColor", "200,100,50"}, {"fontSize", 10}}, "", 2);
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 400, 300));
  // This is paint order, not reading order: each row paints its toggle first, then the time, then
  // the name.
  EXPECT_EQ(textsOf(texts), QStringList({"Action Switches", "toggle_on", "04:58", "Fajr Adhan", "toggle_on",
                                         "12:10", "Duhr Adhan", "toggle_off", "15:28", "Asr Adhan",
                                         "Example rows: a client lists every action of the events"}));
  const QColor c(200, 100, 50);
  // Sizes follow the base size b = 10 * 2 = 20: names b, title and times 0.9 b = 18, toggles 2 b =
  // 40, footer 0.7 b = 14. Only the switched-on toggle ignores textColor; the others differ from
  // it in opacity alone.
  const struct {
    const char* text;
    double pixels;
    QColor color;
  } expected[] = {
      {"Action Switches", 18, QColor(200, 100, 50, qRound(0.75 * 255))},
      {"Fajr Adhan", 20, c},
      {"04:58", 18, QColor(200, 100, 50, qRound(0.7 * 255))},
      {"toggle_on", 40, QColor::fromRgba(0xFF2ECC71)},
      {"toggle_off", 40, QColor(200, 100, 50, qRound(0.5 * 255))},
      {"Example rows: a client lists every action of the events", 14,
       QColor(200, 100, 50, qRound(0.55 * 255))},
  };
  for (const auto& e : expected) {
    const RecordedText* text = findText(texts, e.text);
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_TRUE(text) << e.text;
    EXPECT_NEAR(text->pixels, e.pixels, 0.3) << e.text;
    EXPECT_EQ(text->color, e.color) << e.text;
  }
  // The toggle at the right edge, the time 0.6 b before it, the name at the left.
  EXPECT_NEAR(findText(texts, "toggle_on")->origin.x(), 400 - 40, 3);
  EXPECT_EQ(findText(texts, "Fajr Adhan")->origin.x(), 0);
  // From 400, the toggle takes 40 and the gap 0.6 * 20 = 12; the last 20 is a minimum width for
  // the time, whose origin is its left end.
  EXPECT_LT(findText(texts, "04:58")->origin.x(), 400 - 40 - 12 - 20);
  EXPECT_LT(findText(texts, "Fajr Adhan")->origin.y(), findText(texts, "Duhr Adhan")->origin.y());
}

TEST(EventActionsPreview, FlagsHideTitleAndTimes) {
  PreviewRun run;
  run.object =
      objectOf("event-actions",
               {{"showLabel", false}, {"eventActionsShowTime", false}, {"eventActionIds", {"x"}}}, "Prayers");
  EXPECT_EQ(textsOf(run.texts(QRectF(0, 0, 320, 220))),
            QStringList({"toggle_on", "Fajr Adhan", "toggle_on", "Duhr Adhan", "toggle_off", "Asr Adhan",
                         "Example rows: a client lists the 1 chosen actions"}));
  run.object = objectOf("event-actions", Json::object(), "Prayers");
  EXPECT_EQ(run.texts(QRectF(0, 0, 320, 220)).front().text, "Prayers");
}

TEST(EventActionsPreview, NarrowFramesCutNamesWithAnEllipsis) {
  PreviewRun run;
  run.object = objectOf("event-actions", {{"eventActionsShowTime", false}}, "A very long title of the list");
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 70, 220));
  // The first text is the title and the last the footer; each must end in the single character
  // U+2026, not three dots.
  EXPECT_TRUE(texts.front().text.endsWith(QChar(0x2026))) << texts.front().text.toStdString();
  EXPECT_TRUE(texts.back().text.endsWith(QChar(0x2026)));
}

}  // namespace event_actions_preview_test
