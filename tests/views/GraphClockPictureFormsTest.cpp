// The graph, clock and picture forms in the real properties pane: what they show, what each edit writes
// into the object and the saved file, and that showing them writes nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/GraphClockPictureHelpTexts.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "views/DeviceFormPane.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryCards.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/previews/ClockPreview.h"
#include "views/previews/GraphPreview.h"

namespace graph_clock_picture_forms_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;
using orbisane::views::inspector::ReportedHelp;

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Two History Recorder channels: "Boiler" without a unit, then an unnamed one in kWh.
Json recorderProjectMap() {
  Json project = orbisane::testing::deviceFormProjectMap();
  // The empty unit and the empty name each drive one form of the channel caption: the tests expect
  // "Boiler" alone and "Recorded value (kWh)" for the channel that has no name.
  project["historyRecorder"] =
      Json{{"channels", Json::array({Json{{"id", "ch-boiler"}, {"name", "Boiler"}, {"unit", ""}},
                                     Json{{"id", "ch-energy"}, {"name", ""}, {"unit", "kWh"}}})}};
  return project;
}

// Opens the project with the two recorder channels before each test. A test then shows an object's
// form with show or showGraph, acts on its controls, and reads the object back with bag or series.
// The stem has to be that of the selected object's form, so a test that calls select itself sets
// the stem first.
class GraphClockPictureFormsTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  void SetUp() override {
    DeviceFormPaneTest::SetUp();
    open(recorderProjectMap());
  }
  std::string show(const std::string& type, const std::string& formStem,
                   const Json& properties = Json::object()) {
    const std::string id = properties.empty() ? add(type) : add(type, properties);
    // Cleared between adding the object and selecting it, so a flag found set later comes from
    // showing the form or from the test's own edits.
    state.isDirty = false;
    stem = formStem;
    select(id);
    return id;
  }
  std::string showGraph(const Json& series) {
    return show("graph", "graph-properties", {{"graphSeries", series}});
  }
  // Returns a copy, so the list has to be fetched again after each edit.
  Json series(const std::string& id) const { return bag(id)["graphSeries"]; }
  // A click that opens a dialog needs its onNextDialog handler set beforehand, as swatchColour and
  // pick do.
  void click(const std::string& suffix) {
    QTest::mouseClick(control<QAbstractButton>(suffix), Qt::LeftButton);
    settle();
  }
  // The colour the swatch holds: the colour the picker opens on (the picker is closed unchanged).
  QColor swatchColour(const std::string& swatch) {
    // Filled in by the handler while click runs, which is why a reference to this local is enough
    // and why it can be returned right after.
    QColor opened;
    onNextDialog("color-picker-dialog", [&opened](QDialog& picker) {
      opened = views::color_picker::colorOf(static_cast<views::ColorPickerDialog&>(picker).hsv());
      picker.findChild<QPushButton*>("color-picker-cancel")->click();
    });
    click(swatch);
    return opened;
  }
  // Types the digits over the whole hex text and accepts. Callers give them without '#', while the
  // stored colour is expected with '#' and in lower case.
  void pick(const std::string& swatch, const QString& hex) {
    onNextDialog("color-picker-dialog", [hex](QDialog& picker) {
      auto* field = picker.findChild<QLineEdit*>("color-picker-hex");
      field->selectAll();
      QTest::keyClicks(field, hex);
      picker.findChild<QPushButton*>("color-picker-ok")->click();
    });
    click(swatch);
  }
  // The colour the swatch paints, with its opacity: its middle drawn over nothing.
  QColor paintedSwatch(const std::string& swatch) const {
    QWidget* widget = control(swatch);
    QImage image(widget->size(), QImage::Format_ARGB32);
    // On a transparent ground the pixel keeps the swatch's own alpha. On an opaque one a
    // half-transparent red would read as an opaque mixture.
    image.fill(Qt::transparent);
    // Empty flags leave out the window background and the children, which the default flags would
    // draw, so the pixel holds what the widget paints itself.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.pixelColor(image.rect().center());
  }
  QString caption() const { return control<QLabel>("series-caption")->text(); }
};

// A null label leaves the key out, which is not the same as an empty label. The keys go in as id,
// channelId, color, label, and the tests that compare dumped text rely on that order.
Json seriesEntry(const char* id, const char* channel, const char* color, const char* label = nullptr) {
  Json entry{{"id", id}, {"channelId", channel}, {"color", color}};
  if (label != nullptr) entry["label"] = label;
  return entry;
}

}  // namespace

// ---- Each form ---------------------------------------------------------------------------------------

