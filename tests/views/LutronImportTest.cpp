// Importing the Lutron project XML in the devices dialog: a fixture file through the chooser into the
// device list, a second import that ticks nothing, the processor played by the fake gateway, every
// failure shown on the message line with the device list left as it was, and imports that end after
// the dialog closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "models/LutronSettings.h"
#include "services/LutronProjectSource.h"
#include "support/FakeGateway.h"
#include "support/SettleEvents.h"
#include "support/TempHome.h"
#include "support/TestProgramFolder.h"
#include "support/WaitUntil.h"
#include "views/RowGeometryCounter.h"
#include "views/WidgetLookup.h"
#include "views/lutron/LutronDialog.h"
#include "views/lutron/LutronImportChooser.h"
#include "views/lutron/LutronProjectFileDialog.h"

namespace lutron_import_test {

using namespace orbisane;
using namespace std::chrono_literals;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;
using orbisane::views::lutron::LutronDialog;
using orbisane::views::lutron::LutronDialogRequest;
using orbisane::views::lutron::LutronImportChooser;
using orbisane::views::lutron::LutronProjectFileDialog;
using orbisane::views::lutron::LutronSources;
namespace fs = std::filesystem;

namespace {

fs::path fixture() { return orbisane::testing::testProgramFolder() / "fixtures" / "lutron-project.xml"; }

// Written out with all the fields the model gives back, so it can be compared whole with what
// devices() returns. Its integration ID 12 is also that of "Kitchen / Downlights" in the fixture
// file, under another name and key.
Json output12() {
  return Json{{"id", "lutron-1"},        {"name", "Kitchen lights"}, {"key", "kitchen_lights"},
              {"kind", "output"},        {"integrationId", 12},      {"enabled", true},
              {"buttons", Json::array()}};
}

// What the test does with the chooser once it opens: looks at it, then presses a button of it.
struct ChooserVisit {
  std::function<void(LutronImportChooser&)> look;
  const char* press = "lutron-import-add";
  bool seen = false;

  // Waits for the chooser to open (it runs modally inside the dialog's import).
  void expect() {
    // The timer fires inside the chooser's own event loop, which is how the test can act while the
    // modal chooser blocks the code that opened it.
    QTimer::singleShot(10, [this] {
      auto* chooser = qobject_cast<LutronImportChooser*>(QApplication::activeModalWidget());
      // Not open yet, so look again in 10 ms; this goes on until a chooser appears.
      if (chooser == nullptr) return expect();
      seen = true;
      // The look comes before the press, since the press normally closes the chooser.
      if (look) look(*chooser);
      QTest::mouseClick(childNamed<QWidget>(*chooser, press), Qt::LeftButton);
      // Without this a chooser whose button is disabled would stay open and the import would never
      // return.
      if (chooser->isVisible()) chooser->reject();  // a disabled button did nothing
    });
  }
};

class LutronImportTest : public ::testing::Test {
 public:
  // The file chooser is one function shared by the whole program, so the real one is put back for
  // the tests that follow.
  void TearDown() override { LutronProjectFileDialog::chooser() = realChooser; }

  // Can be called again within a test: the records are emptied and a new dialog replaces the old
  // one. The sources are the real ones, so a file goes through the replaceable chooser and a
  // processor is read over HTTP within the given limits.
  void open(Json settings, LutronFetchLimits limits = {}) {
    handed.clear();
    LutronSources sources{[](QWidget* parent) { return views::lutron::pickLutronProjectXml(parent); },
                          [limits](const QString& host) { return fetchLutronProjectXml(host, limits); }};
    dialog = std::make_unique<LutronDialog>(
        LutronDialogRequest{LutronSettings::fromJson(settings), nullptr,
                            [this](const LutronSettings& next) { handed.push_back(next); }},
        std::move(sources));
    dialog->show();
  }

  // No value plays a user who cancels the file dialog.
  void chooseFile(std::optional<fs::path> file) {
    LutronProjectFileDialog::chooser() = [file](QWidget*) { return file; };
  }

