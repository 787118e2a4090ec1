// The display sensors' form: the cards with their titles, user choices and addresses, "Add Display"
// taking the first user no display has, a user the project no longer has kept with its note,
// removing a card renumbering the others with their own text, the help of the card fields, the saved
// file after each edit, and a project whose form was only shown saving as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/DisplaySensorsSettings.h"
#include "support/FileBytes.h"
#include "views/UtilityFormPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/DisplaySensorsPropertiesForm.h"

namespace display_sensors_form_test {

using namespace orbisane;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;

namespace {

// Builds the whole entry, all four keys, as a block holds it. An address left out becomes an empty
// string and not a missing key, so the result can be compared as a whole with a saved entry.
Json display(const char* id, const char* user, const char* temperature = "", const char* humidity = "") {
  return Json{{"id", id},
              {"userId", user},
              {"temperatureGroupAddress", temperature},
              {"humidityGroupAddress", humidity}};
}

class DisplaySensorsFormTest : public orbisane::testing::UtilityFormPane {
 public:
  DisplaySensorsFormTest()
      : UtilityFormPane("displaySensors", "internal-service:display-sensors", "display-sensors-properties") {}

  // Hides the base class's open() with two arguments, so a test names just the block. The registry
  // test has to call the base version by its qualified name to pass a form of its own.
  void open(Json block = nullptr) {
    UtilityFormPane::open(std::move(block), views::utility::displaySensorsPropertiesForm());
  }
  // Object names carry the display's id, so card("d1", "title") gives "display-sensor-d1-title".
  // Displays with the same id therefore share their names as well.
  QString card(const std::string& id, const std::string& part) {
    return QString::fromStdString("display-sensor-" + id + "-" + part);
  }
  template <class T = QWidget>
  T* inCard(const std::string& id, const std::string& part) {
    // The byte array is a temporary that lives until the whole expression ends, so its pointer
    // stays valid during the call to named() but must not be kept.
    return named<T>(card(id, part).toUtf8().constData());
  }
  void add() { QTest::mouseClick(named("display-sensors-properties-displays-add"), Qt::LeftButton); }
  // Reads the user ids from the state and not from the combo boxes, in display order, so a test
  // sees what an edit has really reached.
  std::vector<std::string> users() {
    std::vector<std::string> out;
    for (const DisplaySensorMapping& d : state.engines.displaySensors.displays()) out.push_back(d.userId());
    return out;
  }
};

TEST_F(DisplaySensorsFormTest, TheServersTreeShowsThisForm) {
  // The form comes from the registry by name here, while the other tests call
  // displaySensorsPropertiesForm() directly. A missing or misspelt registration shows up in this
  // test alone.
  const forms::PropertyFormFactory* registered =
      forms::registeredPropertyForm("DisplaySensorsPropertiesForm");
  // Both checks must stop the test: the next lines dereference the pointer and then use the
  // function it points to.
  ASSERT_NE(registered, nullptr);
  ASSERT_TRUE(static_cast<bool>(*registered));
  UtilityFormPane::open(nullptr, *registered);
  EXPECT_TRUE(named<QLabel>("display-sensors-properties-displays-none")->isVisibleTo(form.get()));
  EXPECT_EQ(named<QLabel>("display-sensors-properties-displays-none")->text(), "No displays added yet.");
  EXPECT_EQ(named<QPushButton>("display-sensors-properties-displays-add")->text(), "Add Display");
  EXPECT_TRUE(unchanged());
}

TEST_F(DisplaySensorsFormTest, AddDisplayTakesTheFirstUserNoDisplayHas) {
  struct Case {
    std::vector<Json> displays;
    std::string picked;
  };
  // The users are tried in project order, whatever the order of the displays: with user-b and
  // user-a taken the pick is user-c. With all three taken the new display gets an empty user, and
  // a display of an unknown user takes none of them away.
  const Case cases[] = {{{}, "user-a"},
                        {{display("d1", "user-a")}, "user-b"},
                        {{display("d1", "user-b"), display("d2", "user-a")}, "user-c"},
                        {{display("d1", "user-a"), display("d2", "user-b"), display("d3", "user-c")}, ""},
                        {{display("d1", "user-gone")}, "user-a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    open(Json{{"displays", c.displays}});
    add();
    ASSERT_EQ(state.engines.displaySensors.displays().size(), c.displays.size() + 1);
    const DisplaySensorMapping& added = state.engines.displaySensors.displays().back();
    EXPECT_EQ(added.userId(), c.picked);
    // rfind with position 0 can match at the start only, so this tests the prefix and leaves the
    // rest of the generated id open.
    EXPECT_EQ(added.id().rfind("display-", 0), 0U);
    // The title counts positions and doesn't use the id: after three displays the new card reads
    // "Display 4".
    EXPECT_EQ(inCard<QLabel>(added.id(), "title")->text(),
              "Display " + QString::number(c.displays.size() + 1));
  }
}

TEST_F(DisplaySensorsFormTest, TheUserChoicesListTheProjectUsersAndKeepAnUnknownOne) {
  // One display for each kind of user id: unknown to the project, empty, and known.
  open(Json{{"displays", {display("d1", "user-gone"), display("d2", ""), display("d3", "user-b")}}});
  const QString d1 = card("d1", "user-id");
  auto texts = [this](const QString& name) {
    QStringList out;
    auto* box = named<QComboBox>(name.toUtf8().constData());
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return std::make_pair(out, box->currentText());
  };
  // The unknown id comes after the project's users, with its note. Without that entry the box
  // could not show what is stored, and the display would seem to have no user.
  EXPECT_EQ(texts(d1).first,
            QStringList({"Choose a user...", "Ann", "bob", "Cy", "user-gone (user not found)"}));
  EXPECT_EQ(texts(d1).second, "user-gone (user not found)");
  EXPECT_EQ(texts(card("d2", "user-id")).second, "Choose a user...");
  EXPECT_EQ(texts(card("d3", "user-id")).second, "bob");
  EXPECT_TRUE(unchanged());
  auto* box = inCard<QComboBox>("d1", "user-id");
  // setCurrentIndex emits the index change signals but not activated, so a form that listened to
  // activated alone would leave the state as it was.
  box->setCurrentIndex(box->findText("Cy"));
  EXPECT_EQ(users(), (std::vector<std::string>{"user-c", "", "user-b"}));
  // The first entry stands for no user and is stored as an empty string, not as its text.
  box->setCurrentIndex(box->findText("Choose a user..."));
  EXPECT_EQ(users(), (std::vector<std::string>{"", "", "user-b"}));
}

TEST_F(DisplaySensorsFormTest, RemovingACardRenumbersTheRestWhichKeepTheirText) {
  open(Json{{"displays", {display("d1", "user-a", "0/6/1"), display("d2", "user-b", "0/6/3", "0/6/4")}}});
  EXPECT_EQ(inCard<QLabel>("d1", "title")->text(), "Display 1");
  EXPECT_EQ(inCard<QLabel>("d2", "title")->text(), "Display 2");
  EXPECT_EQ(inCard<QToolButton>("d1", "remove")->toolTip(), "Remove display");
  EXPECT_EQ(inCard<QLineEdit>("d1", "temperature-group-address")->placeholderText(), "e.g., 0/6/1");
  EXPECT_EQ(inCard<QLineEdit>("d1", "humidity-group-address")->placeholderText(), "e.g., 0/6/2");
  // The spaces are typed on purpose: they must survive both the removal of the other card and the
  // save, so the field is not trimmed.
  typeOver(*form, card("d2", "humidity-group-address"), " 0/6/9 ");
  inCard<QToolButton>("d1", "remove")->click();
  settle();
  // d2 keeps its object names when it becomes the first card; just its title moves from "Display
  // 2" to "Display 1".
  EXPECT_EQ(form->findChild<QWidget*>("display-sensor-d1"), nullptr);
  EXPECT_EQ(inCard<QLabel>("d2", "title")->text(), "Display 1");
  EXPECT_EQ(inCard<QComboBox>("d2", "user-id")->currentText(), "bob");
  EXPECT_EQ(inCard<QLineEdit>("d2", "temperature-group-address")->text(), "0/6/3");
  EXPECT_EQ(inCard<QLineEdit>("d2", "humidity-group-address")->text(), " 0/6/9 ");
  // Typing and removing don't write the file at once, so the save is forced before it is read.
  state.autosaveNow();
  const Json displays = saved()["displays"];
  ASSERT_EQ(displays.size(), 1U);
  EXPECT_EQ(displays[0], display("d2", "user-b", "0/6/3", " 0/6/9 "));
}

// Two displays that share an id (a hand-edited project file may hold them) each have a card of their
// own, and an edit or a removal in one card leaves the other display as it is.
TEST_F(DisplaySensorsFormTest, DisplaysThatShareAnIdEachHaveTheirOwnCard) {
  open(Json{{"displays", {display("d1", "user-a", "0/6/1"), display("d1", "user-b", "0/6/3", "0/6/4")}}});
  // Searches anew at each call, because removing a card takes its field away and a kept list could
  // hold a dead pointer. named() would not do here, as the name fits two fields.
  const auto temperatureFields = [this] {
    return form->findChildren<QLineEdit*>(card("d1", "temperature-group-address"));
  };
  ASSERT_EQ(temperatureFields().size(), 2);
  EXPECT_EQ(temperatureFields()[1]->text(), "0/6/3");
  // Selecting the text first makes the typed address replace "0/6/3" instead of adding to it.
  temperatureFields()[1]->selectAll();
  QTest::keyClicks(temperatureFields()[1], "0/6/5");
  // Compares the full list, so an edit that went to the first display with the id d1 would fail
  // here.
  EXPECT_EQ(state.engines.displaySensors.toJson()["displays"],
            Json::array({display("d1", "user-a", "0/6/1"), display("d1", "user-b", "0/6/5", "0/6/4")}));
  form->findChildren<QToolButton*>(card("d1", "remove"))[0]->click();
  settle();
  ASSERT_EQ(temperatureFields().size(), 1);
  EXPECT_EQ(temperatureFields()[0]->text(), "0/6/5");
  // The cursor still stands after "0/6/5", so this makes "0/6/51". It also shows that the card
  // left over edits its display at the new position, 0 instead of 1.
  QTest::keyClicks(temperatureFields()[0], "1");
  state.autosaveNow();
  EXPECT_EQ(saved()["displays"], Json::array({display("d1", "user-b", "0/6/51", "0/6/4")}));
}

TEST_F(DisplaySensorsFormTest, EveryEditReachesTheSavedFileAndOnlyTheSwitchSavesAtOnce) {
  open();
  typeOver(*form, "display-sensors-properties-label", "Walls");
  add();
  // The id is generated when the display is added, so it has to be read back before the card's
  // field can be named.
  const std::string id = state.engines.displaySensors.displays().at(0).id();
  typeOver(*form, card(id, "temperature-group-address"), "0/6/1");
  // The label, the new display and the address are all pending at this point, and the file still
  // has its old bytes. The click on the switch then writes them together with its own value.
  EXPECT_EQ(readBytes(file), fileBefore);
  named<views::ToggleSwitch>("display-sensors-properties-enabled")->click();
  const Json stored = saved();
  EXPECT_EQ(stored["enabled"], true);
  EXPECT_EQ(stored["label"], "Walls");
  ASSERT_EQ(stored["displays"].size(), 1U);
  EXPECT_EQ(stored["displays"][0], display(id.c_str(), "user-a", "0/6/1"));
}

TEST_F(DisplaySensorsFormTest, TheCardFieldsReportTheirHelp) {
  struct Case {
    const char* part;
    QString title;
    QString starts;
  };
  const Case cases[] = {
      {"user-id", "Display User", "The gateway user this display signs in with."},
      {"temperature-group-address", "Temperature Group Address",
       "The KNX group address the display temperature"},
      {"humidity-group-address", "Humidity Group Address", "The KNX group address the display humidity"}};
  open(Json{{"displays", {display("d1", "user-a")}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    expectHelpOnPress(inCard("d1", c.part), c.title, c.starts);
  }
  // Drops the reports of the card fields, so that the last one below can only come from the
  // switch.
  helps.clear();
  QTest::mousePress(named("display-sensors-properties-enabled"), Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(named("display-sensors-properties-enabled"), Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_FALSE(helps.empty());
  EXPECT_TRUE(helps.back().text.startsWith("Each Orbisane Android wall display has a temperature"));
}

TEST_F(DisplaySensorsFormTest, AProjectWhoseFormWasOnlyShownSavesAsItWould) {
  // Content that a form writing on show would tidy up: an unknown user, an address with spaces, a
  // number among the displays, and an entry with no addresses but an extra key.
  open(Json{{"enabled", true},
            {"label", ""},
            {"displays",
             {display("d1", "user-gone", " 0/6/1 "), display("d2", "", "", ""), 7,
              Json{{"id", "d3"}, {"userId", "user-a"}, {"extra", true}}}}});
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace display_sensors_form_test