TEST_F(GraphClockPictureFormsTest, EachTypeShowsItsOwnFormAndShowingWritesNothing) {
  // Each row gives a type, the stem of its form, the title and controls that must exist. Only
  // presence is checked, so a further control in a form does not fail the test.
  const struct {
    const char* type;
    const char* stem;
    const char* title;
    std::vector<std::string> controls;
  } forms[] = {
      {"graph",
       "graph-properties",
       "Graph Properties",
       {"label", "require-pin", "restrict-users", "graph-x-axis-label", "graph-y-axis-label",
        "graph-default-view", "graph-show-legend", "graph-hidden", "series-caption", "add-series", "width",
        "height", "position-x", "position-y", "scale"}},
      {"clock",
       "clock-properties",
       "Clock Properties",
       {"label",
        "show-label",
        "label-position",
        "font-size",
        "text-color",
        "text-color-swatch",
        "font-family",
        "require-pin",
        "restrict-users",
        "clock-dial-color",
        "clock-dial-color-swatch",
        "clock-circle-color",
        "clock-second-hand-color",
        "clock-second-hand-thickness",
        "clock-second-hand-round-cap",
        "width",
        "height",
        "position-x",
        "position-y",
        "scale",
        "rotation",
        "mirror",
        "image-fitting",
        "image-display"}},
      {"picture",
       "picture-properties",
       "Picture Properties",
       {"label", "show-label", "label-position", "font-size", "text-color", "text-color-swatch",
        "font-family", "picture", "require-pin", "restrict-users", "width", "height", "position-x",
        "position-y", "scale", "rotation", "mirror", "image-fitting"}},
  };
  for (const auto& f : forms) {
    const std::string id = add(f.type);
    state.isDirty = false;
    // Taken after the add and before the selection, so a difference can only come from showing the
    // form.
    const Json before = bag(id);
    stem = f.stem;
    select(id);
    ASSERT_NE(form, nullptr) << f.type;
    // The name ends in the object's id, so this also proves that the pane has left the form of the
    // previous row.
    EXPECT_EQ(form->objectName(), QString::fromStdString(std::string(f.stem) + "-" + id));
    EXPECT_EQ(control<QLabel>("title")->text(), f.title);
    for (const std::string& c : f.controls) EXPECT_TRUE(has(c)) << f.type << " " << c;
    EXPECT_EQ(bag(id), before) << f.type;
    EXPECT_FALSE(state.isDirty) << f.type;
  }
}

// ---- The graph ---------------------------------------------------------------------------------------

TEST_F(GraphClockPictureFormsTest, TheGraphShowsItsAxesWithTheirDefaults) {
  const std::string id = show("graph", "graph-properties");
  EXPECT_EQ(entries("graph-default-view"), (QStringList{"Day", "Week", "Month"}));
  EXPECT_EQ(control<QComboBox>("graph-default-view")->currentText(), "Day");
  EXPECT_TRUE(control<views::ToggleSwitch>("graph-show-legend")->isChecked());
  EXPECT_FALSE(control<views::ToggleSwitch>("graph-hidden")->isChecked());
  EXPECT_EQ(caption(), "SERIES (0)");
  EXPECT_TRUE(control<QPushButton>("add-series")->isEnabled());
  EXPECT_FALSE(shown("series-note"));
  EXPECT_FALSE(has("series-0-channel"));
  // The trailing space has to survive. The emptied Y label is stored as an empty string, unlike an
  // emptied series label, whose key goes away.
  paste("graph-x-axis-label", "Time ");
  paste("graph-y-axis-label", "");
  choose("graph-default-view", "Month");
  // The legend starts on and hidden starts off, so one click on each must give false and true.
  QTest::mouseClick(control<views::ToggleSwitch>("graph-show-legend"), Qt::LeftButton);
  QTest::mouseClick(control<views::ToggleSwitch>("graph-hidden"), Qt::LeftButton);
  settle();
  EXPECT_EQ(bag(id)["graphXAxisLabel"], "Time ");
  EXPECT_EQ(bag(id)["graphYAxisLabel"], "");
  // The box shows "Month" while the object holds the lower-case "month".
  EXPECT_EQ(bag(id)["graphDefaultView"], "month");
  EXPECT_EQ(bag(id)["graphShowLegend"], false);
  EXPECT_EQ(bag(id)["graphHidden"], true);
}

TEST_F(GraphClockPictureFormsTest, AddingBindsTheFirstChannelAndCyclesThePalette) {
  const std::string id = show("graph", "graph-properties");
  click("add-series");
  ASSERT_EQ(series(id).size(), 1u);
  EXPECT_EQ(entries("series-0-channel"), (QStringList{"Boiler", "Recorded value (kWh)"}));
  EXPECT_EQ(control<QComboBox>("series-0-channel")->currentText(), "Boiler");
  // Six colours and then the first again: the seventh series has index 6, and 6 modulo 6 is 0.
  const char* const palette[] = {"#36c5ff", "#ff8f36", "#5ad46b", "#e05dff", "#ffd23f", "#ff5d7a", "#36c5ff"};
  // One series exists already, so six more clicks make the seven that the palette row describes.
  for (int i = 1; i < 7; ++i) click("add-series");
  const Json list = series(id);
  ASSERT_EQ(list.size(), 7u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]["color"], palette[i]) << i;
    EXPECT_EQ(list[i]["channelId"], "ch-boiler") << i;
    EXPECT_EQ(list[i].dump().find("label"), std::string::npos) << "no label key: " << list[i].dump();
    // Compares the order of the keys too: id has to come first and channelId second in a new
    // entry.
    EXPECT_EQ(std::vector<std::string>({list[i].begin().key(), std::next(list[i].begin()).key()}),
              (std::vector<std::string>{"id", "channelId"}));
    // A search backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the rest of the id open.
    EXPECT_EQ(list[i]["id"].get<std::string>().rfind("graph-series-", 0), 0u);
  }
  EXPECT_EQ(caption(), "SERIES (7)");
  EXPECT_EQ(swatchColour("series-1-color"), QColor("#ff8f36"));
}

TEST_F(GraphClockPictureFormsTest, DeletingKeepsTheOthersInTheirOrderAndTheCountFollows) {
  const Json three = {seriesEntry("a", "ch-boiler", "#111111", "A"), seriesEntry("b", "ch-energy", "#222222"),
                      seriesEntry("c", "ch-boiler", "#333333", "C")};
  const std::string id = showGraph(three);
  EXPECT_EQ(caption(), "SERIES (3)");
  EXPECT_EQ(control<QLineEdit>("series-2-label")->text(), "C");
  click("series-1-delete");
  // Two objects in braces become an array; braces would make an object only if each element were a
  // pair starting with a string.
  EXPECT_EQ(series(id), (Json{three[0], three[2]}));
  EXPECT_EQ(caption(), "SERIES (2)");
  EXPECT_EQ(control<QLineEdit>("series-1-label")->text(), "C") << "the rows follow the list";
  // Two series are left, so the new one takes palette index 2, the third colour. Neither remaining
  // series uses a palette colour, so the count alone decides.
  click("add-series");
  EXPECT_EQ(series(id)[2]["color"], "#5ad46b") << "the count of series, not the colours in use";
}

