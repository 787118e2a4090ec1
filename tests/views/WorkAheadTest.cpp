// The start's work made ahead on another thread (pictures, icons, text widths, texts) is handed to the
// window's thread by key: promised values are waited for, and what was measured or drawn ahead is what
// the window's thread would have measured or drawn itself.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QWidget>

#include <optional>
#include <thread>

#include "theme/Fonts.h"
#include "theme/Handover.h"
#include "theme/TextPictures.h"
#include "theme/TextWidths.h"
#include "views/canvas/CanvasHeaderBar.h"
#include "views/canvas/CanvasHeaderBarParts.h"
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

TEST(TextWidths, ALineHeightMeasuredAheadIsTheFontsAndAnEmptyTextAsksForItAlone) {
  const QFont font = orbisane::theme::pixelFont(17, QFont::Normal);
  std::thread measurer(orbisane::theme::measureTextAhead({{font, QString()}}));
  EXPECT_EQ(orbisane::theme::lineHeight(font), QFontMetrics(font).height());
  measurer.join();
  EXPECT_EQ(orbisane::theme::textWidth(font, QString()), 0);
}

// One text drawn into an image over a coloured ground, as a widget draws it.
struct TextCase {
  const char* text;
  int flags;
  QRgb color;
  qreal ratio;
  QRect box;
};

const QColor kGround(0x30, 0x30, 0x30);

