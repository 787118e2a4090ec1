// The MQTT topic bindings dialog's list, opened from the MQTT client form on a saved project: the count
// and the button that adds the first binding, adding at several counts, clones appended at the end,
// removals that select the first binding left, the rows' texts, and the saved file after each.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "views/ListEditorSteps.h"
#include "views/MqttClientPane.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"

namespace mqtt_bindings_dialog_list_test {

using namespace orbisane;
using orbisane::testing::idsOf;
using orbisane::testing::mqttBindingJson;
using orbisane::views::mqtt::MqttBindingsDialog;

namespace {

// Builds bindings with the ids b1, b2 and so on and the topics home/t1, home/t2 and so on. A count
// of 0 gives an empty array, not null.
Json clientWith(int count) {
  Json bindings = Json::array();
  for (int i = 1; i <= count; ++i)
    bindings.push_back(mqttBindingJson("b" + std::to_string(i), "home/t" + std::to_string(i)));
  return Json{{"enabled", true}, {"bindings", bindings}};
}

std::vector<std::string> rowsOf(QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
  return rows;
}

using MqttBindingsListTest = orbisane::testing::MqttClientPane;

TEST_F(MqttBindingsListTest, TheDialogHasItsTitleSizeAndLine) {
  open(clientWith(1));
  configure();
  EXPECT_EQ(dialog->windowTitle(), "MQTT Topic Bindings");
  EXPECT_EQ(dialog->size(), QSize(860, 640));
  EXPECT_EQ(inDialog<QLabel>("mqtt-bindings-subtitle")->text(),
            "Bridge MQTT topics to KNX group addresses and system values.");
  EXPECT_EQ(inDialog<QListWidget>("mqtt-bindings-list")->width(), 260);
  EXPECT_EQ(inDialog<QLabel>("mqtt-bindings-heading")->text(), "BINDINGS (1)");
  // The first binding is selected on opening without a click, which is also why the clone and
  // remove buttons are visible.
  EXPECT_EQ(dialog->selectedId(), "b1");
  EXPECT_TRUE(inDialog("mqtt-bindings-clone")->isVisible());
  EXPECT_TRUE(inDialog("mqtt-bindings-remove")->isVisible());
}

TEST_F(MqttBindingsListTest, AnEmptyListOffersTheFirstBinding) {
  open();
  configure();
  EXPECT_EQ(inDialog<QLabel>("mqtt-bindings-heading")->text(), "BINDINGS (0)");
  // With nothing selected there is nothing to clone or remove, so those buttons are hidden and
  // only adding is offered.
  EXPECT_FALSE(dialog->selectedId().has_value());
  EXPECT_FALSE(inDialog("mqtt-bindings-clone")->isVisible());
  EXPECT_FALSE(inDialog("mqtt-bindings-remove")->isVisible());
  EXPECT_EQ(inDialog("mqtt-bindings-add")->toolTip(), "Add");
  EXPECT_TRUE(inDialog("mqtt-bindings-add-first")->isVisible());
  EXPECT_EQ(inDialog<QPushButton>("mqtt-bindings-add-first")->text(), "Add first binding");
  click("mqtt-bindings-add-first");
  // One click is one report to the project, although it adds the binding, selects it and changes
  // the count.
  EXPECT_EQ(reports, 1);
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0]["topic"], "orbisane/binding1");
  EXPECT_EQ(dialog->selectedId(), saved[0]["id"].get<std::string>());
  // The button on the form behind the dialog follows the count while the dialog is still open.
  EXPECT_EQ(named<QPushButton>("mqtt-client-properties-bindings")->text(), "Configure Bindings (1)");
}

// The button is shown at least at the size its label needs, whole inside the place that holds it.
TEST_F(MqttBindingsListTest, TheFirstBindingButtonIsShownWhole) {
  open();
  configure();
  auto* add = inDialog<QPushButton>("mqtt-bindings-add-first");
  QWidget* place = add->parentWidget();
  EXPECT_GE(add->height(), add->sizeHint().height());
  EXPECT_GE(add->width(), add->sizeHint().width());
  // geometry is given in the parent's coordinates, so it can be compared with the parent's own
  // rectangle. Being large enough is not sufficient, as the parent could still cut the button off.
  EXPECT_TRUE(place->rect().contains(add->geometry())) << place->height() << " " << add->y();
}