TEST_F(GraphClockPictureFormsTest, ALabelIsStoredAsTypedAndAnEmptiedLabelLeavesTheKeyOut) {
  const std::string id = showGraph(Json::array({seriesEntry("a", "ch-boiler", "#111111")}));
  EXPECT_EQ(control<QLineEdit>("series-0-label")->placeholderText(), "Series label (optional)");
  paste("series-0-label", " Flow ");
  // Comparing the dumped text makes the key order count as well: the label goes last and keeps
  // both of its spaces.
  EXPECT_EQ(series(id)[0].dump(), R"({"id":"a","channelId":"ch-boiler","color":"#111111","label":" Flow "})");
  paste("series-0-label", "");
  // The text is again exactly the one the series began with, so neither an empty string nor a null
  // stays behind.
  EXPECT_EQ(series(id)[0].dump(), R"({"id":"a","channelId":"ch-boiler","color":"#111111"})");
}

TEST_F(GraphClockPictureFormsTest, UnknownKeysAndAnUnreadableEntrySurviveEveryEdit) {
  // The two entries that cannot be read as series sit between two that can, so an edit that
  // rebuilt the list from its readable series would lose or move them. The first entry holds an
  // unknown width ahead of its id, to follow where that key ends up.
  const Json stored = {Json{{"width", 3}, {"id", "a"}, {"channelId", "ch-boiler"}, {"color", "#111111"}},
                       "oops", Json{{"label", "no id"}}, seriesEntry("b", "ch-boiler", "#222222")};
  const std::string id = showGraph(stored);
  // Only entries 0 and 3 count as series. The rows are still numbered by position in the stored
  // list, so the last series is reached as series-3 and not as series-1.
  EXPECT_EQ(caption(), "SERIES (2)");
  EXPECT_EQ(control<QLineEdit>("series-1-unreadable")->text(), R"("oops")");
  // An object without an id is treated like the plain string: it gets a disabled field in place of
  // the series controls.
  EXPECT_FALSE(control<QLineEdit>("series-2-unreadable")->isEnabled());
  // Run after every edit, with the step naming the edit in a failure. A failed assertion in here
  // leaves only the lambda, so the test itself goes on to its next step.
  const auto keptAround = [&](const char* step) {
    const Json list = series(id);
    ASSERT_GE(list.size(), 4u) << step;
    // The stored entry began with width. After an edit the text begins with the id, and the
    // unknown key has moved behind the series' own keys with its value kept.
    EXPECT_EQ(list[0].dump().substr(0, 6), R"({"id":)") << step;
    EXPECT_EQ(list[0]["width"], 3) << step;
    EXPECT_EQ(std::prev(list[0].end()).key(), "width") << step << ": after the series' own keys";
    EXPECT_EQ(list[1], "oops") << step;
    EXPECT_EQ(list[2], (Json{{"label", "no id"}})) << step;
  };
  paste("series-0-label", "Hot");
  keptAround("label");
  choose("series-3-channel", "Recorded value (kWh)");
  keptAround("channel");
  // Index 3 in the stored list is the series "b", the one whose row was just changed.
  EXPECT_EQ(series(id)[3]["channelId"], "ch-energy");
  pick("series-0-color", "FF0000");
  keptAround("colour");
  EXPECT_EQ(series(id)[0]["color"], "#ff0000");
  // The new entry lands at index 4, behind everything stored. Two readable series give palette
  // index 2, #5ad46b; counting all four entries would have given index 4, #ffd23f.
  click("add-series");
  keptAround("add");
  EXPECT_EQ(series(id)[4]["color"], "#5ad46b") << "two series present";
  // The row number is the position in the stored list, so this removes "b" and nothing else: five
  // entries become four, and the added series moves up to index 3.
  click("series-3-delete");
  keptAround("delete");
  EXPECT_EQ(series(id).size(), 4u);
}

TEST_F(GraphClockPictureFormsTest, ShowingNeverRebindsAGoneChannelOrRewritesAStoredView) {
  // One channel id that the recorder does not hold and one empty id. Neither may turn into the
  // first channel, which is what a combo box that falls back to its first entry would cause.
  const Json stored = {seriesEntry("a", "ch-gone", "#111111"), seriesEntry("b", "", "#222222")};
  const std::string id =
      show("graph", "graph-properties", {{"graphSeries", stored}, {"graphDefaultView", "year"}});
  EXPECT_EQ(control<QComboBox>("series-0-channel")->currentText(), "ch-gone (not found)");
  EXPECT_EQ(control<QComboBox>("series-1-channel")->currentText(), "");
  EXPECT_EQ(control<QComboBox>("graph-default-view")->currentText(), "year");
  // These three checks come before the first choice below, so they speak of showing alone.
  EXPECT_EQ(series(id), stored);
  EXPECT_EQ(bag(id)["graphDefaultView"], "year");
  EXPECT_FALSE(state.isDirty);
  choose("series-0-channel", "Boiler");
  EXPECT_EQ(series(id)[0]["channelId"], "ch-boiler");
  EXPECT_EQ(series(id)[1]["channelId"], "") << "the other stays as stored";
  choose("graph-default-view", "Week");
  EXPECT_EQ(bag(id)["graphDefaultView"], "week");
}

TEST_F(GraphClockPictureFormsTest, WithoutChannelsNothingIsAddedAndSeriesKeepTheirChannel) {
  // Opens the plain map in place of the one from the set-up, so the series below refers to a
  // channel that no list offers.
  open(orbisane::testing::deviceFormProjectMap());
  const Json stored = Json::array({seriesEntry("a", "ch-boiler", "#111111", "A")});
  const std::string id = showGraph(stored);
  EXPECT_FALSE(control<QPushButton>("add-series")->isEnabled());
  EXPECT_TRUE(shown("series-note"));
  EXPECT_EQ(control<QLabel>("series-note")->text(),
            "Configure channels in the History Recorder system function before adding a series.");
  // The row has a label under the name that belongs to a combo box when there are channels, so the
  // lookup has to ask for the other widget type.
  EXPECT_EQ(control<QLabel>("series-0-channel")->text(), "No channels configured");
  // Editing the label must leave the channel id as it is, although the form has no channel to
  // match it with.
  paste("series-0-label", "B");
  EXPECT_EQ(series(id)[0], seriesEntry("a", "ch-boiler", "#111111", "B"));
  click("series-0-delete");
  // Deleting the last series leaves an empty array in the object, not a missing key.
  EXPECT_EQ(series(id), Json::array());
}

TEST_F(GraphClockPictureFormsTest, SeriesColoursShowByTheObjectColourRuleAndThePickerWritesLowerHex) {
  // Six digits read with or without '#' and with spaces around them. Three digits and eight digits
  // do not read here, so those swatches show #36C5FF while the stored text stays. The clock's
  // colour fields follow another rule, tested further down.
  const Json stored = {seriesEntry("a", "c", "ff0000"), seriesEntry("b", "c", " #00ff00 "),
                       seriesEntry("c", "c", "#abc"), seriesEntry("d", "c", "#3a7bd5ff")};
  const std::string id = showGraph(stored);
  EXPECT_EQ(swatchColour("series-0-color"), QColor(255, 0, 0));
  EXPECT_EQ(swatchColour("series-1-color"), QColor(0, 255, 0));
  EXPECT_EQ(swatchColour("series-2-color"), QColor("#36C5FF"));
  EXPECT_EQ(swatchColour("series-3-color"), QColor("#36C5FF"));
  EXPECT_EQ(series(id), stored) << "opening and cancelling the picker stores nothing";
  // Picking replaces the unreadable "#abc" with a text that reads, so the fallback colour gives
  // way to the stored one.
  pick("series-2-color", "FF0000");
  EXPECT_EQ(series(id)[2]["color"], "#ff0000");
  EXPECT_EQ(swatchColour("series-2-color"), QColor(255, 0, 0));
}

TEST_F(GraphClockPictureFormsTest, TheSeriesCaptionAnswersToSeriesAndTheGeometryToTheGeneralText) {
  showGraph(Json::array({seriesEntry("a", "ch-boiler", "#111111")}));
  // The expected text comes from the same table that the key belongs to, so rewording a help text
  // does not break this test while answering with another field's text does.
  EXPECT_EQ(touch("series-caption"),
            (ReportedHelp{"Series", qs(*fieldHelp(graphFieldHelp(), "graphSeries"))}));
  EXPECT_EQ(touch("graph-x-axis-label"),
            (ReportedHelp{"X Axis Label", qs(*fieldHelp(graphFieldHelp(), "graphXAxisLabel"))}));
  // The geometry fields have no entry of their own in this check: the title is the field's, the
  // text is the one for the whole graph type.
  EXPECT_EQ(touch("position-y"), (ReportedHelp{"Position Y", qs(objectTypeHelp("graph").text)}));
  // An empty ReportedHelp means that touching the box reported neither a title nor a text.
  EXPECT_EQ(touch("series-0-label"), ReportedHelp{}) << "the boxes show no help of their own";
}

TEST_F(GraphClockPictureFormsTest, TheCardDrawsOneCurvePerSeriesInItsColour) {
  const std::string id = showGraph(Json::array());
  click("add-series");
  click("add-series");
  // The second series starts as #ff8f36. Making it red shows that the curve takes its colour from
  // the object and not from the palette by position.
  pick("series-1-color", "FF0000");
  const std::vector<views::previews::GraphSeries> lines = views::previews::graphSeriesOf(object(id));
  ASSERT_EQ(lines.size(), 2u);
  QImage image(400, 360, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  const QRectF plot(0, 0, 400, 360);
  {
    // The painter has its own block so that it has finished with the image before any pixel is
    // read.
    QPainter painter(&image);
    views::previews::GraphPreviewPainter{lines}.paint(painter, plot);
  }
  // Sample points are scaled by 4 to reach pixels, so the 400 by 360 plot stands for 100 by 90
  // units. A plot of another size would need another factor.
  const auto at = [&](int series, int point) {
    const QPointF unit = views::previews::graphSamplePoint(series, point);
    return image.pixelColor(QPointF(unit.x() * 4, unit.y() * 4).toPoint());
  };
  // Each channel may be off by up to 39, which leaves room for some blending along a thin line.
  // The two curves cannot be confused: their reds alone are 255 and 54.
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
  };
  EXPECT_TRUE(near(at(0, 3), QColor("#36c5ff"))) << at(0, 3).name().toStdString();
  EXPECT_TRUE(near(at(1, 3), QColor(255, 0, 0))) << at(1, 3).name().toStdString();
}

// ---- The clock ---------------------------------------------------------------------------------------

TEST_F(GraphClockPictureFormsTest, AClockWithoutItsKeysShowsTheDefaultsAndWritesNone) {
  // A clock that holds none of the form's keys.
  const Json bare = {{"id", "bare-clock"},
                     {"pageId", "page-1"},
                     {"type", "clock"},
                     {"label", "Clock"},
                     {"x", 10},
                     {"y", 10},
                     {"objectWidth", 240},
                     {"objectHeight", 240},
                     {"scale", 1.0},
                     {"protocol", "Internal"}};
  // The clock goes straight into the project map and not through add, so no step of adding can
  // give it the keys whose absence is tested.
  Json project = recorderProjectMap();
  project["objects"].push_back(bare);
  open(project);
  stem = "clock-properties";
  select("bare-clock");
  EXPECT_EQ(control<QLineEdit>("clock-dial-color")->text(), "#303030");
  EXPECT_EQ(control<QLineEdit>("clock-circle-color")->text(), "#5A3FF0");
  EXPECT_EQ(control<QLineEdit>("clock-second-hand-color")->text(), "#5A3FF0");
  EXPECT_EQ(control<QLineEdit>("clock-second-hand-thickness")->text(), "1.2");
  EXPECT_TRUE(control<views::ToggleSwitch>("clock-second-hand-round-cap")->isChecked());
  EXPECT_TRUE(control<views::ToggleSwitch>("show-label")->isChecked());
  EXPECT_EQ(control<QComboBox>("image-display")->currentText(), "Off image");
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "12");
  // Equality with the bare object means that none of the defaults shown above has been written
  // into it.
  EXPECT_EQ(bag("bare-clock"), bare);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(GraphClockPictureFormsTest, ClockColourTextsAreStoredAsTypedAndTheSwatchReadsThemByTheClockRule) {
  const std::string id = show("clock", "clock-properties");
  // Opening and cancelling the picker here leaves the dial colour at its default, so the rows
  // below start from a known swatch.
  EXPECT_EQ(swatchColour("clock-dial-color-swatch"), QColor("#303030"));
  struct Case {
    const char* typed;
    QColor swatch;  // the last colour stays for a text that does not read
  };
  // Eight digits read as red, green, blue and alpha, so #FF000080 is red with alpha 128. Shorter
  // texts read as one hexadecimal number: "abc" is 0x000ABC, which gives red 0, green 10 and blue
  // 188, and "#FFF" gives 0, 15 and 255. Digits are not doubled as in web colours. Leading spaces
  // make the text unreadable.
  const Case cases[] = {
      {"#FF000080", QColor(255, 0, 0, 128)},
      {"00ff00", QColor(0, 255, 0)},
      {"abc", QColor(0, 10, 188)},
      {"#FFF", QColor(0, 15, 255)},
      {"g", QColor(0, 15, 255)},
      {"#12345678", QColor(0x12, 0x34, 0x56, 0x78)},
      {"", QColor(0x12, 0x34, 0x56, 0x78)},
      {"5A3FF0", QColor(0x5A, 0x3F, 0xF0)},
      {"  #303030", QColor(0x5A, 0x3F, 0xF0)},
  };
  // The rows run on one clock and depend on their order: a text that does not read expects the
  // colour of the row before it. Moving "g" or the empty text changes what they must show.
  for (const Case& c : cases) {
    paste("clock-dial-color", c.typed);
    EXPECT_EQ(bag(id)["clockDialColor"], c.typed) << "stored as typed";
    const QColor shown = paintedSwatch("clock-dial-color-swatch");
    // The colour channels may be off by 2, since painting with transparency can round them. The
    // alpha is compared exactly.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(near(shown.red(), c.swatch.red()) && near(shown.green(), c.swatch.green()) &&
                near(shown.blue(), c.swatch.blue()) && shown.alpha() == c.swatch.alpha())
        << "'" << c.typed << "' " << shown.name(QColor::HexArgb).toStdString();
  }
}

TEST_F(GraphClockPictureFormsTest, TheClockPickerKeepsAnAlphaPairTheTextHolds) {
  const std::string id = show("clock", "clock-properties");
  // An eight-digit text passes its last pair on to the picked colour, with or without '#':
  // FF000080 and 00FF00 give #00ff0080. Six digits have no such pair, and neither do the seven of
  // "#1234567", so those end as six digits.
  const struct {
    const char* field;
    const char* key;
    const char* before;
    const char* picked;
    const char* stored;
  } cases[] = {
      {"clock-dial-color", "clockDialColor", "#FF000080", "0000FF", "#0000ff80"},
      {"clock-dial-color", "clockDialColor", "#303030", "0000FF", "#0000ff"},
      {"clock-circle-color", "clockCircleColor", "FF000080", "00FF00", "#00ff0080"},
      {"clock-second-hand-color", "clockSecondHandColor", "#1234567", "ABCDEF", "#abcdef"},
  };
  for (const auto& c : cases) {
    paste(c.field, c.before);
    // The swatch is named after its text field with "-swatch" added, so one row drives both
    // controls.
    pick(std::string(c.field) + "-swatch", c.picked);
    EXPECT_EQ(bag(id)[c.key], c.stored) << c.before;
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.stored);
  }
  // The dial was last set by the second row, to #0000ff; the rows after it touch other fields.
  // Comparing rgba includes the alpha, so the 80 of the first row must be gone.
  EXPECT_EQ(swatchColour("clock-dial-color-swatch").rgba(), QColor(0, 0, 255).rgba());
}