QImage groundImage(qreal ratio) {
  QImage image(QSize(160, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(kGround);
  return image;
}

QFont caseFont() { return orbisane::theme::pixelFont(13, QFont::Normal); }

// The text drawn with theme::drawText; `fromPicture` says whether a picture was drawn.
QImage drawnThroughTheme(const TextCase& c, const QTransform& transform, bool* fromPicture) {
  QImage image = groundImage(c.ratio);
  QPainter painter(&image);
  painter.setTransform(transform);
  painter.setFont(caseFont());
  painter.setPen(QColor::fromRgba(c.color));
  *fromPicture = orbisane::theme::drawText(painter, c.box, c.flags, QString::fromUtf8(c.text), kGround);
  return image;
}

QImage drawnDirectly(const TextCase& c, const QTransform& transform) {
  QImage image = groundImage(c.ratio);
  QPainter painter(&image);
  painter.setTransform(transform);
  painter.setFont(caseFont());
  painter.setPen(QColor::fromRgba(c.color));
  painter.drawText(c.box, c.flags, QString::fromUtf8(c.text));
  return image;
}

void drawAhead(const TextCase& c, QSize box) {
  std::thread drawer(
      orbisane::theme::drawTextAhead({{caseFont(), QColor::fromRgba(c.color), kGround, c.flags,
                                       QString::fromUtf8(c.text), c.ratio, [box] { return box; }}}));
  drawer.join();
}

TEST(TextPictures, ATextDrawnFromItsPictureIsPixelForPixelTheTextDrawnDirectly) {
  const TextCase cases[] = {
      {"Panel Studio", Qt::AlignHCenter | Qt::AlignTop, 0xFFFFFFFF, 1, QRect(7, 30, 80, 25)},
      {"Select panel", Qt::AlignVCenter | Qt::AlignLeft, 0x8AFFFFFF, 1, QRect(56, 0, 90, 56)},
      {"12:07 PM", Qt::AlignVCenter | Qt::AlignLeft, 0xFFFFC53D, 2, QRect(40, 2, 60, 56)},
      {"Select panel", Qt::AlignVCenter | Qt::AlignLeft, 0x8AFFFFFF, 2, QRect(56, 0, 90, 56)},
      // Glyphs that reach past a box narrower than the text are drawn as directly, unclipped.
      {"Wolkenkratzer", Qt::AlignHCenter | Qt::AlignVCenter, 0xFFE0E0E0, 2, QRect(50, 10, 30, 20)},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    drawAhead(c, c.box.size());
    bool fromPicture = false;
    const QImage image = drawnThroughTheme(c, QTransform(), &fromPicture);
    EXPECT_TRUE(fromPicture);
    EXPECT_EQ(image, drawnDirectly(c, QTransform()));
    // Moved by whole pixels, as a child widget's painter is.
    const QTransform moved = QTransform::fromTranslate(3, 4);
    EXPECT_EQ(drawnThroughTheme(c, moved, &fromPicture), drawnDirectly(c, moved));
    EXPECT_TRUE(fromPicture);
  }
}

TEST(TextPictures, APictureIsNotDrawnWhereTheTextWouldLandElsewhere) {
  const TextCase c{"Diagnostics", Qt::AlignHCenter | Qt::AlignTop, 0xFFFFFFFF, 1, QRect(10, 20, 84, 30)};
  drawAhead(c, c.box.size() - QSize(10, 0));  // a picture for a narrower box centres the text elsewhere
  const struct {
    const char* name;
    QTransform transform;
  } placements[] = {
      {"another box", QTransform()},
      {"scaled", QTransform::fromScale(1.5, 1.5)},
      {"half a pixel over", QTransform::fromTranslate(0.5, 0)},
  };
  for (const auto& placement : placements) {
    SCOPED_TRACE(placement.name);
    bool fromPicture = true;
    const QImage image = drawnThroughTheme(c, placement.transform, &fromPicture);
    EXPECT_FALSE(fromPicture);
    EXPECT_EQ(image, drawnDirectly(c, placement.transform));
  }
  // Another colour or pixel ratio is another text.
  TextCase amber = c;
  amber.color = 0xFFFFC53D;
  amber.box.setWidth(74);
  bool fromPicture = true;
  drawnThroughTheme(amber, QTransform(), &fromPicture);
  EXPECT_FALSE(fromPicture);
  TextCase sharper = c;
  sharper.ratio = 2;
  sharper.box.setWidth(74);
  drawnThroughTheme(sharper, QTransform(), &fromPicture);
  EXPECT_FALSE(fromPicture);
}

TEST(TextPictures, AGroundThatIsNotOpaqueIsNoGroundForAPicture) {
  const TextCase c{"Clip Art", Qt::AlignHCenter | Qt::AlignTop, 0xFFFFFFFF, 1, QRect(10, 20, 84, 30)};
  const QColor seeThrough(0x30, 0x30, 0x30, 128);
  std::thread drawer(orbisane::theme::drawTextAhead(
      {{caseFont(), Qt::white, seeThrough, c.flags, "Clip Art", 1, [box = c.box.size()] { return box; }}}));
  drawer.join();
  QImage image = groundImage(1);
  QPainter painter(&image);
  painter.setFont(caseFont());
  painter.setPen(Qt::white);
  EXPECT_FALSE(orbisane::theme::drawText(painter, c.box, c.flags, "Clip Art", seeThrough));
}

TEST(TextPictures, TheHeaderBarsFirstTextsDrawnAheadLookAsTheBarDrawsThemItself) {
  orbisane::views::CanvasHeaderBar before;
  before.resize(1000, orbisane::views::CanvasHeaderBar::kHeight);
  const QImage direct = before.grab().toImage();
  std::thread drawer(orbisane::theme::drawTextAhead(
      orbisane::views::CanvasHeaderBar::textPictureRequests(before.devicePixelRatioF())));
  drawer.join();
  orbisane::views::CanvasHeaderBar after;
  after.resize(before.size());
  // The same minute on both clocks, should the minute turn in between.
  auto* clock = after.findChild<orbisane::views::HeaderClock*>("canvas-header-clock");
  ASSERT_NE(clock, nullptr);
  clock->setTime(before.findChild<orbisane::views::HeaderClock*>("canvas-header-clock")->text());
  EXPECT_EQ(after.grab().toImage(), direct);
}

}  // namespace

}  // namespace work_ahead_test
