// The Lutron links and bindings as the saved file holds them: a project whose Lutron dialog (all three
// tabs) and device forms (objects bound to removed devices) were only opened is saved byte for byte
// as it was; an output linked to addresses and a keypad button given a function in the real dialog,
// and a dimmer and a roller shutter bound through their forms, reach the saved file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/CanvasWindowFixture.h"
#include "views/LutronDialogFixture.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/inspector/PropertiesPane.h"

namespace lutron_links_saved_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;
using orbisane::testing::readBytes;

namespace {

// The saving editing state over the canvas project with the Lutron links fixture, and its pane.
struct SavedProject {
  SavedProject() {
    Json project = orbisane::testing::canvasProjectMap();
    project["lutron"] = orbisane::testing::lutronLinksJson();
    state.openProjectMap(project, file);
  }

  // Adds the object as the add menu does, with the properties over its defaults; saved at once, and
  // the autosave the edits started is dropped (it would write the file again with a later time).
  std::string add(const char* type, const Json& properties = Json::object()) {
    state.addObject(type, QPointF(480, 320));
    const std::string id = state.selectedObject()->id;
    FieldEdits edits;
    for (const auto& [key, value] : properties.items()) edits.push_back({key, value});
    if (!edits.empty()) state.updateObject(id, edits);
    state.saveNow();
    return id;
  }
  QWidget* show(const std::string& node) {
    pane.showSelection({QString::fromStdString(node), std::nullopt, std::nullopt});
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return pane.currentForm();
  }
  // Opens the Lutron dialog from the engine form and runs the action in it; the dialog is closed after.
  void inDialog(std::function<void(QDialog&)> action) {
    QWidget* form = show("server-interface:lutron");
    ASSERT_NE(form, nullptr);
    onNextDialog("lutron-dialog", [action = std::move(action)](QDialog& dialog) {
      action(dialog);
      dialog.reject();
    });
    QTest::mouseClick(form->findChild<QPushButton*>("lutron-properties-open"), Qt::LeftButton);
  }
  Json savedObject(const std::string& id) const {
    const Json saved = ProjectFileService::load(file);
    for (const Json& o : saved.at("objects")) {
      if (o.value("id", "") == id) return o;
    }
    return Json();
  }

  orbisane::testing::TempHome home;
  std::filesystem::path file = home.path() / "villa.json";
  document::EditorShellPageState state{true};
  views::inspector::PropertiesPane pane{state, {}};
};

// The Lutron device picker of a device form.
QComboBox* lutronPicker(QWidget& form) {
  const QList<QComboBox*> found = form.findChildren<QComboBox*>(QRegularExpression("-lutron-device$"));
  return found.size() == 1 ? found.front() : nullptr;
}

void pick(QWidget& parent, const QString& name, const QString& entry) {
  auto* box = parent.findChild<QComboBox*>(name);
  ASSERT_NE(box, nullptr) << name.toStdString();
  const int index = box->findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  box->setCurrentIndex(index);
  emit box->activated(index);
}

}  // namespace

TEST(LutronLinksSaved, OpeningTheDialogAndTheFormsOfObjectsBoundToRemovedDevicesChangesNothing) {
  SavedProject p;
  const Json stale = {{"protocol", "Lutron"},
                      {"lutronDevice", "lutron-99"},
                      {"fieldBindings", {{"deviceId", "lutron-99"}, {"level", "lutron:gone.level"}}}};
  std::vector<std::string> ids;
  for (const char* type : {"switch", "dimmer-light", "rgb-lamp", "roller-shutter"})
    ids.push_back(p.add(type, stale));
  ids.push_back(p.add("dimmer-light", {{"protocol", "Lutron"}}));  // bound to nothing yet
  const std::string before = readBytes(p.file);
  ASSERT_FALSE(before.empty());
  for (const std::string& id : ids) {
    QWidget* form = p.show("function:" + id);
    ASSERT_NE(form, nullptr) << id;
    auto* picker = lutronPicker(*form);
    ASSERT_NE(picker, nullptr) << id;
    if (id != ids.back()) EXPECT_EQ(picker->currentText(), "lutron-99 (not found)") << id;
  }
  p.inDialog([](QDialog& dialog) {
    auto* tabs = dialog.findChild<QTabBar*>("lutron-tabs");
    for (int tab : {1, 2, 0}) {
      tabs->setCurrentIndex(tab);
      QCoreApplication::processEvents();
    }
  });
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(p.state.isDirty);
  EXPECT_EQ(readBytes(p.file), before);
}

TEST(LutronLinksSaved, LinksMadeInTheDialogReachTheSavedFile) {
  SavedProject p;
  p.inDialog([](QDialog& dialog) {
    pick(dialog, "lutron-output-device-knx-output-2", "All blinds");
    orbisane::testing::typeOver(dialog, "lutron-output-knx-output-2-value", "3/1/4");
    pick(dialog, "lutron-key-function-knx-key-4", "Scene save");
    orbisane::testing::typeOver(dialog, "lutron-key-scene-knx-key-4", "33");
  });
  p.state.autosaveNow();
  const Json lutron = ProjectFileService::load(p.file).at("lutron");
  EXPECT_EQ(lutron["knxOutputs"][1], (Json{{"id", "knx-output-2"},
                                           {"name", "Blind"},
                                           {"deviceId", "lutron-4"},
                                           {"groups", {{"value", "3/1/4"}}}}));
  EXPECT_EQ(lutron["knxKeys"][1]["function"], "scene-save");
  EXPECT_EQ(lutron["knxKeys"][1]["scene"], 33);
  EXPECT_EQ(lutron["knxKeys"][1]["groups"], (Json{{"switch", "4/0/1"}, {"feedback", "4/0/2"}}));
  EXPECT_EQ(lutron["host"], "192.168.1.60");
}

TEST(LutronLinksSaved, ADimmerAndARollerShutterBoundThroughTheirFormsCarryTheBindings) {
  SavedProject p;
  struct Case {
    const char* type;
    const char* entry;
    Json bindings;
    QStringList offered;
  };
  const Case cases[] = {
      {"dimmer-light",
       "Dining lights",
       {{"deviceId", "lutron-1"}, {"level", "lutron:dining_lights.level"}, {"on", "lutron:dining_lights.on"}},
       {"Choose a Lutron device", "Dining lights"}},
      {"roller-shutter",
       "All blinds",
       {{"deviceId", "lutron-4"}, {"level", "lutron:all_blinds.closed"}, {"on", "lutron:all_blinds.on"}},
       {"Choose a Lutron device", "Blind", "All blinds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string id = p.add(c.type, {{"protocol", "Lutron"}});
    QWidget* form = p.show("function:" + id);
    ASSERT_NE(form, nullptr);
    auto* picker = lutronPicker(*form);
    ASSERT_NE(picker, nullptr);
    QStringList offered;
    for (int i = 0; i < picker->count(); ++i) offered << picker->itemText(i);
    EXPECT_EQ(offered, c.offered);
    picker->setCurrentIndex(picker->findText(c.entry));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    p.state.autosaveNow();
    const Json saved = p.savedObject(id);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["lutronDevice"], c.bindings["deviceId"]);
    EXPECT_EQ(saved["fieldBindings"].dump(), c.bindings.dump());
  }
}

}  // namespace lutron_links_saved_test