  // Presses an import button and waits until the message line says something.
  QString importBy(const char* button) {
    QTest::mouseClick(childNamed<QWidget>(*dialog, button), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->message().isEmpty(); }, 30000));
    return dialog->message();
  }

  Json devices() const { return dialog->settings().toJson()["devices"]; }

  orbisane::testing::TempHome home;
  std::unique_ptr<LutronDialog> dialog;
  std::vector<LutronSettings> handed;
  // Copied when the fixture is built, before a test can replace the chooser.
  const views::lutron::LutronFileChooser realChooser = LutronProjectFileDialog::chooser();
};

}  // namespace

// The file holds 14 items, of which 10 would be ticked in an empty project. One of these is
// already there by its integration ID 12, which leaves 9 ticked and makes a list of 1 + 9 = 10
// devices.
TEST_F(LutronImportTest, AFileImportThroughTheChooserFillsTheDeviceList) {
  open(Json{{"devices", Json::array({output12()})}});
  chooseFile(fixture());
  ChooserVisit visit;
  visit.look = [](LutronImportChooser& chooser) {
    EXPECT_EQ(chooser.windowTitle(), "Found 14 in the project XML");
    EXPECT_EQ(childNamed<QLabel>(chooser, "lutron-import-title")->text(), "Found 14 in the project XML");
    EXPECT_NE(chooser.findChild<QWidget*>("lutron-import-list"), nullptr);
    EXPECT_EQ(childNamed<QPushButton>(chooser, "lutron-import-add")->text(), "Add ticked (9)");
    EXPECT_EQ(childNamed<QLabel>(chooser, "lutron-import-item-3-name")->text(), "Kitchen / Downlights");
    // Names from the file are plain text, never markup.
    EXPECT_EQ(childNamed<QLabel>(chooser, "lutron-import-item-5-name")->textFormat(), Qt::PlainText);
    EXPECT_EQ(
        childNamed<QLabel>(chooser, "lutron-import-item-3-detail")->text(),
        QString::fromUtf8("Light or switched output \u00B7 Integration ID 12 \u00B7 already in the project"));
    EXPECT_EQ(childNamed<QLabel>(chooser, "lutron-import-item-7-detail")->text(),
              QString::fromUtf8("Keypad \u00B7 Integration ID 20 \u00B7 2 buttons"));
    EXPECT_FALSE(childNamed<QCheckBox>(chooser, "lutron-import-item-0-tick")->isChecked());  // an area
    EXPECT_FALSE(childNamed<QCheckBox>(chooser, "lutron-import-item-3-tick")->isChecked());  // present
    EXPECT_TRUE(childNamed<QCheckBox>(chooser, "lutron-import-item-11-tick")->isChecked());  // other family
  };
  // Set up before the import, which opens the chooser and then waits for it.
  visit.expect();
  EXPECT_EQ(importBy("lutron-import"), "9 added.");
  EXPECT_TRUE(visit.seen);
  // The nine devices arrive in one record and not one by one.
  ASSERT_EQ(handed.size(), 1u);
  const Json added = devices();
  ASSERT_EQ(added.size(), 10u);
  // The device that was there keeps its name and key, although the file calls the same integration
  // ID something else.
  EXPECT_EQ(added[0], output12());
  // The ids go on from lutron-1, up to lutron-10 for the last one. In the key, the slash, the
  // ampersand and the spaces around them shrink to single underscores.
  EXPECT_EQ(added[1], (Json{{"id", "lutron-2"},
                            {"name", "Kitchen / Island & Bar"},
                            {"key", "kitchen_island_bar"},
                            {"kind", "output"},
                            {"integrationId", 13},
                            {"enabled", true},
                            {"buttons", Json::array()}}));
  EXPECT_EQ(added[4]["kind"], "keypad");
  EXPECT_EQ(added[4]["buttons"],
            Json::parse(R"([{"component":1,"name":"On"},{"component":2,"name":"Scene 2"}])"));
  EXPECT_EQ(added[9]["id"], "lutron-10");
  EXPECT_EQ(added[9]["name"], "Light or switched output 60");
  EXPECT_EQ(handed.back().toJson(), dialog->settings().toJson());
  // The new cards are looked for once the event loop has run.
  QCoreApplication::processEvents();
  EXPECT_NE(dialog->findChild<QWidget*>("lutron-device-lutron-10"), nullptr);
}

