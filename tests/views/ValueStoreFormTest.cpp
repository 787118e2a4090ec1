// The value store's form: the request and schedule rows shown by their switches, the publish
// interval's rule (nothing stored for text that is no whole number) with its text kept, a request
// value outside the choices kept, the help, the stored values editor's list in the saved file, and a
// project whose form and editor were only shown saving as before.
#include <gtest/gtest.h>

#include <optional>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/ValueStoreSettings.h"
#include "support/FileBytes.h"
#include "views/UtilityFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/StoredValuesDialog.h"
#include "views/utility/ValueStorePropertiesForm.h"

namespace value_store_form_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;

namespace {

// The callback given to the form records the request in `asked` instead of opening a dialog, so a
// test can see that the button was pressed and build the real editor from the request itself.
class ValueStoreFormTest : public orbisane::testing::UtilityFormPane {
 public:
  ValueStoreFormTest()
      : UtilityFormPane("valueStore", "internal-service:value-store", "value-store-properties") {}

  void open(Json block = nullptr) {
    // A request left from an earlier open would let a later has_value check pass without a press.
    asked.reset();
    UtilityFormPane::open(std::move(block),
                          views::utility::valueStorePropertiesForm(
                              [this](const ConfigureListRequest<StoredValue>& request) { asked = request; }));
  }

