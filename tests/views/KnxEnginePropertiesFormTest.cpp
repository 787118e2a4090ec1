// The KNX engine form: its fields writing into the engine record and the gateway, the ETS import as the
// user runs it (realistic exports, the messages, the count line), clearing with its question, and the
// form in the editor window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/EditorShellPage.h"
#include "document/EditorShellPageState.h"
#include "models/KnxGroupNames.h"
#include "services/KnxGroupAddressImportService.h"
#include "services/ProjectFileService.h"
#include "support/DueActions.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WaitUntil.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PropertyFormFrame.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneForms.h"
#include "views/inspector/RightPanel.h"
#include "views/inspector/ServerTree.h"
#include "views/inspector/TreePane.h"
#include "views/inspector/TreeRowList.h"
#include "views/knx/KnxEnginePropertiesForm.h"

namespace knx_engine_properties_form_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::testing::writeBytes;
using orbisane::views::knx::KnxGroupAddressesPart;
namespace fs = std::filesystem;

namespace {

// Follows the number of addresses in the count line, as in "3 group addresses imported."
constexpr const char* kCountLineEnd =
    " group addresses imported. They are available from KNX address fields across the project.";

// The smallest project the tests need. The engine starts disabled so that a click on its switch is
// a change, and the physical address lies in the gateway block, apart from the engine's own
// settings.
Json projectMap() {
  return Json{{"name", "Villa"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"gateway", Json{{"knxAddress", "15.15.250"}}},
              // A client count beyond the form's limits, as an older file may hold it.
              {"knxEngine", Json{{"enabled", false}, {"label", "KNX"}, {"knxNetIpClientCount", 50}}}};
}

// Leaving the description out gives std::nullopt, not an empty string. The expected records rely
// on this: an empty description cell in an export counts as no description.
KnxGroupAddress record(std::string address, std::string name, std::string dpt,
                       std::optional<std::string> description = std::nullopt) {
  return {std::move(address), std::move(name), std::move(dpt), std::move(description)};
}

// Looks every 10 ms for a modal dialog and starts itself again while there is none. Running from a
// timer lets it act inside the event loop of a question that holds up the test's own code.
void answerWhenUp(int due, const QString& button, QString* seen) {
  QTimer::singleShot(10, [due, button, seen] {
    if (!orbisane::testing::isDue(due)) return;  // its test has ended
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      answerWhenUp(due, button, seen);
      return;
    }
    orbisane::testing::markRan(due);
    // Read before the click, since the dialog may be gone once its button has been pressed.
    if (seen != nullptr) *seen = modal->objectName();
    modal->findChild<QPushButton*>(button)->click();
  });
}

// Answers the next question dialog with the named button once it is up; the test fails when it ends
// before a question was up (support/DueActions.h).
void answerNextQuestion(const QString& button, QString* seen = nullptr) {
  // Has to be called before the click that opens the question, because the test goes on only after
  // the question has been answered.
  answerWhenUp(orbisane::testing::dueAction("the answer " + button.toStdString()), button, seen);
}

