// The history recorder's form: the storage target with a stored text outside the choices kept, the
// help, the button with the recorded values editor it opens (the Modbus and Zigbee devices handed
// over, the values in the saved file, offered by the graph's channel list), and a project whose form
// and editor were only shown saving as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/EngineValueOptions.h"
#include "models/HistoryRecorderSettings.h"
#include "support/FileBytes.h"
#include "views/UtilityFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/HistoryChannelsDialog.h"
#include "views/utility/HistoryRecorderPropertiesForm.h"

namespace history_recorder_form_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;

namespace {

// Runs the form inside the pane fixture. Pressing the channels button opens no editor here: the
// callback keeps the request, and a test builds the dialog from it when it needs one.
class HistoryFormTest : public orbisane::testing::UtilityFormPane {
 public:
  HistoryFormTest()
      : UtilityFormPane("historyRecorder", "internal-service:history-recorder",
                        "history-recorder-properties") {}

  // Hides the base class's open, so a test that wants another factory has to call
  // UtilityFormPane::open by its full name. The earlier request is dropped first, otherwise a test
  // that opens twice could take an old request for a new one.
  void open(Json block = nullptr) {
    asked.reset();
    UtilityFormPane::open(std::move(block), views::utility::historyRecorderPropertiesForm(
                                                [this](const ConfigureListRequest<RecorderChannel>& request) {
                                                  asked = request;
                                                }));
  }