  std::optional<ConfigureListRequest<StoredValue>> asked;
};

// Takes the factory from the registry in place of the recording one that open passes. A project
// without the block shows zero values and the request switched off.
TEST_F(ValueStoreFormTest, TheServersTreeShowsThisForm) {
  const forms::PropertyFormFactory* registered = forms::registeredPropertyForm("ValueStorePropertiesForm");
  ASSERT_NE(registered, nullptr);
  ASSERT_TRUE(static_cast<bool>(*registered));
  UtilityFormPane::open(nullptr, *registered);
  EXPECT_EQ(named<QPushButton>("value-store-properties-values")->text(), "Configure Values (0)");
  EXPECT_EQ(box("bus-publish-request-enabled")->currentText(), "Disabled");
  EXPECT_TRUE(unchanged());
}

// The block stores an address and an interval but neither switch, so the rows start hidden while
// their values stay in the project. Enabling the schedule shows the stored 60, and disabling the
// request hides its address without erasing it: 1/1/5 is still in the file after the autosave.
TEST_F(ValueStoreFormTest, TheRequestAndScheduleRowsFollowTheirSwitches) {
  open(Json{{"busPublishRequestGroupAddress", "1/1/5"}, {"scheduledPublishIntervalSeconds", 60}});
  EXPECT_FALSE(shown("bus-publish-request-group-address"));
  EXPECT_FALSE(shown("bus-publish-request-value"));
  EXPECT_FALSE(shown("scheduled-publish-interval-seconds"));
  choose("bus-publish-request-enabled", "Enabled");
  EXPECT_TRUE(shown("bus-publish-request-group-address"));
  EXPECT_EQ(line("bus-publish-request-group-address")->placeholderText(), "1/1/1");
  EXPECT_EQ(entries("bus-publish-request-value"),
            QStringList({"Any value", "Only 1 / true", "Only 0 / false"}));
  choose("scheduled-publish-enabled", "Enabled");
  EXPECT_EQ(line("scheduled-publish-interval-seconds")->text(), "60");
  choose("bus-publish-request-enabled", "Disabled");
  EXPECT_FALSE(shown("bus-publish-request-group-address"));
  EXPECT_EQ(readBytes(file), fileBefore) << "the switches wait for the autosave";
  state.autosaveNow();
  EXPECT_EQ(saved()["busPublishRequestGroupAddress"], "1/1/5");
  EXPECT_EQ(saved()["scheduledPublishEnabled"], true);
}

// The cases run in order on one open form, so text that cannot be read leaves the number stored by
// the case before it. 3 is raised to 5 and 90000 lowered to 86400; 12.5 and abc then leave 86400.
// The empty text keeps 600, 42 is read past its spaces, -7 is raised to 5, and 1e3 is not taken as
// 1000. Reordering the cases changes the expected numbers.
TEST_F(ValueStoreFormTest, ThePublishIntervalStoresOnlyWholeNumbersWithinItsRange) {
  struct Case {
    const char* typed;
    int stored;
  };
  const Case cases[] = {
      {"3", 5},  {"90000", 86400}, {"12.5", 86400}, {"abc", 86400}, {"600", 600},
      {"", 600}, {" 42 ", 42},     {"inf", 42},     {"nan", 42},    {"99999999999999999999", 42},
      {"-7", 5}, {"1e3", 5}};
  open(Json{{"scheduledPublishEnabled", true}, {"scheduledPublishIntervalSeconds", 2}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    line("scheduled-publish-interval-seconds")->setText(c.typed);
    EXPECT_EQ(state.engines.valueStore.scheduledPublishIntervalSeconds(), c.stored);
    EXPECT_EQ(line("scheduled-publish-interval-seconds")->text(), c.typed);
  }
}

// The stored 2 lies below the minimum of 5, so this also shows that unreadable text does not clamp
// what was there.
TEST_F(ValueStoreFormTest, AnUnreadableIntervalStoresNothingAtAll) {
  open(Json{{"scheduledPublishEnabled", true}, {"scheduledPublishIntervalSeconds", 2}});
  type("scheduled-publish-interval-seconds", "abc");
  EXPECT_TRUE(unchanged());
  EXPECT_EQ(state.engines.valueStore.scheduledPublishIntervalSeconds(), 2);
}

// 2 is no choice and appears as its own text, while an empty value shows as Any value without
// being rewritten. The last case leaves the form open on 0, and picking another entry from there
// stores 1.
TEST_F(ValueStoreFormTest, ARequestValueOutsideTheChoicesIsShownAndKeptUntilPicked) {
  struct Case {
    Json stored;
    QString shown;
  };
  const Case cases[] = {{"2", "2"}, {"", "Any value"}, {"0", "Only 0 / false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    open(Json{{"busPublishRequestEnabled", true}, {"busPublishRequestValue", c.stored}});
    EXPECT_EQ(box("bus-publish-request-value")->currentText(), c.shown);
    EXPECT_TRUE(unchanged());
  }
  choose("bus-publish-request-value", "Only 1 / true");
  state.autosaveNow();
  EXPECT_EQ(saved()["busPublishRequestValue"], "1");
}

TEST_F(ValueStoreFormTest, EachFieldReportsItsHelpOrTheGeneralText) {
  struct Case {
    const char* field;
    QString title;
    QString starts;
  };
  const char* general = "Click any field below to see what it does. The Value Store keeps";
  const Case cases[] = {
      {"label", "Label", "This service's own name"},
      {"bus-publish-request-enabled", "Bus Publish Request", "When enabled, an inbound KNX"},
      {"scheduled-publish-enabled", "Scheduled Publish", "When enabled, every stored value"},
      {"values", "Stored Values", "Each stored value follows a KNX group address"},
      {"bus-publish-request-group-address", "Request Group Address", general},
      {"scheduled-publish-interval-seconds", "Publish Interval (seconds)", general},
      {"enabled", "Enabled", general}};
  // Both switches are on so that the address and interval rows are shown and can be pressed. Those
  // two and the enabled switch report their own title with the service's general text.
  open(Json{{"busPublishRequestEnabled", true}, {"scheduledPublishEnabled", true}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    expectHelpOnPress(named(full(c.field).c_str()), c.title, c.starts);
  }
}

TEST_F(ValueStoreFormTest, StoredValuesAddedInTheEditorAreInTheSavedFile) {
  open();
  named<views::ToggleSwitch>("value-store-properties-enabled")->click();
  EXPECT_EQ(saved()["enabled"], true) << "the switch saves at once";
  QTest::mouseClick(named("value-store-properties-values"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  {
    // The dialog edits through the recorded request, and the inner scope destroys it before the
    // form's button and the file are checked.
    views::utility::StoredValuesDialog dialog(*asked);
    dialog.show();
    settle();
    QTest::mouseClick(childNamed<QPushButton>(dialog, "stored-values-add-first"), Qt::LeftButton);
    typeOver(dialog, "stored-value-name", "Scene");
    typeOver(dialog, "stored-value-group-address", "1/1/2");
    // The second value is left as the editor adds it; the name Stored value and the type 1.001
    // checked below are its defaults.
    childNamed<QToolButton>(dialog, "stored-values-add")->click();
    // Closing with cancel does not undo the additions: the button still counts 2 and both values
    // reach the file.
    QTest::mouseClick(childNamed<QPushButton>(dialog, "stored-values-cancel"), Qt::LeftButton);
  }
  settle();
  EXPECT_EQ(named<QPushButton>("value-store-properties-values")->text(), "Configure Values (2)");
  state.autosaveNow();
  const Json values = saved()["values"];
  ASSERT_EQ(values.size(), 2U);
  EXPECT_EQ(values[0]["name"], "Scene");
  EXPECT_EQ(values[0]["groupAddress"], "1/1/2");
  EXPECT_EQ(values[1]["name"], "Stored value");
  EXPECT_EQ(values[1]["dataType"], "1.001");
}

// The block holds values that a normalising form might rewrite: a request value outside the
// choices, the interval 2.5, an empty name and a second value with few fields. Showing the form,
// selecting a row and closing the editor with its save button must leave them as they were.
TEST_F(ValueStoreFormTest, AProjectWhoseFormAndEditorWereOnlyShownSavesAsItWould) {
  open(Json{{"busPublishRequestEnabled", true},
            {"busPublishRequestValue", "yes"},
            {"scheduledPublishEnabled", true},
            {"scheduledPublishIntervalSeconds", 2.5},
            {"values", Json::array({Json{{"id", "v1"},
                                         {"dataType", "20.102"},
                                         {"startupWriteOrder", "never"},
                                         {"readAtStartup", true},
                                         {"writeAtStartup", true}},
                                    Json{{"id", "v2"}, {"name", ""}}})}});
  QTest::mouseClick(named("value-store-properties-values"), Qt::LeftButton);
  ASSERT_TRUE(asked.has_value());
  {
    views::utility::StoredValuesDialog dialog(*asked);
    showAndClose(dialog, dialog.list(), {1}, "stored-values-save");
  }
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace value_store_form_test