TEST_F(GraphClockPictureFormsTest, TheNeedleThicknessIsClampedWithItsOwnRuleForInfinityAndNotANumber) {
  const std::string id = show("clock", "clock-properties");
  struct Case {
    const char* typed;
    double stored;
  };
  // Readable numbers are held between 0.5 and 20, and a text that is no number, "0x10" and the
  // empty text included, gives 1.2. "NaN" does not take that fallback but the upper limit, like
  // "Infinity" and the overflowing "1e999"; the negative infinities take the lower one.
  const Case cases[] = {{"0.1", 0.5},   {"50", 20},      {"thin", 1.2},    {"", 1.2},     {"3", 3},
                        {" 2.5 ", 2.5}, {"1e1", 10},     {"Infinity", 20}, {"NaN", 20},   {"-Infinity", 0.5},
                        {"1e999", 20},  {"-1e999", 0.5}, {"-3", 0.5},      {"0x10", 1.2}, {"20", 20}};
  for (const Case& c : cases) {
    paste("clock-second-hand-thickness", c.typed);
    const Json stored = bag(id)["clockSecondHandThickness"];
    // The type matters besides the value: "3" has to be stored as a floating-point 3.0, and an
    // integer 3 would fail here.
    ASSERT_TRUE(stored.is_number_float()) << c.typed;
    EXPECT_DOUBLE_EQ(stored.get<double>(), c.stored) << "'" << c.typed << "'";
    // The limits apply to the object only. The field goes on showing "50" while 20 is stored.
    EXPECT_EQ(control<QLineEdit>("clock-second-hand-thickness")->text(), c.typed);
  }
}