TEST_F(MqttBindingsListTest, AddingAppendsTheNextNumberWithTheDefaultsAndSelectsIt) {
  // The new number is the count plus one, so 0, 2 and 5 bindings give binding1, binding3 and
  // binding6.
  for (const int count : {0, 2, 5}) {
    SCOPED_TRACE(count);
    open(clientWith(count));
    configure();
    click("mqtt-bindings-add");
    EXPECT_EQ(reports, 1);
    const Json saved = savedList();
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(count + 1));
    // A copy, because its id is overwritten below.
    Json added = saved.back();
    // A search from the end that may only start at position 0 is a test for the prefix. The rest
    // of the id is not foreseeable, so it is not compared.
    EXPECT_EQ(added["id"].get<std::string>().rfind("mqtt-binding-", 0), 0U);
    EXPECT_EQ(dialog->selectedId(), added["id"].get<std::string>());
    // With the id set to a known word, the comparison covers all other fields of the new binding
    // at once.
    added["id"] = "new";
    EXPECT_EQ(added, mqttBindingJson("new", "orbisane/binding" + std::to_string(count + 1)));
    EXPECT_EQ(rowsOf(*inDialog<QListWidget>("mqtt-bindings-list")).back(),
              std::to_string(count + 1) + "-orbisane/binding" + std::to_string(count + 1));
  }
}

TEST_F(MqttBindingsListTest, AddingAfterARemovalCountsTheBindingsLeftAndMayRepeatATopic) {
  Json client = clientWith(4);
  // Sets up the repeat: of four bindings one is removed, three are left, and the next number is 3
  // + 1 = 4, the topic that the last one already has.
  client["bindings"][3]["topic"] = "orbisane/binding4";
  open(client);
  configure();
  dialog->list().select(0);
  click("mqtt-bindings-remove");
  click("mqtt-bindings-add");
  const Json saved = savedList();
  ASSERT_EQ(saved.size(), 4U);
  EXPECT_EQ(saved[2]["topic"], "orbisane/binding4");
  EXPECT_EQ(saved[3]["topic"], "orbisane/binding4");
  // A topic may occur twice but an id may not, since the selection goes by id.
  EXPECT_NE(saved[2]["id"], saved[3]["id"]);
}

TEST_F(MqttBindingsListTest, ACloneGoesToTheEndWithANewIdAndTheTopicCopied) {
  Json client = clientWith(3);
  // The fields are set to distinct values, and the group address and datatype are filled although
  // the source is a system value, so a clone that copied only the fields shown would be noticed.
  Json& source = client["bindings"][1];
  source["direction"] = "publish";
  source["qos"] = 2;
  source["sourceKind"] = "system-value";
  source["groupAddress"] = "1/2/3";
  source["dpt"] = "9.001";
  source["valueId"] = "value-store:sv-1";
  source["payloadFormat"] = "json-path";
  source["jsonPath"] = "state.temperature";
  open(client);
  configure();
  dialog->list().select(1);
  click("mqtt-bindings-clone");
  EXPECT_EQ(reports, 1);
  const Json saved = savedList();
  const std::vector<std::string> ids = idsOf(saved);
  ASSERT_EQ(ids.size(), 4U);
  // The originals keep their order and the copy does not go next to its source.
  EXPECT_EQ((std::vector<std::string>(ids.begin(), ids.begin() + 3)),
            (std::vector<std::string>{"b1", "b2", "b3"}));
  Json copy = saved[3];
  const std::string id = copy["id"];
  // A set drops duplicates, so four entries mean that the new id differs from the three there
  // were.
  EXPECT_EQ(std::set<std::string>({"b1", "b2", "b3", id}).size(), 4U);
  EXPECT_EQ(dialog->selectedId(), id);
  EXPECT_EQ(copy["topic"], "home/t2-copy");
  // Only the id and the topic may differ. Once both are put back, equality with the source proves
  // that the other fields were copied.
  copy["id"] = "b2";
  copy["topic"] = "home/t2";
  EXPECT_EQ(copy, saved[1]);
  EXPECT_EQ(rowsOf(*inDialog<QListWidget>("mqtt-bindings-list")).back(), "4-home/t2-copy");
}