// Lets zero-time timers run: what a form does "right after it is drawn".
void settle() {
  // Several rounds, since what runs in one round can post more work for the next.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The form on an open project with autosave on, wired to the editing state as the properties pane
// wires it, with a file chooser that hands the test's path.
class KnxEngineFormTest : public ::testing::Test {
 protected:
  void SetUp() override { open(); }

  // Also called by tests in the middle, to start each case from a freshly written project. The old
  // form goes first: onChanged refreshes only while there is a form, so opening the project does
  // not touch the one that is being replaced.
  void open() {
    form.reset();
    messages.clear();
    helps.clear();
    chosen.reset();
    file = ProjectFileService::save(projectMap(), "Villa");
    state.openProjectMap(ProjectFileService::load(file), file);
    // Ten minutes, longer than a test lasts. An edit that waits for autosave therefore stays out
    // of the file until a test calls autosaveNow, and whatever is in the file before that was
    // saved at once.
    state.autosaveDelayMs = 600'000;  // only the saves at once reach the file during a test
    state.isDirty = false;
    // Joins text and display time, so one comparison covers both: "Imported 3 KNX group addresses.
    // / 2000".
    state.onMessage = [this](const std::string& text, int ms) {
      messages.push_back(text + " / " + std::to_string(ms));
    };
    state.onChanged = [this] {
      if (form) made.refresh(site());
    };
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm("KnxEnginePropertiesForm");
    ASSERT_NE(make, nullptr);
    made = (*make)(site());
    // form owns the widget, while made stays in use for refreshing it. This is why onChanged
    // checks form before it calls refresh.
    form.reset(made.widget);
    // Reads chosen when the button is pressed, so a test can set or clear the path after the form
    // is open.
    form->findChild<KnxGroupAddressesPart*>()->setFileChooser([this](QWidget*) { return chosen; });
    form->resize(520, 900);
    form->show();
    settle();
    fileBefore = readBytes(file);
  }

  // Where the properties pane shows the form of the KNX engine node.
  forms::PropertyFormSite site() {
    // Built anew for each refresh, so the form gets the gateway settings as they are at that
    // moment. The key "knx-engine:knx" is also the key of the row in the server tree.
    return views::inspector::paneFormSite(
        state, [this](const auto& help) { helps.push_back(help); }, "knx-engine:knx", nullptr, nullptr,
        state.liveGatewaySettings());
  }

  // Chooses the file with these bytes in the import dialog and presses "Import GA CSV".
  void importBytes(const std::string& name, const std::string& bytes) {
    chosen = home.path() / "exports" / name;
    writeBytes(*chosen, bytes);
    pressImport();
  }

  // Presses "Import GA CSV" and waits until the file, read off the window's thread, is taken.
  void pressImport() {
    QTest::mouseClick(button("knx-properties-import-ga"), Qt::LeftButton);
    // The button is disabled while a file is read and enabled again once the result is taken, so
    // its state marks the end of the import. qWaitFor keeps the event loop running, without which
    // the result could not reach the window's thread.
    EXPECT_TRUE(QTest::qWaitFor([this] { return button("knx-properties-import-ga")->isEnabled(); }, 30'000));
  }

  QPushButton* button(const char* name) { return childNamed<QPushButton>(*form, name); }
  QLabel* label(const char* name) { return childNamed<QLabel>(*form, name); }
  // Gives an empty text when the label is hidden, so a single comparison checks both its
  // visibility and its words.
  QString countLine() {
    return label("knx-properties-ga-count")->isVisible() ? label("knx-properties-ga-count")->text()
                                                         : QString();
  }
  Json saved() { return ProjectFileService::load(file); }
  // Rows are found by the key of their field, such as "knxNetIpClientCount", not by the name of
  // the control in them.
  QWidget* row(const char* fieldKey) {
    return qobject_cast<forms::PropertyFormFrame*>(form.get())->form()->rowWidget(fieldKey);
  }

  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  fs::path file;
  std::string fileBefore;
  std::optional<fs::path> chosen;
  std::vector<std::string> messages;
  std::vector<forms::ReportedHelp> helps;
  forms::PropertyForm made;
  // Declared last and so destroyed first, while the state and the lists its callbacks use still
  // exist.
  std::unique_ptr<QWidget> form;
};

// ---- The import ----------------------------------------------------------------------------------

struct ExportCase {
  const char* why;
  const char* fileName;
  // The raw bytes of the file, since the encoding is part of the case. Literals are split after an
  // escape such as \xFC before "che", because C++ would otherwise read the c as a further hex
  // digit.
  std::string bytes;
  std::vector<KnxGroupAddress> addresses;
  // Main groups are keyed by one number and middle groups by two, as in "1" for Lighting and "1/1"
  // for Ground floor.
  KnxGroupNameMap groupNames;
};

// Built at the first call and shared by the tests. Some tests pick entries by position, [0] with
// three addresses and [2] with two, so a new case belongs at the end.
const std::vector<ExportCase>& etsExports() {
  // Rows such as 1/-/- and 1/1/- give group names and no addresses. Types are rewritten, DPST-1-1
  // to 1.001, DPST-9-1 to 9.001 and DPT-14 to 14, and become "Unknown" where there is no type
  // column. Addresses are ordered by number: the first export lists 1/1/10 before 1/1/2, and the
  // result has them the other way round. In the Windows-1252 case the byte 80 must arrive as the
  // euro sign in UTF-8.
  static const std::vector<ExportCase> cases = {
      {"ETS comma export in UTF-8 with a byte-order mark, CRLF and quoted cells",
       "Villa.csv",
       "\xEF\xBB\xBF\"Group name\",\"Address\",\"Central\",\"Unfiltered\",\"Description\",\"DatapointType\","
       "\"Security\"\r\n"
       "\"Lighting\",\"1/-/-\",\"\",\"\",\"\",\"\",\"Auto\"\r\n"
       "\"Ground floor\",\"1/1/-\",\"\",\"\",\"\",\"\",\"Auto\"\r\n"
       "\"Kitchen ceiling\",\"1/1/1\",\"\",\"\",\"Main \"\"pendant\"\", dimmable\",\"DPST-1-1\",\"Auto\"\r\n"
       "\"K\xC3\xBC"
       "che Temperatur\",\"1/1/10\",\"\",\"\",\"\",\"DPST-9-1\",\"Auto\"\r\n"
       "\"Kitchen ceiling status\",\"1/1/2\",\"\",\"\",\"\",\"DPST-1-11\",\"Auto\"\r\n",
       {record("1/1/1", "Kitchen ceiling", "1.001", "Main \"pendant\", dimmable"),
        record("1/1/2", "Kitchen ceiling status", "1.011"),
        record("1/1/10",
               "K\xC3\xBC"
               "che Temperatur",
               "9.001")},
       {{"1", "Lighting"}, {"1/1", "Ground floor"}}},
      {"ETS semicolon export in Windows-1252 with CRLF and a semicolon inside quotes",
       "Haus.csv",
       "\"Group "
       "name\";\"Address\";\"Central\";\"Unfiltered\";\"Description\";\"DatapointType\";\"Security\"\r\n"
       "\"Beleuchtung\";\"0/-/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n"
       "\"Erdgescho\xDF\";\"0/0/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n"
       "\"K\xFC"
       "che Decke\";\"0/0/1\";\"\";\"\";\"Schalten; ein/aus\";\"DPST-1-1\";\"Auto\"\r\n"
       "\"Z\xE4hler \x80\";\"0/0/2\";\"\";\"\";\"\x84Netz\x93\";\"DPT-14\";\"Auto\"\r\n",
       {record("0/0/1",
               "K\xC3\xBC"
               "che Decke",
               "1.001", "Schalten; ein/aus"),
        record("0/0/2", "Z\xC3\xA4hler \xE2\x82\xAC", "14", "\xE2\x80\x9ENetz\xE2\x80\x9C")},
       {{"0", "Beleuchtung"}, {"0/0", "Erdgescho\xC3\x9F"}}},
      {"ETS three-level export with tab separators and LF",
       "Shading.txt",
       "Main\tMiddle\tSub\tAddress\tCentral\tUnfiltered\tDescription\tDatapointType\tSecurity\n"
       "Shading\t\t\t2/-/-\t\t\t\t\tAuto\n"
       "\tFirst floor\t\t2/1/-\t\t\t\t\tAuto\n"
       "\t\tBlind up/down\t2/1/1\t\t\t\tDPST-1-8\tAuto\n"
       "\t\tBlind position\t2/1/2\t\t\tPercent\tDPST-5-1\tAuto\n",
       {record("2/1/1", "Blind up/down", "1.008"), record("2/1/2", "Blind position", "5.001", "Percent")},
       {{"2", "Shading"}, {"2/1", "First floor"}}},
      {"rows without a header, quoted, with a doubled quote",
       "gates.csv",
       "\"3/0/1\";\"Gate; open\"\r\n\"3/0/2\";\"Gate \"\"main\"\" status\"\r\n",
       {record("3/0/1", "Gate; open", "Unknown"), record("3/0/2", "Gate \"main\" status", "Unknown")},
       {}},
  };
  return cases;
}

TEST_F(KnxEngineFormTest, ImportsRealisticEtsExports) {
  for (const ExportCase& c : etsExports()) {
    SCOPED_TRACE(c.why);
    // Starts each export from a project without addresses, so nothing from the case before can
    // make up for something missing.
    open();
    importBytes(c.fileName, c.bytes);
    const std::string count = std::to_string(c.addresses.size());
    EXPECT_EQ(state.engines.knxGroupAddresses, c.addresses);
    // The group names are held outside the editing state, so they are checked on their own. The
    // last export has none, and names left over from the one before would show here.
    EXPECT_EQ(KnxGroupNames::names, c.groupNames);
    EXPECT_EQ(messages, std::vector<std::string>{"Imported " + count + " KNX group addresses. / 2000"});
    EXPECT_EQ(countLine(), QString::fromStdString(count) + kCountLineEnd);
    EXPECT_FALSE(label("knx-properties-ga-empty")->isVisible());
    EXPECT_TRUE(button("knx-properties-clear-ga")->isEnabled());
    // Saved at once, the names as UTF-8.
    const Json file = saved();
    // Stops the test on a wrong size, as the next line reads the first entry.
    ASSERT_EQ(file["knxGroupAddresses"].size(), c.addresses.size());
    EXPECT_EQ(file["knxGroupAddresses"][0]["name"], c.addresses[0].name());
    EXPECT_EQ(KnxGroupNames::fromJson(file["knxGroupNames"]), c.groupNames);
  }
}

// The second import shares no address with the first, so any merging would show in the list. A
// file with just a header is reported, and neither the two addresses nor the saved file change.
TEST_F(KnxEngineFormTest, AnImportReplacesTheListAndAFileWithoutAddressesKeepsIt) {
  importBytes("first.csv", etsExports()[0].bytes);
  importBytes("second.txt", etsExports()[2].bytes);
  EXPECT_EQ(state.engines.knxGroupAddresses, etsExports()[2].addresses);
  const std::string afterSecond = readBytes(file);
  messages.clear();
  importBytes("header-only.csv", "\"Group name\",\"Address\",\"DatapointType\"\r\n\r\n");
  EXPECT_EQ(messages, std::vector<std::string>{"No KNX group addresses found in this CSV file. / 2000"});
  EXPECT_EQ(state.engines.knxGroupAddresses, etsExports()[2].addresses);
  EXPECT_EQ(countLine(), QString("2") + kCountLineEnd);
  EXPECT_EQ(readBytes(file), afterSecond);
}

// Takes a path that does not exist and a folder whose name looks like an export. The message names
// the last part of the path, not the whole of it.
TEST_F(KnxEngineFormTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  const fs::path folder = home.path() / "exports.csv";
  fs::create_directories(folder);
  for (const fs::path& unreadable : {home.path() / "gone.csv", folder}) {
    messages.clear();
    chosen = unreadable;
    pressImport();
    EXPECT_EQ(messages,
              std::vector<std::string>{"Could not read " + unreadable.filename().string() + ". / 2000"});
  }
  EXPECT_TRUE(state.engines.knxGroupAddresses.empty());
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state.isDirty);
}

// What is not a regular file would block the read for ever or never end; a file beyond the size an
// export can have would take the memory. Each is refused like a file that cannot be read.
TEST_F(KnxEngineFormTest, FifosDevicesAndOversizedFilesAreRefused) {
  const fs::path fifo = home.path() / "fifo.csv";
  // A pipe nobody writes to: opening it for reading in the ordinary way would wait without end.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path linkToZero = home.path() / "zero.csv";
  fs::create_symlink("/dev/zero", linkToZero);
  const fs::path oversized = home.path() / "huge.csv";
  writeBytes(oversized, "1/1/1;Hall\n");
  // Grows the file to one byte beyond the limit without writing that much. Its first line is a
  // valid row, so the refusal can come only from the size.
  fs::resize_file(oversized, KnxGroupAddressImportService::kMaxFileBytes + 1);
  // The device is tried directly and through a link, so that a link with a harmless name is judged
  // by what it points to. The message still carries the link's own name, zero.csv.
  for (const fs::path& refused : {fifo, fs::path("/dev/zero"), linkToZero, oversized}) {
    SCOPED_TRACE(refused.string());
    messages.clear();
    chosen = refused;
    pressImport();
    EXPECT_EQ(messages,
              std::vector<std::string>{"Could not read " + refused.filename().string() + ". / 2000"});
  }
  EXPECT_TRUE(state.engines.knxGroupAddresses.empty());
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state.isDirty);
}

// A datapoint-type cell as long as a hostile export makes it neither crashes the import nor becomes a
// datapoint type; a line beyond the reader's limit is skipped.
TEST_F(KnxEngineFormTest, ImportsAnExportWithVeryLongDatapointTypeCells) {
  struct Case {
    std::size_t length;
    std::vector<KnxGroupAddress> addresses;
  };
  // The two lengths lie on either side of the reader's line limit. At 27,000 digits the line is
  // read and its type becomes "Unknown"; at 200,000 the whole line is dropped and 1/1/1 is
  // missing. In both cases the row after it is still imported.
  const Case cases[] = {
      {27'000, {record("1/1/1", "Hall", "Unknown"), record("1/1/2", "Stairs", "1.001")}},
      {200'000, {record("1/1/2", "Stairs", "1.001")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    importBytes("long-" + std::to_string(c.length) + ".csv", "Address;Name;DatapointType\n1/1/1;Hall;DPT " +
                                                                 std::string(c.length, '1') +
                                                                 "\n1/1/2;Stairs;DPST-1-1\n");
    EXPECT_EQ(state.engines.knxGroupAddresses, c.addresses);
  }
}

// The file is read off the window's thread: until it is taken, the part shows it is busy and takes no
// second import or a clear.
TEST_F(KnxEngineFormTest, ThePartShowsItIsBusyWhileTheFileIsRead) {
  // A first import enables Clear. Without it, Clear would be off for lack of addresses, and the
  // check below would say nothing about being busy.
  importBytes("first.csv", etsExports()[0].bytes);
  chosen = home.path() / "exports" / "second.txt";
  writeBytes(*chosen, etsExports()[2].bytes);
  // Clicked directly, because pressImport would return only after the busy state is over.
  QTest::mouseClick(button("knx-properties-import-ga"), Qt::LeftButton);
  EXPECT_FALSE(button("knx-properties-import-ga")->isEnabled());
  EXPECT_FALSE(button("knx-properties-clear-ga")->isEnabled());
  EXPECT_EQ(form->findChild<KnxGroupAddressesPart*>()->cursor().shape(), Qt::BusyCursor);
  EXPECT_TRUE(QTest::qWaitFor([this] { return button("knx-properties-import-ga")->isEnabled(); }, 30'000));
  EXPECT_TRUE(button("knx-properties-clear-ga")->isEnabled());
  EXPECT_EQ(form->findChild<KnxGroupAddressesPart*>()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(state.engines.knxGroupAddresses, etsExports()[2].addresses);
}

// While the file is read the window stays usable: when another project is opened, a new one created
// or the project closed meanwhile, the addresses read are dropped instead of written into the project
// open when the read ends.
TEST_F(KnxEngineFormTest, AnImportEndingAfterTheProjectChangedIsDropped) {
  const struct {
    const char* why;
    // Changes the open project while a file is being read. The second argument is the file of the
    // other project, which only the first case uses.
    std::function<void(EditorShellPageState&, const fs::path& otherFile)> switchProject;
  } cases[] = {
      {"another project opened",
       [](EditorShellPageState& s, const fs::path& other) {
         s.openProjectMap(ProjectFileService::load(other), other);
       }},
      {"a new project created", [](EditorShellPageState& s, const fs::path&) { s.setCreatedProject({}); }},
      {"the project closed", [](EditorShellPageState& s, const fs::path&) { s.closeProject(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    open();
    // Written next to the project that is open, so the test can show that neither file receives
    // the addresses.
    const fs::path other = ProjectFileService::save(projectMap(), "Lodge");
    const std::string otherBefore = readBytes(other);
    chosen = home.path() / "exports" / "Villa.csv";
    writeBytes(*chosen, etsExports()[0].bytes);
    QTest::mouseClick(button("knx-properties-import-ga"), Qt::LeftButton);
    // Runs straight after the click and before the wait below, so the project has changed by the
    // time the result of the read is handled.
    c.switchProject(state, other);
    // The button has to come back even though the result is dropped; otherwise the part would stay
    // busy for the project that is open now.
    EXPECT_TRUE(QTest::qWaitFor([this] { return button("knx-properties-import-ga")->isEnabled(); }, 30'000));
    EXPECT_TRUE(state.engines.knxGroupAddresses.empty());
    EXPECT_TRUE(KnxGroupNames::names.empty());
    // A dropped import gives no message either, since "Imported 3" would be untrue for the project
    // that is open.
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(state.isDirty);
    EXPECT_EQ(readBytes(other), otherBefore);
    EXPECT_EQ(readBytes(file), fileBefore);
  }
}

TEST_F(KnxEngineFormTest, ChoosingNothingDoesNothing) {
  // An empty choice is what the chooser hands back when the user cancels. No read starts, so there
  // is nothing to wait for.
  chosen.reset();
  QTest::mouseClick(button("knx-properties-import-ga"), Qt::LeftButton);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state.isDirty);
}

// ---- Clearing ------------------------------------------------------------------------------------

TEST_F(KnxEngineFormTest, WithoutAddressesClearIsOffAndTheNoteInvitesAnImport) {
  EXPECT_FALSE(button("knx-properties-clear-ga")->isEnabled());
  EXPECT_TRUE(label("knx-properties-ga-empty")->isVisible());
  EXPECT_EQ(label("knx-properties-ga-empty")->text(),
            "No KNX group addresses imported. Import an ETS group address CSV here. Imported addresses are "
            "saved with the project and appear as suggestions in KNX address fields.");
  EXPECT_EQ(countLine(), QString());
}

// Answers the question twice. Cancel leaves the three addresses and the file as they were; confirm
// empties the addresses and the group names together.
TEST_F(KnxEngineFormTest, ClearAsksBeforeItRemovesTheImportedAddresses) {
  importBytes("Villa.csv", etsExports()[0].bytes);
  const std::string imported = readBytes(file);
  QString asked;
  answerNextQuestion("knx-clear-ga-cancel", &asked);
  QTest::mouseClick(button("knx-properties-clear-ga"), Qt::LeftButton);
  // Shows that the dialog answered was this question and not some other modal window.
  EXPECT_EQ(asked, "knx-clear-ga-question");
  EXPECT_EQ(state.engines.knxGroupAddresses.size(), 3u);
  EXPECT_EQ(readBytes(file), imported);

  answerNextQuestion("knx-clear-ga-confirm");
  QTest::mouseClick(button("knx-properties-clear-ga"), Qt::LeftButton);
  EXPECT_TRUE(state.engines.knxGroupAddresses.empty());
  EXPECT_TRUE(KnxGroupNames::names.empty());
  // Saved at once, and as an empty array and an empty object in place of the old content, so the
  // addresses do not return when the project is loaded again.
  EXPECT_EQ(saved()["knxGroupAddresses"], Json::array());
  EXPECT_EQ(saved()["knxGroupNames"], Json::object());
  EXPECT_FALSE(button("knx-properties-clear-ga")->isEnabled());
  EXPECT_TRUE(label("knx-properties-ga-empty")->isVisible());
  EXPECT_EQ(countLine(), QString());
}

// ---- The fields ----------------------------------------------------------------------------------

void pick(QWidget& form, const char* name, const QString& entry) {
  auto* box = childNamed<QComboBox>(form, name);
  // Stops before an index of -1 is set, which would clear the selection instead of picking an
  // entry.
  ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
  // Sets the entry from code, which emits currentIndexChanged but not activated; a form that
  // listened to activated alone would miss it.
  box->setCurrentIndex(box->findText(entry));
}

struct FieldCase {
  const char* why;
  std::function<void(QWidget&)> edit;
  const char* block;  // the project-file block the edit lands in
  const char* key;
  Json value;
  // True for the switch and the choices, which are complete with one action. False for text
  // fields, which wait for the autosave delay so that not each key typed writes the file.
  bool savedAtOnce;
};

TEST_F(KnxEngineFormTest, EachFieldWritesIntoTheEngineRecord) {
  const auto typed = [](const char* name, const char* text) {
    // Captures the pointers by value, since the function returned is run long after typed has
    // ended. They point to string literals, which last as long as the program.
    return [=](QWidget& f) { typeOver(f, name, text); };
  };
  // The client count is limited to 1 to 32: 7 is kept, 0 and -5 become 1, and 99 becomes 32. The
  // physical address is the one field here that lands in the gateway block.
  const std::vector<FieldCase> cases = {
      {"engine switch",
       [](QWidget& f) { childNamed<views::ToggleSwitch>(f, "knx-properties-enabled")->click(); }, "knxEngine",
       "enabled", true, true},
      {"label", typed("knx-properties-label", "KNX Hall"), "knxEngine", "label", "KNX Hall", false},
      {"gateway physical address", typed("knx-properties-address", "1.1.250"), "gateway", "knxAddress",
       "1.1.250", false},
      {"ETS access", [](QWidget& f) { pick(f, "knx-properties-interface-enabled", "Disabled"); }, "knxEngine",
       "knxNetIpInterfaceEnabled", false, true},
      {"routing", [](QWidget& f) { pick(f, "knx-properties-routing-enabled", "Disabled"); }, "knxEngine",
       "knxNetIpRoutingEnabled", false, true},
      {"discovery", [](QWidget& f) { pick(f, "knx-properties-discovery-enabled", "Disabled"); }, "knxEngine",
       "knxNetIpDiscoveryEnabled", false, true},
      {"client count", typed("knx-properties-client-count", "7"), "knxEngine", "knxNetIpClientCount", 7,
       false},
      {"client count 0", typed("knx-properties-client-count", "0"), "knxEngine", "knxNetIpClientCount", 1,
       false},
      {"client count -5", typed("knx-properties-client-count", "-5"), "knxEngine", "knxNetIpClientCount", 1,
       false},
      {"client count 99", typed("knx-properties-client-count", "99"), "knxEngine", "knxNetIpClientCount", 32,
       false},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.why);
    open();
    c.edit(*form);
    // Builds the project as it would be written now, so the edit can be checked in memory before
    // it is looked for in the file.
    const Json held = state.buildProjectJson(*state.project, state.project->gateway());
    EXPECT_EQ(held[c.block][c.key], c.value);
    // A field saved at once may already have cleared the flag again, so the flag is required just
    // for those that wait.
    EXPECT_TRUE(state.isDirty || c.savedAtOnce);
    if (c.savedAtOnce) {
      EXPECT_EQ(saved()[c.block][c.key], c.value);
    } else {
      EXPECT_EQ(readBytes(file), fileBefore);  // the autosave delay runs
      // Stands in for the end of the autosave delay and writes the pending edit now.
      state.autosaveNow();
      EXPECT_EQ(saved()[c.block][c.key], c.value);
    }
  }
}

// Text that is no number stays in the field, and the record keeps its 50; it is not brought within
// the limits by a failed edit. A number out of range is different: the field goes on showing 99
// while the record holds 32, so the text does not change under the user's hands.
TEST_F(KnxEngineFormTest, ClientCountTextThatIsNoNumberChangesNothing) {
  typeOver(*form, "knx-properties-client-count", "four");
  EXPECT_EQ(childNamed<QLineEdit>(*form, "knx-properties-client-count")->text(), "four");
  EXPECT_EQ(state.engines.knxEngine.knxNetIpClientCount(), 50);  // the file's count, beyond the limits
  EXPECT_FALSE(state.isDirty);
  typeOver(*form, "knx-properties-client-count", "99");
  EXPECT_EQ(childNamed<QLineEdit>(*form, "knx-properties-client-count")->text(), "99");
  EXPECT_EQ(state.engines.knxEngine.knxNetIpClientCount(), 32);
}

TEST_F(KnxEngineFormTest, WithoutEtsAccessTheInterfaceRowsHideAndKeepTheirValues) {
  // Sets values that differ from those the project was opened with, so that a row falling back to
  // its old or default value would be noticed when it is shown again.
  pick(*form, "knx-properties-routing-enabled", "Disabled");
  typeOver(*form, "knx-properties-client-count", "6");
  const char* interfaceRows[] = {"knxNetIpRoutingEnabled", "knxNetIpDiscoveryEnabled", "knxNetIpClientCount"};
  for (const char* key : interfaceRows) EXPECT_TRUE(row(key)->isVisible()) << key;

  pick(*form, "knx-properties-interface-enabled", "Disabled");
  for (const char* key : interfaceRows) EXPECT_FALSE(row(key)->isVisible()) << key;
  // Hiding a row must not reset its setting: the record still holds what was chosen before ETS
  // access was turned off.
  EXPECT_FALSE(state.engines.knxEngine.knxNetIpRoutingEnabled());
  EXPECT_EQ(state.engines.knxEngine.knxNetIpClientCount(), 6);

  pick(*form, "knx-properties-interface-enabled", "Enabled");
  for (const char* key : interfaceRows) EXPECT_TRUE(row(key)->isVisible()) << key;
  EXPECT_EQ(childNamed<QComboBox>(*form, "knx-properties-routing-enabled")->currentText(), "Disabled");
  EXPECT_EQ(childNamed<QComboBox>(*form, "knx-properties-discovery-enabled")->currentText(),
            "Enabled - ETS can discover gateway");
  EXPECT_EQ(childNamed<QLineEdit>(*form, "knx-properties-client-count")->text(), "6");
}

// projectMap has the engine disabled, so the text starts with "Disabled", and one click has to
// change it along with the switch.
TEST_F(KnxEngineFormTest, TheEngineSwitchNamesItsState) {
  auto* box = childNamed<QWidget>(*form, "knx-properties-enabled-box");
  EXPECT_EQ(box->findChild<QLabel*>()->text(), "KNX Engine Disabled");
  childNamed<views::ToggleSwitch>(*form, "knx-properties-enabled")->click();
  EXPECT_EQ(box->findChild<QLabel*>()->text(), "KNX Engine Enabled");
}

TEST_F(KnxEngineFormTest, TouchingAGroupShowsItsHelp) {
  struct HelpCase {
    const char* control;
    const char* title;
    const char* textStart;
  };
  const HelpCase cases[] = {
      {"knx-properties-label", "Label", "This KNX engine node's own display name"},
      {"knx-properties-address", "KNX Address", "The gateway's own physical (individual) address"},
      {"knx-properties-client-count", "ETS Client Addresses", "How many simultaneous ETS tunneling"},
      {"knx-properties-import-ga", "Group Addresses", "Import an ETS group-address export"},
  };
  for (const HelpCase& c : cases) {
    helps.clear();
    // On the import button a press and a release make a full click. chosen is empty after open, so
    // the chooser hands back nothing and no import starts.
    QTest::mousePress(childNamed<QWidget>(*form, c.control), Qt::LeftButton);
    QTest::mouseRelease(childNamed<QWidget>(*form, c.control), Qt::LeftButton);
    ASSERT_FALSE(helps.empty()) << c.control;
    // Looks at the first help reported after the press. Its text is compared only at the start, so
    // the rest can be reworded without touching this test.
    EXPECT_EQ(helps.front().title, c.title);
    EXPECT_TRUE(helps.front().text.startsWith(c.textStart)) << helps.front().text.toStdString();
  }
}

TEST_F(KnxEngineFormTest, ShowingTheFormWritesNothing) {
  // SetUp showed it and let its timers run.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(childNamed<QLineEdit>(*form, "knx-properties-address")->text(), "15.15.250");
  // The count beyond the limits is shown as it stands in the file. Bringing it down to 32 on
  // display would change the project without an edit by the user.
  EXPECT_EQ(childNamed<QLineEdit>(*form, "knx-properties-client-count")->text(), "50");
}

// ---- In the editor window ------------------------------------------------------------------------

class KnxEngineFormInWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = ProjectFileService::save(projectMap(), "Villa");
    page = std::make_unique<app::EditorShellPage>(file, std::make_unique<EditorShellPageState>(true));
    page->resize(1400, 900);
    page->show();
    // The page opens the project after it is shown, so the tests have to wait until the state
    // holds one.
    ORBISANE_WAIT_UNTIL(page->state().project.has_value());
    settle();
    fileBefore = readBytes(file);
  }

  // Opens the Server tab and taps the KNX row.
  void showKnxRow() {
    auto* column = page->findChild<views::inspector::RightPanel*>("right-panel");
    column->treePane()->setCurrentIndex(views::inspector::TreePane::kServerTab);
    views::inspector::TreeRowList* list = column->treePane()->serverTree()->list();
    const int row = list->rowOf("knx-engine:knx");
    // Stops when the tree has no such row, as there would be no place to click.
    ASSERT_GE(row, 0);
    const QRect box = list->rowRect(row);
    // The click goes to the viewport, the widget that receives the mouse events of a scrolling
    // list, at half the height of the row and ten pixels inside its right edge.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 10, box.center().y()));
    // The form may come up only after the click has been handled, so this waits until it exists
    // and is visible.
    ORBISANE_WAIT_UNTIL(page->findChild<QWidget*>("knx-properties-list") != nullptr &&
                        page->findChild<QWidget*>("knx-properties-list")->isVisible());
  }
  // Looks the form up on each call instead of keeping a pointer, so a form that was built anew in
  // the meantime is still found.
  QWidget* shownForm() { return page->findChild<QWidget*>("knx-properties-list"); }

  orbisane::testing::TempHome home;
  fs::path file;
  std::string fileBefore;
  std::unique_ptr<app::EditorShellPage> page;
};

TEST_F(KnxEngineFormInWindowTest, TheKnxRowOfTheServerTreeShowsTheFormAndWritesNothing) {
  showKnxRow();
  settle();
  EXPECT_EQ(childNamed<QLabel>(*shownForm(), "knx-properties-heading")->text(), "KNX Engine");
  EXPECT_EQ(childNamed<QLineEdit>(*shownForm(), "knx-properties-label")->text(), "KNX");
  // fileBefore was read in SetUp before this form came up, so a write caused by showing it would
  // be seen here.
  EXPECT_EQ(readBytes(file), fileBefore);
  EXPECT_FALSE(page->state().isDirty);
}

// Leaves the file chooser in place, unlike the tests above, and so covers the way from the button
// through QFileDialog to the saved file and the message bar.
TEST_F(KnxEngineFormInWindowTest, ImportsThroughThePlatformFileDialog) {
  const fs::path exported = home.path() / "Villa.csv";
  writeBytes(exported, etsExports()[0].bytes);
  showKnxRow();
  QString title;
  // A std::function with a name, because the lambda has to pass itself to the timer again while no
  // file dialog is up.
  std::function<void()> answerDialog = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, answerDialog);
      return;
    }
    title = dialog->windowTitle();
    dialog->selectFile(QString::fromStdString(exported.string()));
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so through
    // the base class it still runs the file dialog's own version, which takes over the selected
    // file.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Open button
  };
  // A click lands only on a laid-out button: the form's layout may still be on its way.
  QPushButton* import = childNamed<QPushButton>(*shownForm(), "knx-properties-import-ga");
  ORBISANE_WAIT_UNTIL(import->isVisible() && !import->rect().isEmpty());
  // Started before the click, so that it is already running when the dialog comes up and can
  // answer it.
  QTimer::singleShot(10, answerDialog);
  QTest::mouseClick(import, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return childNamed<QPushButton>(*shownForm(), "knx-properties-import-ga")->isEnabled(); },
      30'000));
  EXPECT_EQ(title, "Import KNX group addresses");
  EXPECT_EQ(page->state().engines.knxGroupAddresses.size(), 3u);
  EXPECT_EQ(childNamed<QLabel>(*shownForm(), "knx-properties-ga-count")->text(),
            QString("3") + kCountLineEnd);
  // The window shows the message text alone; the display time that the other fixture adds to its
  // record is not part of it.
  EXPECT_EQ(page->findChild<QLabel*>("message-bar")->text(), "Imported 3 KNX group addresses.");
  EXPECT_EQ(ProjectFileService::load(file)["knxGroupAddresses"].size(), 3u);
}

}  // namespace

}  // namespace knx_engine_properties_form_test