  // Empty until the channels button is pressed, so tests assert has_value() before they
  // dereference it.
  std::optional<ConfigureListRequest<RecorderChannel>> asked;
};

// Takes the factory from the registry by name instead of building the form directly, so a missing
// or misspelt registration fails here.
TEST_F(HistoryFormTest, TheServersTreeShowsThisForm) {
  const forms::PropertyFormFactory* registered =
      forms::registeredPropertyForm("HistoryRecorderPropertiesForm");
  ASSERT_NE(registered, nullptr);
  // An entry can be found and still hold no callable, so both are checked before the factory is
  // used.
  ASSERT_TRUE(static_cast<bool>(*registered));
  UtilityFormPane::open(nullptr, *registered);
  EXPECT_EQ(named<QPushButton>("history-recorder-properties-channels")->text(),
            "Configure Recorded Values (0)");
  // With nothing stored, the box falls back to the local store and the project still counts as
  // unchanged.
  EXPECT_EQ(box("storage-target")->currentText(), "Gateway local history store");
  EXPECT_TRUE(unchanged());
}

TEST_F(HistoryFormTest, TheStorageTargetShowsItsChoicesAndKeepsAnotherText) {
  struct Case {
    Json stored;
    QString shown;
  };
  // Two known values map to their labels, "nas" is outside the choices and is shown as written,
  // and an empty text shows the same choice as no text at all.
  const Case cases[] = {{"cloud", "Cloud archive"},
                        {"local-and-cloud", "Local and cloud"},
                        {"nas", "nas"},
                        {"", "Gateway local history store"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    open(Json{{"storageTarget", c.stored}});
    EXPECT_EQ(box("storage-target")->currentText(), c.shown);
    EXPECT_TRUE(unchanged());
  }
  // Continues on the form left open by the last case, whose stored target is the empty text.
  choose("storage-target", "Cloud archive");
  EXPECT_FALSE(readBytes(file) != fileBefore) << "a choice waits for the autosave";
  // Forces the pending write, so the test need not wait for the autosave's own delay.
  state.autosaveNow();
  EXPECT_EQ(saved()["storageTarget"], "cloud");
}

// The emptied label alone leaves the file as it was. The switch then writes at once, and that
// write takes the waiting label with it, so both values are found in the file without
// autosaveNow().
TEST_F(HistoryFormTest, TheSwitchSavesAtOnceAndTheLabelWaits) {
  open();
  type("label", "");
  EXPECT_EQ(readBytes(file), fileBefore);
  named<views::ToggleSwitch>("history-recorder-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true);
  EXPECT_EQ(saved()["label"], "");
}

TEST_F(HistoryFormTest, EachFieldReportsItsHelp) {
  struct Case {
    const char* field;
    QString title;
    QString starts;
  };
  // Only the beginning of each help text is compared. The switch has no help of its own here:
  // pressing it gives the general hint to click a field.
  const Case cases[] = {{"label", "Label", "This service's own name"},
                        {"storage-target", "Storage Target", "Where the recorded history is archived."},
                        {"channels", "Recorded values", "Each recorded value samples"},
                        {"enabled", "Enabled", "Click any field below to see what it does."}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    expectHelpOnPress(named(full(c.field).c_str()), c.title, c.starts);
  }
}

TEST_F(HistoryFormTest, RecordedValuesAddedInTheEditorAreInTheSavedFileAndOfferedToGraphs) {
  open();
  QTest::mouseClick(named("history-recorder-properties-channels"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  // The test stores no devices or addresses itself; these counts come from the project the pane
  // fixture provides.
  EXPECT_EQ(asked->modbusDevices.size(), 1U);
  EXPECT_EQ(asked->zigbeeDevices.size(), 1U);
  EXPECT_EQ(asked->knxGroupAddresses.size(), 3U);
  {
    // The dialog lives in its own block, so it is gone before the form and the file are checked.
    views::utility::HistoryChannelsDialog dialog(*asked);
    dialog.show();
    settle();
    // The first channel is added with a different button from the later ones. The fields typed
    // into next belong to the channel just added.
    QTest::mouseClick(childNamed<QPushButton>(dialog, "history-channels-add-first"), Qt::LeftButton);
    typeOver(dialog, "history-channel-name", "Boiler flow");
    typeOver(dialog, "history-channel-unit", "°C");
    typeOver(dialog, "history-channel-group-address", "1/1/1");
    // Adding moves the editor on to the new channel: the interval typed next ends up in
    // channels[1], while the name, unit and address stay in channels[0].
    childNamed<QToolButton>(dialog, "history-channels-add")->click();
    // The interval is kept in whole seconds, and 12.5 is stored as 13.
    typeOver(dialog, "history-channel-interval-seconds", "12.5");
    // Cancel does not take the added channels back. Edits reach the project as they are made, so
    // the button below counts two.
    QTest::mouseClick(childNamed<QPushButton>(dialog, "history-channels-cancel"), Qt::LeftButton);
  }
  settle();
  EXPECT_EQ(named<QPushButton>("history-recorder-properties-channels")->text(),
            "Configure Recorded Values (2)");
  state.autosaveNow();
  const Json channels = saved()["channels"];
  ASSERT_EQ(channels.size(), 2U);
  EXPECT_EQ(channels[0]["name"], "Boiler flow");
  EXPECT_EQ(channels[0]["unit"], "°C");
  EXPECT_EQ(channels[0]["groupAddress"], "1/1/1");
  // Compares the written text, because a JSON number comparison would also accept the integer 1
  // where the file must hold 1.0.
  EXPECT_EQ(channels[0]["factor"].dump(), "1.0");
  EXPECT_EQ(channels[1]["intervalSeconds"], 13);
  // A new channel starts with five retention entries although none was entered.
  EXPECT_EQ(channels[1]["retention"].size(), 5U);
  // The id is created when the channel is added, so it is read from the file and then looked up
  // among the graph's options.
  const std::string id = channels[0]["id"].get<std::string>();
  // The options are built from the channels in memory, which ties the saved file and the live
  // project to the same id. The label joins the name and the unit in brackets.
  const OptionList offered = EngineValueOptions::configuredHistoryRecorderSystemObjectOptions(
      state.engines.historyRecorder.channels());
  EXPECT_NE(
      std::find(offered.begin(), offered.end(), std::pair<std::string, std::string>(id, "Boiler flow (°C)")),
      offered.end());
}

TEST_F(HistoryFormTest, AProjectWhoseFormAndEditorWereOnlyShownSavesAsItWould) {
  // The block is full of things an editor could tidy by mistake: a target outside the choices, an
  // integer factor, a retention with two entries where a new channel has five, an empty name, a
  // channel lacking most fields, and an extra key. All of it must survive being shown.
  open(Json{{"enabled", true},
            {"storageTarget", "nas"},
            {"channels", Json::array({Json{{"id", "c1"},
                                           {"source", "zigbee"},
                                           {"valueId", "system:gone"},
                                           {"recordPolicy", "threshold-or-interval"},
                                           {"intervalSeconds", 2},
                                           {"changePercent", 150},
                                           {"factor", 2},
                                           {"retention", Json{{"after1Day", Json{{"action", "squash"}}},
                                                              {"after2Years", Json{{"action", "discard"}}}}}},
                                      Json{{"id", "c2"}, {"name", ""}, {"valueMode", "median"}}})},
            {"extra", 1}});
  QTest::mouseClick(named("history-recorder-properties-channels"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  {
    views::utility::HistoryChannelsDialog dialog(*asked);
    // Both channels' rows are handed over, the second before the first, so the sparse channel is
    // covered as well as the full one.
    showAndClose(dialog, dialog.list(), {1, 0}, "history-channels-close");
  }
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace history_recorder_form_test