TEST_F(MqttBindingsListTest, RemovingSelectsTheFirstBindingLeft) {
  using Case = orbisane::testing::ListRemovalCase;
  // Each row gives the count, the position removed, the ids left and the id selected then.
  // Removing the last of three selects b1 and not the neighbour b2. A null selection stands for an
  // empty list.
  const std::vector<Case> cases = {
      {3, 1, {"b1", "b3"}, "b1"},
      {3, 0, {"b2", "b3"}, "b2"},
      {3, 2, {"b1", "b2"}, "b1"},
      {1, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace());
    open(clientWith(c.count));
    configure();
    dialog->list().select(static_cast<std::size_t>(c.removed));
    click("mqtt-bindings-remove");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(idsOf(savedList()), c.left);
    if (c.selected == nullptr) {
      EXPECT_FALSE(dialog->selectedId().has_value());
      EXPECT_TRUE(inDialog("mqtt-bindings-add-first")->isVisible());
      // The saved file must hold an empty array after the last removal, not a missing or null
      // list.
      EXPECT_EQ(savedList(), Json::array());
    } else {
      EXPECT_EQ(dialog->selectedId(), c.selected);
    }
  }
}

TEST_F(MqttBindingsListTest, TheRowsReadThePositionAndTheTopicOrBinding) {
  struct Case {
    const char* topic;
    std::size_t index;
    const char* row;
  };
  // The index counts from 0 and the text from 1, so index 11 reads 12. Only an empty topic becomes
  // "binding"; spaces are kept as they are.
  const std::vector<Case> cases = {
      {"home/temp", 0, "1-home/temp"},
      {"", 0, "1-binding"},
      {"", 11, "12-binding"},
      {" spaced ", 2, "3- spaced "},
      {"a/b/c/d/e/f/g/h", 99, "100-a/b/c/d/e/f/g/h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // rowText is static, so the texts can be checked without opening a dialog, even for positions
    // as high as 100.
    EXPECT_EQ(MqttBindingsDialog::rowText(MqttBinding{}.with(&MqttBinding::topic, c.topic), c.index), c.row);
  }
  Json client = clientWith(3);
  client["bindings"][1]["topic"] = "";
  client["bindings"][2]["topic"] = "building/floor-2/east-wing/meeting-room-4/ceiling/light/state";
  open(client);
  configure();
  auto* list = inDialog<QListWidget>("mqtt-bindings-list");
  EXPECT_EQ(rowsOf(*list),
            (std::vector<std::string>{"1-home/t1", "2-binding",
                                      "3-building/floor-2/east-wing/meeting-room-4/ceiling/light/state"}));
  // The long row is cut at the list's edge with an ellipsis, not scrolled.
  EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
  // visualItemRect is in the viewport's coordinates, so a right edge within it means the row is no
  // wider than the visible list.
  EXPECT_LE(list->visualItemRect(list->item(2)).right(), list->viewport()->rect().right());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(MqttBindingsListTest, OpeningAndClosingTheDialogChangesNothing) {
  Json client = clientWith(2);
  // Some of these values are not among the entries of their drop-downs, so writing back what the
  // editors show would change the file.
  client["bindings"][0]["direction"] = "both";
  client["bindings"][0]["sourceKind"] = "system-value";
  client["bindings"][0]["valueId"] = "modbus:gone";
  client["bindings"][1]["qos"] = 1;
  client["bindings"][1]["payloadFormat"] = "xml";
  // Save is in the list too: with no edit made it must report nothing, just like the other two.
  for (const char* closer : {"mqtt-bindings-close", "mqtt-bindings-cancel", "mqtt-bindings-save"}) {
    SCOPED_TRACE(closer);
    open(client);
    configure();
    // Going to the second binding and back fills the detail from both, so each stored value has
    // passed through the editors before the dialog closes.
    dialog->list().select(1);
    dialog->list().select(0);
    click(closer);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(reports, 0);
    expectUnchangedBySaving();
  }
}

}  // namespace

}  // namespace mqtt_bindings_dialog_list_test