TEST_F(GraphClockPictureFormsTest, TheClockAndPictureNumberFieldsTakeTheirFallbacksAndLimits) {
  struct Case {
    const char* type;
    const char* field;
    const char* key;
    const char* typed;
    int stored;
  };
  // Sizes are held between 8 and 72 for the clock and between 8 and 200 for the picture. A text
  // that is no whole number gives the fallback, 12 for a size and 0 for a rotation or an offset:
  // "20.5" is not cut to 20, and "1e2" is not read as 100. Twenty digits count as unreadable too
  // and do not end at a limit.
  const Case cases[] = {
      {"clock", "font-size", "fontSize", "100", 72},
      {"clock", "font-size", "fontSize", "4", 8},
      {"clock", "font-size", "fontSize", "big", 12},
      {"clock", "font-size", "fontSize", "", 12},
      {"clock", "rotation", "rotation", "-90", -90},
      {"clock", "rotation", "rotation", "720", 720},
      {"clock", "rotation", "rotation", "12.5", 0},
      {"clock", "rotation", "rotation", "99999999999999999999", 0},
      {"clock", "label-position", "labelOffsetY", "", 0},
      {"clock", "label-position", "labelOffsetY", "-400", -400},
      {"clock", "label-position", "labelOffsetY", "-99999999999999999999", 0},
      {"picture", "font-size", "fontSize", "5", 8},
      {"picture", "font-size", "fontSize", "300", 200},
      {"picture", "font-size", "fontSize", "abc", 12},
      {"picture", "font-size", "fontSize", "", 12},
      {"picture", "font-size", "fontSize", "20.5", 12},
      {"picture", "rotation", "rotation", "", 0},
      {"picture", "rotation", "rotation", "-90", -90},
      {"picture", "rotation", "rotation", "720", 720},
      {"picture", "rotation", "rotation", "99999999999999999999", 0},
      {"picture", "label-position", "labelOffsetY", "-12", -12},
      {"picture", "label-position", "labelOffsetY", "up", 0},
      {"picture", "label-position", "labelOffsetY", "1e2", 0},
  };
  std::map<std::string, std::string> ids;
  for (const Case& c : cases) {
    // One object per type serves all its rows, so a fallback has to overwrite the value of the row
    // before: after 720, the text "12.5" must store 0 and not leave 720 in place.
    if (!ids.count(c.type)) ids[c.type] = add(c.type);
    stem = std::string(c.type) + "-properties";
    select(ids[c.type]);
    paste(c.field, c.typed);
    const Json stored = bag(ids[c.type])[c.key];
    // Checked apart from the value, because Json compares 72 and 72.0 as equal.
    EXPECT_TRUE(stored.is_number_integer()) << c.type << " " << c.field << " '" << c.typed << "'";
    EXPECT_EQ(stored, c.stored) << c.type << " " << c.field << " '" << c.typed << "'";
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.typed) << "the field keeps the text";
  }
}

