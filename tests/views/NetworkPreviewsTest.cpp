/*
 * Checks how the network status line, the network tree box and the network diagram are drawn, by
 * painting them and reading back the result. Status and tree tests mainly put an object into a
 * PreviewRun, paint it into a given frame and compare the recorded texts and shapes. Diagram tests
 * go a level lower: settings built from JSON become a flat item list, the list becomes a layout of
 * disc centres, and painting is judged by pixels or recorded font sizes. The expected coordinates
 * follow one grid: a side margin of 12, columns 104 wide, a first row at y = 34 and rows 112
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "models/NetworkMonitorSettings.h"
#include "views/RecordedPreview.h"
#include "views/previews/NetworkDiagramPreview.h"
#include "views/previews/NetworkStatusPreview.h"
#include "views/previews/NetworkTreePreview.h"

namespace network_previews_test {

using namespace orbisane;
using namespace orbisane::testing;
using namespace orbisane::views::previews;

namespace {

const QColor kGreen = QColor::fromRgba(0xFF2ECC71);

// Goes through fromJson rather than setting fields, so the tests also cover what reading does to a
// node, such as turning an unknown type into "other".
NetworkMonitorSettings monitor(bool internet, Json nodes) {
  return NetworkMonitorSettings::fromJson({{"internetEnabled", internet}, {"nodes", std::move(nodes)}});
}

// A null parent makes a top-level node. The type is fixed to "computer", which is why the tree
// test can count that icon text to count nodes.
Json node(const std::string& id, const std::string& name, Json parent = nullptr, bool enabled = true) {
  return {{"id", id}, {"name", name}, {"type", "computer"}, {"parentId", parent}, {"enabled", enabled}};
}

}  // namespace

// ---- Network status ------------------------------------------------------------------------------

TEST(NetworkStatusPreview, WeightIsAtLeastSemiBold) {
  // 600 is a floor, not a fixed weight: a bold face keeps its 700, while a regular face, a bare
  // family name or no font at all is lifted to 600.
  const struct {
    Json properties;
    int weight;
  } cases[] = {{{{"fontFamily", "Arial Bold"}}, 700},
               {{{"fontFamily", "Arial Regular"}}, 600},
               {Json::object(), 600},
               {{{"fontFamily", "Georgia"}}, 600}};
  for (const auto& c : cases) {
    PreviewRun run;
    run.object = objectOf("network-status", c.properties);
    const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 360, 32));
    ASSERT_EQ(textsOf(texts), QStringList({"All nodes OK · Internet OK"}));
    EXPECT_EQ(texts[0].weight, c.weight) << c.properties.dump();
  }
}

// The cases show which colour wins. With networkColorText on, the status green beats the object's
// own colour. Otherwise an "r,g,b" colour is used, except that white gives way to the panel's font
// colour. "#00ff00" is not in that form and ends as plain white, not as the panel's blue.
TEST(NetworkStatusPreview, ColourSizeAndDot) {
  const struct {
    Json properties;
    std::optional<QColor> panel;
    QColor color;
  } cases[] = {
      {{{"networkColorText", true}, {"textColor", "255,0,0"}}, std::nullopt, kGreen},
      {{{"textColor", "255,0,0"}}, QColor(Qt::blue), QColor(255, 0, 0)},
      {{{"textColor", "255,255,255"}}, QColor(Qt::blue), QColor(Qt::blue)},
      {{{"textColor", "#00ff00"}}, QColor(Qt::blue), QColor(Qt::white)},
  };
  for (const auto& c : cases) {
    PreviewRun run;
    run.object = objectOf("network-status", c.properties, "", 1.5);
    // Both scales multiply the default size of 15: 15 * 1.5 * 0.5 = 11.25, the b of the dot's
    // measures below. The dot is then 7.875 wide and the text starts at 13.5.
    run.scale = 0.5;
    run.panelFontColor = c.panel;
    std::vector<RecordedShape> shapes;
    const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 360, 32), &shapes);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, c.color) << c.properties.dump();
    EXPECT_NEAR(texts[0].pixels, 15 * 1.5 * 0.5, 0.01);
    // The dot: 0.7 b across at the left, then 0.5 b before the text.
    ASSERT_EQ(shapes.size(), 1u);
    // The dot stays green in the cases where the text takes another colour too.
    EXPECT_EQ(shapes[0].fill, kGreen);
    EXPECT_NEAR(shapes[0].bounds.width(), 0.7 * 11.25, 0.01);
    EXPECT_NEAR(texts[0].origin.x(), 1.2 * 11.25, 0.01);
  }
}

TEST(NetworkStatusPreview, PlacementByAlignmentWithoutDot) {
  const QRectF box(0, 0, 400, 40);
  PreviewRun run;
  run.object = objectOf("network-status", {{"networkShowDot", false}, {"valueTextAlignment", "Left"}});
  std::vector<RecordedShape> shapes;
  // Without the dot nothing is reserved in front of the text, so left-aligned text starts at
  // exactly 0 instead of 1.2 times its size.
  const double left = run.texts(box, &shapes)[0].origin.x();
  EXPECT_TRUE(shapes.empty());
  EXPECT_DOUBLE_EQ(left, 0);
  run.object = objectOf("network-status", {{"networkShowDot", false}, {"valueTextAlignment", "Right"}});
  const double right = run.texts(box)[0].origin.x();
  run.object = objectOf("network-status", {{"networkShowDot", false}, {"valueTextAlignment", "Center"}});
  const double centre = run.texts(box)[0].origin.x();
  run.object = objectOf("network-status", {{"networkShowDot", false}, {"valueTextAlignment", "center"}});
  EXPECT_DOUBLE_EQ(run.texts(box)[0].origin.x(), 0);  // only "Center" centres
  // Right-aligned text ends at the box's edge, so its start gives the text's width without
  // measuring fonts. A start of 250, for example, would mean a width of 150 and a centred start of
  // 125.
  const double width = 400 - right;
  EXPECT_GT(width, 100);
  EXPECT_NEAR(centre, (400 - width) / 2, 0.01);
}

TEST(NetworkStatusPreview, ShrunkToANarrowFrameNeverEnlarged) {
  PreviewRun run;
  run.object = objectOf("network-status", {{"fontSize", 15}});
  // The frame has room for far larger text, so a size of 15 here shows that spare room is not
  // filled.
  const double natural = run.texts(QRectF(0, 0, 1000, 300))[0].pixels;
  EXPECT_NEAR(natural, 15, 0.01);
  const std::vector<RecordedText> narrow = run.texts(QRectF(0, 0, 60, 32));
  // Less than 6 out of 15 means a shrink factor below 0.4 in the frame 60 wide.
  EXPECT_LT(narrow[0].pixels, 6);
}

// ---- Network tree --------------------------------------------------------------------------------

TEST(NetworkTreePreview, StatusLineByNodesAndInternet) {
  // An empty node list decides the text by itself, whatever the internet flag says. Once there is
  // a node, the flag only adds the second half of the line.
  const struct {
    bool internet;
    Json nodes;
    QString status;
  } cases[] = {
      {true, Json::array(), "No nodes yet"},
      {false, Json::array(), "No nodes yet"},
      {true, Json::array({node("n1", "PC")}), "All nodes OK · Internet OK"},
      {false, Json::array({node("n1", "PC")}), "All nodes OK"},
  };
  for (const auto& c : cases) EXPECT_EQ(networkTreeStatusText(monitor(c.internet, c.nodes)), c.status);
}

TEST(NetworkTreePreview, EmptyMonitorShowsTheHint) {
  PreviewRun run;
  run.object =
      objectOf("network-tree", {{"textColor", "10,20,30"}, {"fontFamily", "Georgia Bold"}}, " Network ");
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 480, 360));
  // The label is given as " Network " and drawn trimmed. It comes first and the status second, and
  // the checks by index below rely on that order.
  ASSERT_EQ(textsOf(texts).mid(0, 2), QStringList({"Network", "No nodes yet"}));
  // The hint wraps: its words are spread over several runs.
  EXPECT_TRUE(textsOf(texts).mid(2).join(' ').simplified().startsWith("Draw the tree in Server"));
  // The label is the text colour at 60 % opacity (0.6 * 255 = 153), while the status line has it
  // in full.
  EXPECT_EQ(texts[0].color, QColor(10, 20, 30, 153));
  EXPECT_EQ(texts[1].color, QColor(10, 20, 30));
  // Only the family is taken from "Georgia Bold". The weights belong to the kind of line, 400 for
  // the label and 600 for the status, so "Bold" does not raise either of them.
  EXPECT_EQ(texts[1].weight, 600);
  EXPECT_EQ(texts[0].weight, 400);
  for (const RecordedText& text : texts) EXPECT_EQ(text.family, "Georgia");
}

// The factor is fontSize / 15, so 30 turns 11, 13, 11 into 22, 26, 22. The object scale of 3 and
// the run's scale of 2 must leave the recorded sizes alone, unlike in the status line, where both
// multiply.
TEST(NetworkTreePreview, FontSizeScalesEveryTextButNotTheObjectScale) {
  const struct {
    double fontSize;
    double factor;
  } cases[] = {{15, 1}, {30, 2}, {7.5, 0.5}};
  for (const auto& c : cases) {
    PreviewRun run;
    run.object = objectOf("network-tree", {{"fontSize", c.fontSize}}, "Net", 3);
    run.scale = 2;
    const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 480, 360));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_NEAR(texts[0].pixels, 11 * c.factor, 0.01);
    EXPECT_NEAR(texts[1].pixels, 13 * c.factor, 0.01);
    EXPECT_NEAR(texts[2].pixels, 11 * c.factor, 0.01);
  }
}

TEST(NetworkTreePreview, WithNodesDrawsTheDiagramUnderTheStatus) {
  PreviewRun run;
  // With the label off, the status line becomes the first recorded text, which index 0 below
  // depends on.
  run.object = objectOf("network-tree", {{"showLabel", false}, {"fontFamily", "Georgia Bold"}});
  run.engines.networkMonitor =
      monitor(false, Json::array({node("r", "Router"), node("pc", "Desk PC", "r", false)}));
  const std::vector<RecordedText> texts = run.texts(QRectF(0, 0, 480, 360));
  const QStringList drawn = textsOf(texts);
  EXPECT_EQ(drawn.value(0), "All nodes OK");
  // QStringList::contains compares whole entries, so this looks for a drawn text that is exactly
  // "Internet", the diagram's root item.
  EXPECT_FALSE(drawn.contains("Internet"));
  EXPECT_TRUE(drawn.contains("Router"));
  EXPECT_TRUE(drawn.contains("Desk PC"));
  EXPECT_EQ(drawn.count("computer"), 2);  // the node icons
  // The disabled node's name is faded to 55 %, an alpha of 140, while the enabled router stays
  // opaque.
  EXPECT_EQ(findText(texts, "Desk PC")->color.alpha(), qRound(0.55 * 255));
  EXPECT_EQ(findText(texts, "Router")->color.alpha(), 255);
  EXPECT_GT(findText(texts, "Router")->origin.y(), texts[0].origin.y());
  // The node labels take the box's family, at their own weight.
  EXPECT_EQ(findText(texts, "Router")->family, "Georgia");
  EXPECT_EQ(findText(texts, "Router")->weight, 600);
}

TEST(NetworkTreePreview, BoxIsADarkRoundedTint) {
  PreviewRun run;
  run.object = objectOf("network-tree", {{"showLabel", false}});
  const QImage image = run.image(QRectF(0, 0, 200, 100));
  // The rounded corner leaves the outermost pixel untouched. The second point lies inside the box
  // near its bottom edge, where the plain tint shows: black at alpha 51, a fifth.
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(100, 90), QColor(0, 0, 0, 0x33));
}

// ---- Network diagram -----------------------------------------------------------------------------

TEST(NetworkDiagram, NodeNamesAndIcons) {
  // The name is looked for in steps: the trimmed name, then the address if the name is blank, then
  // the label of the type. A missing type counts as "other".
  const struct {
    Json node;
    QString name;
  } cases[] = {
      {{{"name", "  Core  "}, {"ip", "10.0.0.1"}}, "Core"},
      {{{"name", " "}, {"ip", "10.0.0.2"}}, "10.0.0.2"},
      {{{"type", "nas"}}, "NAS storage"},
      {Json::object(), "Other device"},
      {{{"type", "toaster"}}, "Other device"},  // read as "other"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(networkNodeDisplayName(NetworkNode::fromJson(c.node)), c.name) << c.node.dump();
  }
  // Setting the type with with() skips the JSON reading, so the unknown text survives and the last
  // fallback, "Node", is reached.
  EXPECT_EQ(networkNodeDisplayName(NetworkNode().with(&NetworkNode::type, "toaster")), "Node");
  EXPECT_EQ(views::previews::networkNodeIcon("router"), "router");
  EXPECT_EQ(views::previews::networkNodeIcon("switch"), "hub");
  EXPECT_EQ(views::previews::networkNodeIcon("intercom"), "doorbell");
  EXPECT_EQ(views::previews::networkNodeIcon("toaster"), "devices_other");
}

TEST(NetworkDiagram, OneNodeWithoutInternetIsASingleDisc) {
  const auto items = networkDiagramItems(monitor(false, Json::array({node("a", "A")})));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FALSE(items[0].parentId);
  const NetworkDiagramLayout layout = networkDiagramLayout(items);
  // One column between two margins: 12 + 104 + 12 = 128, with the disc in the middle of the column
  // at 12 + 52 = 64.
  EXPECT_EQ(layout.width, 128);
  EXPECT_EQ(layout.height, 108);
  EXPECT_EQ(layout.centres.at("a"), QPointF(64, 34));
}

TEST(NetworkDiagram, ThreeTopLevelNodesHangUnderTheInternet) {
  // Only "a" is top-level by its data. "b" names a parent that does not exist and "c" names
  // itself, and both are hung under the internet item as well.
  const auto items = networkDiagramItems(
      monitor(true, Json::array({node("a", "A"), node("b", "B", "missing"), node("c", "C", "c")})));
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], (NetworkDiagramItem{"internet", std::nullopt, "Internet", "internet", true}));
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(items[i].parentId, "internet") << i;
  const NetworkDiagramLayout layout = networkDiagramLayout(items);
  // Three columns give 12 + 3 * 104 + 12 = 336, and the second row adds 112 to the height of 108.
  // The internet disc sits midway between its outer children: (64 + 272) / 2 = 168.
  EXPECT_EQ(layout.width, 336);
  EXPECT_EQ(layout.height, 220);
  EXPECT_EQ(layout.centres.at("a"), QPointF(64, 146));
  EXPECT_EQ(layout.centres.at("b"), QPointF(168, 146));
  EXPECT_EQ(layout.centres.at("c"), QPointF(272, 146));
  EXPECT_EQ(layout.centres.at("internet"), QPointF(168, 34));
}

TEST(NetworkDiagram, ParentsChildrenAndLoops) {
  // A parent with one child: straight below it.
  auto layout = networkDiagramLayout(
      networkDiagramItems(monitor(false, Json::array({node("p", "P"), node("k", "K", "p")}))));
  EXPECT_EQ(layout.centres.at("p").x(), layout.centres.at("k").x());
  EXPECT_EQ(layout.centres.at("k").y(), 146);
  // An unknown parent without the internet check: a separate root.
  const auto loose =
      networkDiagramItems(monitor(false, Json::array({node("p", "P"), node("k", "K", "nobody")})));
  EXPECT_FALSE(loose[1].parentId);
  layout = networkDiagramLayout(loose);
  // A second root takes the next column in the same row: 64 + 104 = 168.
  EXPECT_EQ(layout.centres.at("k"), QPointF(168, 34));
  // Two nodes that name each other: both drawn side by side, and the layout ends.
  layout = networkDiagramLayout(
      networkDiagramItems(monitor(false, Json::array({node("x", "X", "y"), node("y", "Y", "x")}))));
  EXPECT_EQ(layout.centres.size(), 2u);
  EXPECT_GT(layout.width, 12 + 104);
  // A wider subtree widens its parent's column.
  layout = networkDiagramLayout(networkDiagramItems(monitor(
      false, Json::array({node("r", "R"), node("s", "S", "r"), node("t", "T", "r"), node("u", "U")}))));
  EXPECT_EQ(layout.centres.at("r").x(), (layout.centres.at("s").x() + layout.centres.at("t").x()) / 2);
  // The two children give "r" a subtree 208 wide, so "u" starts after both columns and not
  // directly beside the disc of "r".
  EXPECT_EQ(layout.centres.at("u"), QPointF(12 + 208 + 52, 34));
  EXPECT_EQ(layout.width, 12 + 312 + 12);
}

TEST(NetworkDiagram, DiscsAndCablesAreGreenWhenMonitoredGreyOtherwise) {
  const auto settings =
      monitor(false, Json::array({node("p", "P", nullptr, false), node("k", "K", "p", true)}));
  QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so that painting has ended before the pixels are read.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintNetworkDiagram(painter, QRectF(0, 0, 300, 300), settings, Qt::white);
  }
  // 128 wide at its natural size, centred: the column's centre at x = 150.
  const QColor parentDisc = image.pixelColor(150 - 18, 34);
  const QColor childDisc = image.pixelColor(150 - 18, 146);
  EXPECT_LT(std::abs(parentDisc.red() - parentDisc.green()), 20);  // grey
  EXPECT_GT(childDisc.green(), childDisc.red() + 60);              // green
  // The cable to the monitored child is green (its edge, beside the white core line).
  const QColor cable = image.pixelColor(151, 90);
  EXPECT_GT(cable.green(), cable.red() + 60) << cable.name(QColor::HexArgb).toStdString();
}

TEST(NetworkDiagram, ShrunkToFitNeverEnlarged) {
  const auto settings = monitor(true, Json::array({node("a", "A"), node("b", "B"), node("c", "C")}));
  RecordingDevice device(QSize(800, 800));
  {
    QPainter painter(&device);
    paintNetworkDiagram(painter, QRectF(0, 0, 168, 500), settings, Qt::white);
  }
  // The texts belong to the device, and findText returns a pointer into them, so the device has to
  // outlive the checks.
  const auto& texts = device.engine().texts;
  const RecordedText* internet = findText(texts, "Internet");
  ASSERT_TRUE(internet);
  EXPECT_NEAR(internet->pixels, 5.5, 0.01);  // half of 11: 336 wide into 168
  RecordingDevice wide(QSize(800, 800));
  {
    QPainter painter(&wide);
    paintNetworkDiagram(painter, QRectF(0, 0, 800, 800), settings, Qt::white);
  }
  // The diagram, 336 by 220, would fit into this frame at twice its size, yet the label keeps its
  // 11.
  EXPECT_NEAR(findText(wide.engine().texts, "Internet")->pixels, 11, 0.01);
}

TEST(NetworkDiagram, TheLabelChipIsDarkBehindLightTextAndLightBehindDarkText) {
  const struct {
    QColor text;
    QRgb chip;
  } cases[] = {
      {Qt::white, 0xAA000000},
      {QColor(0xFF, 0xEB, 0x3B), 0xAA000000},  // yellow: light
      {Qt::black, 0xCCFFFFFF},
      {QColor(0x1E, 0x3A, 0x8A), 0xCCFFFFFF},  // dark blue
  };
  const auto settings = monitor(false, Json::array({node("a", "Office printer")}));
  for (const auto& c : cases) {
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      paintNetworkDiagram(painter, QRectF(0, 0, 300, 300), settings, c.text);
    }
    // The chip's top row of the padding, under the disc's centre (34 + 22 + 4 = 60), above the text;
    // the disc's shadow, black, darkens it a little.
    const QRgb pixel = image.pixel(150, 60);
    // The two chip colours differ in alpha, 0xAA for the dark one and 0xCC for the light one, so
    // alpha alone tells which case is running.
    const bool dark = qAlpha(c.chip) == 0xAA;
    // The shadow beneath can only add opacity, so the chip's own alpha is a lower bound.
    EXPECT_GE(qAlpha(pixel), qAlpha(c.chip)) << c.text.name().toStdString();
    if (dark) {
      EXPECT_LT(qRed(pixel) + qGreen(pixel) + qBlue(pixel), 0x30) << c.text.name().toStdString();
    } else {
      EXPECT_GT(std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 0xE0) << c.text.name().toStdString();
    }
  }
}

TEST(NetworkDiagram, NodesInAParentLoopStartAtTheTopAfterTheRoots) {
  const auto items = networkDiagramItems(
      monitor(false, Json::array({node("r", "R"), node("x", "X", "y"), node("y", "Y", "x")})));
  const NetworkDiagramLayout layout = networkDiagramLayout(items);
  // The root first, then the loop from its first item in list order, the other one below it.
  EXPECT_EQ(layout.centres.at("r"), QPointF(64, 34));
  // "r" fills the column from 12 to 116, so the loop's column is centred at 116 + 52 = 168. "y"
  // hangs below "x" as its child, and the link from "x" back to "y" is not followed again.
  EXPECT_EQ(layout.centres.at("x"), QPointF(168, 34));
  EXPECT_EQ(layout.centres.at("y"), QPointF(168, 146));
  EXPECT_EQ(layout.width, 12 + 104 + 104 + 12);
  EXPECT_EQ(layout.height, 220);
}

}  // namespace network_previews_test