TEST_F(LutronImportTest, ASecondImportTicksNothing) {
  open(Json::object());
  chooseFile(fixture());
  ChooserVisit first;
  first.expect();
  EXPECT_EQ(importBy("lutron-import"), "10 added.");
  // Kept to show that the second import leaves the list exactly as the first one made it.
  const Json afterFirst = devices();
  ChooserVisit second;
  second.look = [](LutronImportChooser& chooser) {
    auto* add = childNamed<QPushButton>(chooser, "lutron-import-add");
    EXPECT_EQ(add->text(), "Add ticked (0)");
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(chooser.ticked().empty());
    // Ticking and unticking by hand must change the count and enable or disable the button at
    // once. The chooser ends with nothing ticked again.
    childNamed<QCheckBox>(chooser, "lutron-import-item-0-tick")->click();  // areas can be ticked by hand
    EXPECT_EQ(add->text(), "Add ticked (1)");
    EXPECT_TRUE(add->isEnabled());
    childNamed<QCheckBox>(chooser, "lutron-import-item-0-tick")->click();
  };
  second.expect();
  // Pressed directly, because the message of the first import still stands and importBy() would
  // return without waiting. The visit finds the add button disabled and rejects the chooser.
  QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return second.seen; }, 30000));
  orbisane::testing::settleEvents();
  EXPECT_EQ(devices(), afterFirst);
  EXPECT_EQ(handed.size(), 1u);
  EXPECT_EQ(dialog->message(), "10 added.");  // the line stays until the next import sets another
}

// A tick set by hand wins over the check for devices already present. The result is two devices
// with integration ID 12, the second with the key made from the name in the file.
TEST_F(LutronImportTest, TickedItemsAlreadyInTheProjectAreAddedAgain) {
  open(Json{{"devices", Json::array({output12()})}});
  chooseFile(fixture());
  ChooserVisit visit;
  visit.look = [](LutronImportChooser& chooser) {
    // Item 3 is the one already in the project. It starts unticked while others start ticked, so
    // both directions are set.
    for (int i = 0; i < 14; ++i) {
      auto* tick = childNamed<QCheckBox>(chooser, QString("lutron-import-item-%1-tick").arg(i));
      if (i != 3)
        tick->setChecked(false);
      else
        tick->setChecked(true);
    }
  };
  visit.expect();
  EXPECT_EQ(importBy("lutron-import"), "1 added.");
  ASSERT_EQ(devices().size(), 2u);
  EXPECT_EQ(devices()[1]["integrationId"], 12);
  EXPECT_EQ(devices()[1]["key"], "kitchen_downlights");
}