TEST_F(GraphClockPictureFormsTest, StoredNumbersShowTheirWholePart) {
  // Fractions are cut towards zero, not rounded: 45.9 shows 45 and -3.9 shows -3. The second
  // hand's thickness is the exception and shows 2.75 in full, and a stored integer 3 shows without
  // a decimal point.
  const struct {
    const char* type;
    Json properties;
    const char* field;
    const char* shown;
  } cases[] = {
      {"clock", {{"rotation", 45.7}}, "rotation", "45"},
      {"clock", {{"labelOffsetY", -3.9}}, "label-position", "-3"},
      {"clock", {{"fontSize", 14.9}}, "font-size", "14"},
      {"clock", {{"clockSecondHandThickness", 3}}, "clock-second-hand-thickness", "3"},
      {"clock", {{"clockSecondHandThickness", 2.75}}, "clock-second-hand-thickness", "2.75"},
      {"picture", {{"rotation", 45.9}}, "rotation", "45"},
      {"picture", {{"fontSize", 14.7}}, "font-size", "14"},
  };
  for (const auto& c : cases) {
    const std::string id = show(c.type, std::string(c.type) + "-properties", c.properties);
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.shown) << c.properties.dump();
    // Each row holds exactly one property, so the first key is the one under test. The stored
    // fraction has to be there still, although the field shows less of it.
    EXPECT_EQ(bag(id)[c.properties.begin().key()], c.properties.begin().value()) << "nothing written";
  }
}

TEST_F(GraphClockPictureFormsTest, StoredOptionsOutsideTheListsShowAsExtraEntriesAndAreNotRewritten) {
  const std::string clock =
      show("clock", "clock-properties",
           {{"imageDisplay", "Both"}, {"mirror", "Diagonal"}, {"imageFitting", "Native"}});
  EXPECT_EQ(control<QComboBox>("image-display")->currentText(), "Both");
  EXPECT_EQ(control<QComboBox>("mirror")->currentText(), "Diagonal");
  EXPECT_EQ(control<QComboBox>("image-fitting")->currentText(), "Native");
  // The clock's own four options come first and the stored one is added at the end.
  EXPECT_EQ(entries("image-fitting"), (QStringList{"Contain", "Cover", "Fill", "None", "Native"}));
  const std::string picture = show("picture", "picture-properties", {{"imageFitting", "Fill"}});
  // The picture has another list, in which "Native" is a regular option and "Fill" is the extra
  // one, the reverse of the clock.
  EXPECT_EQ(entries("image-fitting"),
            (QStringList{"Native", "Stretch", "Center", "Contain", "Cover", "Fill"}));
  EXPECT_EQ(control<QComboBox>("image-fitting")->currentText(), "Fill");
  EXPECT_EQ(bag(clock)["imageDisplay"], "Both");
  EXPECT_EQ(bag(clock)["mirror"], "Diagonal");
  EXPECT_EQ(bag(picture)["imageFitting"], "Fill");
  // show cleared the flag again before selecting the picture, so this covers the picture alone.
  // For the clock the two bag checks above do that work.
  EXPECT_FALSE(state.isDirty);
  // The picture is selected and the stem is its own by now, so both choices below go to the
  // picture and not to the clock.
  choose("image-fitting", "Center");
  EXPECT_EQ(bag(picture)["imageFitting"], "Center");
  choose("mirror", "Both");
  EXPECT_EQ(bag(picture)["mirror"], "Both");
}

TEST_F(GraphClockPictureFormsTest, TheClockFaceIsDrawnInTheSwatchColourOfTheSameText) {
  const std::string id = show("clock", "clock-properties");
  // The texts include "abc", which the clock's rule reads as 0, 10, 188. The drawn face and the
  // swatch have to agree on that reading too, not just on plain six-digit colours.
  for (const char* typed : {"00ff00", "#aa3300", "abc", "#FF0000", "#123456"}) {
    paste("clock-dial-color", typed);
    paste("clock-circle-color", typed);
    const QColor swatch = swatchColour("clock-dial-color-swatch");
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
      QPainter painter(&image);
      // With the time fixed at midnight the hands point straight up, away from both sampled
      // pixels; the current time would make the result depend on when the test runs.
      views::previews::ClockPreviewPainter::of(object(id), QTime(0, 0, 0))
          .paint(painter, QRectF(0, 0, 400, 400));
    }
    // The face at a quarter of its radius down and left of the centre, and the ring at three o'clock.
    EXPECT_EQ(image.pixelColor(160, 240).rgb(), swatch.rgb()) << typed;
    // 200 + 188 = 388 lies 12 pixels inside the right edge of the image, which is on the ring and
    // outside the face.
    EXPECT_EQ(image.pixelColor(200 + 188, 200).rgb(), swatchColour("clock-circle-color-swatch").rgb())
        << typed;
  }
}

TEST_F(GraphClockPictureFormsTest, TheClockHelpAnswersByTheTableAndTheGeneralText) {
  show("clock", "clock-properties");
  const auto entry = [](std::string_view key) { return qs(*fieldHelp(clockFieldHelp(), key)); };
  EXPECT_EQ(touch("clock-dial-color"), (ReportedHelp{"Dial Color", entry("clockDialColor")}));
  EXPECT_EQ(touch("label-position"), (ReportedHelp{"Label Position (px)", entry("labelOffsetY")}));
  EXPECT_EQ(touch("image-display"), (ReportedHelp{"Image Display", entry("imageDisplay")}));
  // This text is spelled out, unlike the three above that come from the table, so changing the
  // wording for the clock's geometry means changing it here as well.
  EXPECT_EQ(touch("width"), (ReportedHelp{"Width", "This clock's own on-canvas width, in design pixels."}));
}

// ---- The picture -------------------------------------------------------------------------------------

TEST_F(GraphClockPictureFormsTest, ThePictureButtonReadsChooseOnlyWhileTheLabelIsMissing) {
  // Each show adds a new picture and selects it, so the four cases share no stored label.
  show("picture", "picture-properties");
  EXPECT_EQ(control<QPushButton>("picture")->text(), "Choose Picture");
  // A stored null counts as missing, just like an absent key.
  show("picture", "picture-properties", {{"customImageLabel", nullptr}});
  EXPECT_EQ(control<QPushButton>("picture")->text(), "Choose Picture");
  // An empty string counts as a label, so the button shows the prefix with nothing behind it.
  show("picture", "picture-properties", {{"customImageLabel", ""}});
  EXPECT_EQ(control<QPushButton>("picture")->text(), "Picture: ");
  show("picture", "picture-properties", {{"customImageLabel", "Bulb - On"}});
  EXPECT_EQ(control<QPushButton>("picture")->text(), "Picture: Bulb - On");
}