TEST_F(LutronImportTest, FromTheProcessor) {
  FakeGateway processor;
  FakeGateway::Reply reply;
  // Read as raw bytes, so the fake processor serves exactly what the file holds.
  std::ifstream in(fixture(), std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The body goes out in pieces of 700 bytes with a pause between them, the last one shorter, so
  // the reader has to put the answer together from several arrivals. A body of 1600 bytes would
  // come as 700, 700 and 200.
  for (std::size_t at = 0; at < xml.size(); at += 700) reply.chunks.push_back(xml.substr(at, 700));
  reply.chunkGap = 5ms;
  processor.on("GET", "/DbXmlInfo.xml", reply);
  open(Json{{"host", processor.address().toStdString()}, {"password", "s3cret"}});
  ChooserVisit visit;
  visit.expect();
  EXPECT_EQ(importBy("lutron-import-processor"), "10 added.");
  EXPECT_EQ(devices().size(), 10u);
  // One read of the processor takes a single request.
  EXPECT_EQ(processor.requests().size(), 1u);
}

// prepare sets up the file or the processor before the dialog opens. The message "(no answer)" is
// a marker, which the test replaces with the full text holding the processor's address.
struct FailureCase {
  const char* why;
  const char* button;
  std::function<void(LutronImportTest&, FakeGateway&)> prepare;
  std::string message;
};

TEST_F(LutronImportTest, EveryFailedImportLeavesTheDevicesAndSaysWhy) {
  // Writes the bytes unchanged to a file in the temporary home and has the chooser return it. The
  // stream is a temporary, so the file is closed before anything reads it.
  const auto file = [](std::string bytes) {
    return [bytes](LutronImportTest& t, FakeGateway&) {
      const fs::path path = t.home.path() / "project.xml";
      std::ofstream(path, std::ios::binary) << bytes;
      t.chooseFile(path);
    };
  };
  const auto serve = [](FakeGateway::Reply reply) {
    return
        [reply](LutronImportTest&, FakeGateway& processor) { processor.on("GET", "/DbXmlInfo.xml", reply); };
  };
  // A held reply is never released in this test, so the read has to end through its time limit.
  FakeGateway::Reply stalled{200, "<Project/>"};
  stalled.held = true;
  // 3000 bytes against the limit of 2000 set below.
  FakeGateway::Reply large{200, std::string(3000, 'x')};
  const std::string fromProcessor = "Could not read the project from the processor: ";
  // The texts that are not UTF-8 differ: a lone byte FC, and C3, which starts a two-byte
  // character, followed by 28, which cannot continue one. For the 404 nothing is prepared, as the
  // fake processor has no reply registered for the path.
  const std::vector<FailureCase> cases = {
      {"file not UTF-8", "lutron-import", file("<Area Name=\"K\xFC\" IntegrationID=\"1\"/>"),
       "Could not read the file: The file is not valid UTF-8 text."},
      {"file without devices", "lutron-import", file("<Project><Area Name=\"K\"/></Project>"),
       "No devices were found in this file. Check that it is the project XML of the Lutron software, or add "
       "the devices by hand."},
      {"file gone", "lutron-import",
       [](LutronImportTest& t, FakeGateway&) { t.chooseFile(t.home.path() / "gone.xml"); },
       "Could not read the file: It is not a file that can be read."},
      {"processor 404", "lutron-import-processor", [](LutronImportTest&, FakeGateway&) {},
       fromProcessor +
           "The processor answered 404. Use the project XML file of the Lutron software instead."},
      {"processor stalls", "lutron-import-processor", serve(stalled), "(no answer)"},
      {"processor oversize", "lutron-import-processor", serve(large),
       fromProcessor +
           "The project XML from the processor is larger than 2000 bytes, more than the tool reads."},
      {"processor not UTF-8", "lutron-import-processor", serve({200, "<a>\xC3\x28</a>"}),
       fromProcessor + "The project XML from the processor is not valid UTF-8 text."},
      {"processor without devices", "lutron-import-processor", serve({200, "<html>Not here</html>"}),
       "No devices were found in this file. Check that it is the project XML of the Lutron software, or add "
       "the devices by hand."},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway processor;
    // Small limits keep the test quick: 300 ms for the stalled answer and 2000 bytes for the
    // oversized one.
    LutronFetchLimits limits;
    limits.headMs = 300;
    limits.maxBodyBytes = 2000;
    // Done before the dialog opens, so the file or the reply is in place when the button is
    // pressed.
    c.prepare(*this, processor);
    open(Json{{"host", processor.address().toStdString()}, {"devices", Json::array({output12()})}}, limits);
    // The address is known only now that this case's processor is running, so the text for no
    // answer is put together here.
    const std::string expected =
        c.message == "(no answer)"
            ? fromProcessor + "The processor at " + processor.address().toStdString() +
                  " did not answer. It must be reachable from this computer; otherwise use the project XML "
                  "file of the Lutron software."
            : c.message;
    EXPECT_EQ(importBy(c.button).toStdString(), expected);
    EXPECT_TRUE(childNamed<QLabel>(*dialog, "lutron-message")->isVisible());
    // Neither a record handed back nor a changed list, so the owner has nothing to save after a
    // failed import.
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(devices(), Json::array({output12()}));
  }
}

// Both ways of backing out leave the message line empty, so importBy() cannot be used here and the
// buttons are pressed directly.
TEST_F(LutronImportTest, NothingChosenAndACancelledChooserChangeNothing) {
  open(Json::object());
  chooseFile(std::nullopt);
  QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import"), Qt::LeftButton);
  orbisane::testing::settleEvents();
  EXPECT_TRUE(dialog->message().isEmpty());
  chooseFile(fixture());
  ChooserVisit visit;
  visit.press = "lutron-import-cancel";
  visit.expect();
  QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import"), Qt::LeftButton);
  // Waits until the visit has met the chooser, then lets the import finish before the checks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return visit.seen; }, 30000));
  orbisane::testing::settleEvents();
  EXPECT_TRUE(dialog->message().isEmpty());
  EXPECT_TRUE(handed.empty());
}

TEST_F(LutronImportTest, AReadThatEndsAfterTheDialogClosedIsDropped) {
  FakeGateway processor;
  FakeGateway::Reply held{200, "<Output IntegrationID=\"5\"/>"};
  held.held = true;
  processor.on("GET", "/DbXmlInfo.xml", held);
  open(Json{{"host", processor.address().toStdString()}});
  QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import-processor"), Qt::LeftButton);
  // The request must have arrived before the dialog closes; otherwise no read would be under way
  // to be dropped.
  EXPECT_TRUE(QTest::qWaitFor([&] { return processor.requests().size() == 1; }, 5000));
  dialog->reject();
  processor.release();
  // Either end will do: the reply was sent, or the dialog's side closed the connection first.
  // After that nothing more can arrive from the processor.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return processor.requests()[0].answered || processor.requests()[0].closedByClient; }, 30'000));
  orbisane::testing::settleEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no chooser
  EXPECT_TRUE(dialog->message().isEmpty());
  EXPECT_TRUE(handed.empty());
}

struct SecondPressCase {
  const char* why;
  const char* secondButton;
  int status;  // of the processor's held reply to the first press
};

// A press of either import button while the processor is still being read does nothing: one request,
// one chooser, every device added once; once the read has ended, the next press reads again.
TEST_F(LutronImportTest, APressWhileAnImportRunsIsIgnored) {
  std::ifstream in(fixture(), std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<SecondPressCase> cases = {
      {"processor twice", "lutron-import-processor", 200},
      {"then the file", "lutron-import", 200},
      {"processor twice, the first read fails", "lutron-import-processor", 404},
  };
  for (const SecondPressCase& c : cases) {
    SCOPED_TRACE(c.why);
    FakeGateway processor;
    // The failing case gets an empty body, as its status alone decides it.
    FakeGateway::Reply held{c.status, c.status == 200 ? xml : std::string()};
    held.held = true;
    processor.on("GET", "/DbXmlInfo.xml", held);
    // The file is ready also while the processor is being read, so a second press that got through
    // would open a chooser and be counted.
    chooseFile(fixture());
    open(Json{{"host", processor.address().toStdString()}});
    int choosers = 0;  // every chooser that opens is answered with its add button
    // A repeating timer and not a ChooserVisit, because the number of choosers is what is checked,
    // and an unexpected one must be closed too or the test would hang.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&choosers] {
      auto* chooser = qobject_cast<LutronImportChooser*>(QApplication::activeModalWidget());
      // Skips a chooser that is already closing, which would be counted twice.
      if (chooser == nullptr || !chooser->isVisible()) return;
      ++choosers;
      QTest::mouseClick(childNamed<QWidget>(*chooser, "lutron-import-add"), Qt::LeftButton);
      // This happens in the second round, where the devices are already in the project and the add
      // button is disabled.
      if (chooser->isVisible()) chooser->reject();  // nothing ticked
    });
    answer.start(10);

    QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import-processor"), Qt::LeftButton);
    // The second press has to fall into the running read, so the test waits until the held request
    // has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return processor.requests().size() == 1; }, 5000));
    QTest::mouseClick(childNamed<QWidget>(*dialog, c.secondButton), Qt::LeftButton);
    orbisane::testing::settleEvents();
    processor.release();
    // A request the client closed counts as finished, since no answer will follow it.
    const auto allAnswered = [&] {
      for (const FakeGateway::Request& r : processor.requests())
        if (!r.answered && !r.closedByClient) return false;
      return true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return allAnswered() && !dialog->message().isEmpty(); }, 30000));
    orbisane::testing::settleEvents();
    // One request whichever button was pressed second. With status 200 there is one chooser, one
    // record and 10 devices; with 404 there are none of these.
    EXPECT_EQ(processor.requests().size(), 1u);
    EXPECT_EQ(choosers, c.status == 200 ? 1 : 0);
    EXPECT_EQ(devices().size(), c.status == 200 ? 10u : 0u);
    EXPECT_EQ(handed.size(), c.status == 200 ? 1u : 0u);

    // Shows that the block is lifted after a failed read as well as after a successful one.
    QTest::mouseClick(childNamed<QWidget>(*dialog, "lutron-import-processor"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // The message line still holds the text of the first import, so the end is told by the
          // counts: two requests, and two choosers or, with 404, none.
          return processor.requests().size() == 2 && allAnswered() && choosers == (c.status == 200 ? 2 : 0);
        },
        30000));
    orbisane::testing::settleEvents();
    answer.stop();
  }
}