TEST_F(GraphClockPictureFormsTest, ChoosingAPictureWritesLabelAndPathInOneChangeAndMarksTheStoredOne) {
  // The stored label matches no card on purpose, so the gallery can find the card to mark only by
  // the path.
  const std::string id =
      show("picture", "picture-properties",
           {{"customImageLabel", "Renamed"}, {"customImageAssetPath", "assets/clipart/inline-bulb-on.png"}});
  std::optional<std::string> marked;
  onNextDialog("clipart-gallery-dialog", [&marked](QDialog& gallery) {
    // Read before the click below, while the gallery still shows what the object had stored.
    marked = static_cast<views::ClipartGalleryDialog&>(gallery).selectedId();
    auto* card = gallery.findChild<views::ClipartCard*>("clipart-card-default:bulb-off");
    ASSERT_NE(card, nullptr);
    // One click on the card completes the choice; the handler presses no button to confirm it.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
  });
  paste("label", "Lamp");  // unsaved already: the next change is the only one reported
  int changes = 0;
  // Set after the label edit so that it does not count that one. Writing the label and the path
  // one after the other would make the count 2.
  state.onChanged = [&changes] { ++changes; };
  click("picture");
  EXPECT_EQ(marked, std::optional<std::string>("default:bulb-on")) << "marked by its stored path";
  EXPECT_EQ(bag(id)["customImageLabel"], "Bulb - Off");
  EXPECT_EQ(bag(id)["customImageAssetPath"], "assets/clipart/inline-bulb-off.png");
  EXPECT_EQ(changes, 1) << "one change";
  EXPECT_EQ(control<QPushButton>("picture")->text(), "Picture: Bulb - Off");
  // The object keeps only the label and the path, not the id of the card, which is why the mark
  // has to be worked out from the path.
  EXPECT_FALSE(bag(id).contains("clipartId"));

  onNextDialog("clipart-gallery-dialog", [](QDialog& gallery) {
    QTest::mouseClick(gallery.findChild<QToolButton*>("clipart-close-button"), Qt::LeftButton);
  });
  // The choice above changed the object, so without this reset the check below could not tell
  // whether closing the gallery wrote something.
  state.isDirty = false;
  click("picture");
  EXPECT_FALSE(state.isDirty) << "closing the gallery writes nothing";
  EXPECT_EQ(bag(id)["customImageLabel"], "Bulb - Off");
}

// ---- Saved files -------------------------------------------------------------------------------------

// A project whose graph, clock and picture were only shown is saved byte for byte as it was; a graph
// with series survives a save and a reopen unchanged.
TEST(GraphClockPictureFormsSaved, OnlyShowingChangesNothingAndAGraphSurvivesAReopen) {
  orbisane::testing::TempHome home;
  const auto file = home.path() / "villa.json";
  Json project = recorderProjectMap();
  // Every odd value here is one that a form might be tempted to tidy: a view outside the list, a
  // channel that is gone, an unknown key, a plain string among the series and a label stored as
  // empty.
  const Json graph = {{"id", "graph-1"},
                      {"pageId", "page-1"},
                      {"type", "graph"},
                      {"label", "Heating"},
                      {"x", 20},
                      {"y", 20},
                      {"objectWidth", 640},
                      {"objectHeight", 360},
                      {"scale", 1.0},
                      {"graphDefaultView", "year"},
                      {"graphSeries",
                       {Json{{"id", "s1"}, {"channelId", "ch-gone"}, {"color", "#abc"}, {"dash", 2}}, "oops",
                        Json{{"id", "s2"}, {"channelId", ""}, {"color", "#ff0000"}, {"label", ""}}}}};
  // The empty colour, the unlisted display option and the text in place of a number all make the
  // form show something other than what is stored.
  const Json clock = {{"id", "clock-1"},
                      {"pageId", "page-1"},
                      {"type", "clock"},
                      {"label", "Clock"},
                      {"x", 700},
                      {"y", 20},
                      {"objectWidth", 240},
                      {"objectHeight", 240},
                      {"scale", 1.0},
                      {"clockDialColor", ""},
                      {"imageDisplay", "Sideways"},
                      {"clockSecondHandThickness", "thick"}};
  // The rotation field shows only 45 for this value, so writing back the shown text would lose the
  // fraction.
  const Json picture = {{"id", "picture-1"},
                        {"pageId", "page-1"},
                        {"type", "picture"},
                        {"label", ""},
                        {"x", 20},
                        {"y", 500},
                        {"objectWidth", 160},
                        {"objectHeight", 120},
                        {"scale", 1.0},
                        {"imageFitting", "Fill"},
                        {"rotation", 45.9}};
  project["objects"].push_back(graph);
  project["objects"].push_back(clock);
  project["objects"].push_back(picture);
  document::EditorShellPageState saving{true};
  saving.openProjectMap(project, file);
  // The reference is what this same state writes, so a later difference comes from a change of
  // content and not from another layout of the file.
  saving.saveNow();
  const std::string before = orbisane::testing::readBytes(file);
  // Two empty reads would compare as equal and let the test pass without a file.
  ASSERT_FALSE(before.empty());
  {
    // The pane is destroyed at the end of this block, before the checks, so a write made while a
    // form closes would be noticed as well.
    views::inspector::PropertiesPane pane{saving, {}};
    for (const char* id : {"graph-1", "clock-1", "picture-1"}) {
      pane.showSelection({QString("function:") + id, std::nullopt, std::nullopt});
      // Several rounds let events run that were queued by the events of the round before, so the
      // form has had time to write if it were going to.
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      ASSERT_NE(pane.currentForm(), nullptr) << id;
    }
  }
  EXPECT_FALSE(saving.isDirty);
  // The flag above tells that no edit is pending; the bytes tell that nothing was written and
  // saved in between.
  EXPECT_EQ(orbisane::testing::readBytes(file), before);

  document::EditorShellPageState reopened{false};
  reopened.openProjectMap(ProjectFileService::load(file), file);
  const auto found = std::find_if(reopened.objects.begin(), reopened.objects.end(),
                                  [](const SmartObjectPtr& o) { return o->id == "graph-1"; });
  // The iterator is dereferenced below, so a graph lost on the way has to stop the test here.
  ASSERT_NE(found, reopened.objects.end());
  EXPECT_EQ((*found)->toJson(), graph);
  // Stricter than the equality above, which takes 2 and 2.0 as the same number; the dumped text
  // tells them apart.
  EXPECT_EQ((*found)->toJson()["graphSeries"].dump(), graph["graphSeries"].dump()) << "byte for byte";
}

}  // namespace graph_clock_picture_forms_test