// A large project file: the rows that come in as the list is scrolled to its end are laid out
// together, not the whole list again for every row shown, which grew with the square of the rows.
TEST(LutronImportChooser, RowsAddedOnScrollingAreLaidOutTogether) {
  std::vector<LutronImportItem> items;
  // Integration IDs 100 to 499, so no two rows share one.
  for (int i = 0; i < 400; ++i) items.push_back({"output", 100 + i, "Output " + std::to_string(i), {}});
  LutronImportChooser chooser(items, LutronSettings{});
  chooser.show();
  // Rows get their real places only in a window that is shown, so the counting would mean little
  // before this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  auto* scroll = childNamed<QScrollArea>(chooser, "lutron-import-list");
  // Waits for the first layout to finish, so that its moves are not counted with those of the
  // scrolling.
  ORBISANE_WAIT_UNTIL(scroll->widget()->height() >= scroll->widget()->sizeHint().height());
  ASSERT_EQ(chooser.findChild<QWidget*>("lutron-import-item-200"), nullptr);  // 200 rows at first
  // The end of the pattern matters: it leaves out a row's own parts, such as
  // "lutron-import-item-3-tick".
  const QRegularExpression row("^lutron-import-item-\\d+$");
  orbisane::testing::RowGeometryCounter counter(
      [&row](QObject* watched) { return row.match(watched->objectName()).hasMatch(); });
  // Moving the bar to its end is what brings in rows 200 to 399.
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QWidget* last = childNamed<QWidget>(chooser, "lutron-import-item-399");
  ASSERT_NE(last, nullptr);
  ORBISANE_WAIT_UNTIL(last->isVisible());
  QCoreApplication::processEvents();
  // The limit is 3200. Laying out the whole list again for each of the 200 rows added would come
  // to 201 + 202 + ... + 400 = 60,100 placements, far above it.
  EXPECT_LE(counter.count, 8 * 400);  // each row is placed a few times at most
}

TEST(LutronProjectFileDialog, AsksForOneXmlFileUnderItsTitle) {
  EXPECT_EQ(LutronProjectFileDialog::kDialogTitle, "Import the Lutron project XML");
  // Checks just the pattern in parentheses, which is the part Qt filters by; the words before it
  // are free to change.
  EXPECT_TRUE(LutronProjectFileDialog::kNameFilter.endsWith("(*.xml)"));
}

}  // namespace lutron_import_test
