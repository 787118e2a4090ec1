#pragma once

// The properties pane of an editing state on a small project (the canvas project, with the Hue, Lutron
// and Zigbee records of the fixtures), for the tests of the device forms: an object is selected as the
// project tree selects it, its form is driven by the names of its controls and the object is read back
// from the editing state after each edit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "document/EditorShellPageState.h"
#include "models/CustomClipartLibrary.h"
#include "support/FixtureText.h"
#include "support/TempHome.h"
#include "views/CanvasWindowFixture.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"

namespace orbisane::forms {

// Shown as title and text when a comparison fails.
inline void PrintTo(const ReportedHelp& help, std::ostream* out) {
  *out << help.title.toStdString() << ": " << help.text.toStdString();
}

}  // namespace orbisane::forms

namespace orbisane::testing {

// The fixtures' Hue, Lutron and Zigbee records in the canvas project, with two more enabled Zigbee
// RGB lights ("Desk lamp", and one without a name) after the fixture's disabled one.
inline Json deviceFormProjectMap() {
  Json project = canvasProjectMap();
  project["hue"] = Json::parse(fixtureText("hue.json"));
  project["lutron"] = Json::parse(fixtureText("lutron.json"));
  Json zigbee = Json::parse(fixtureText("zigbee.json"));
  const auto light = [](const char* id, const char* name) {
    const std::string slug = std::string("zigbee:") + id;
    return Json{{"id", id},
                {"name", name},
                {"kind", "rgb-light"},
                {"enabled", true},
                {"onOffValueId", slug + ".onOff"},
                {"brightnessValueId", slug + ".brightness"},
                {"colorValueId", slug + ".color"}};
  };
  zigbee["devices"].push_back(light("zb-desk", "Desk lamp"));
  zigbee["devices"].push_back(light("zb-plain", ""));
  project["zigbee"] = std::move(zigbee);
  return project;
}

class DeviceFormPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    open(deviceFormProjectMap());
  }
  void TearDown() override {
    pane.reset();
    CustomClipartLibrary::replace(nullptr);
  }

  void open(const Json& project) {
    pane.reset();
    state.openProjectMap(project, home.path() / "villa.json");
    // The column around the pane shows what a touched field reports.
    pane = std::make_unique<views::inspector::PropertiesPane>(
        state, [this](const views::inspector::ReportedHelp& help) { helps.push_back(help); });
  }

  // Adds an object of the type as the add menu does (with the catalogue's defaults); its id.
  std::string add(const std::string& type) {
    state.addObject(type, QPointF(480, 320));
    return state.selectedObject()->id;
  }
  // Adds the object with the properties given over the catalogue's defaults; its id.
  std::string add(const std::string& type, const Json& properties) {
    const std::string id = add(type);
    FieldEdits edits;
    for (const auto& [key, value] : properties.items()) edits.push_back({key, value});
    state.updateObject(id, edits);
    state.isDirty = false;
    return id;
  }

  // Selects the object in the pane and lets its form send what it sends once it is drawn.
  QWidget* select(const std::string& id) {
    pane->showSelection({QString::fromStdString("function:" + id), std::nullopt, std::nullopt});
    form = pane->currentForm();
    settle();
    return form;
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  const SmartObject& object(const std::string& id) const {
    for (const SmartObjectPtr& o : state.objects) {
      if (o->id == id) return *o;
    }
    throw std::runtime_error("no object " + id);
  }
  Json bag(const std::string& id) const { return *object(id).properties; }

  QString name(const std::string& suffix) const { return QString::fromStdString(stem + "-" + suffix); }
  template <class T = QWidget>
  T* control(const std::string& suffix) const {
    T* found = form ? form->findChild<T*>(name(suffix)) : nullptr;
    EXPECT_NE(found, nullptr) << suffix;
    return found;
  }
  bool has(const std::string& suffix) const { return form && form->findChild<QWidget*>(name(suffix)); }
  bool shown(const std::string& suffix) const { return control(suffix)->isVisibleTo(form); }
  // The suffixes of the list that the form shows, in the list's order.
  std::vector<std::string> shownOf(const std::vector<std::string>& suffixes) const {
    std::vector<std::string> visible;
    for (const std::string& suffix : suffixes) {
      if (shown(suffix)) visible.push_back(suffix);
    }
    return visible;
  }
  // A text put into the field as one edit (a paste over all of it), and the events that follow.
  void paste(const std::string& suffix, const QString& text) {
    QLineEdit* field = control<QLineEdit>(suffix);
    field->selectAll();
    field->insert(text);
    settle();
  }
  void choose(const std::string& suffix, const QString& shownText) {
    QComboBox* box = control<QComboBox>(suffix);
    const int index = box->findText(shownText);
    ASSERT_GE(index, 0) << shownText.toStdString();
    box->setCurrentIndex(index);
    settle();
  }
  QStringList entries(const std::string& suffix) const {
    QStringList items;
    QComboBox* box = control<QComboBox>(suffix);
    for (int i = 0; box && i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  // What the form reports for the help pane after a press in the field: on its control, or on the
  // caption of a drop-down (whose popup would take the next presses).
  views::inspector::ReportedHelp touch(const std::string& suffix) {
    helps.clear();
    QWidget* target = control(suffix);
    if (qobject_cast<QComboBox*>(target) != nullptr) {
      target = target->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (target == nullptr) return {};
    // Only pressed: a release would click a button open.
    QTest::mousePress(target, Qt::LeftButton);
    return helps.empty() ? views::inspector::ReportedHelp{} : helps.back();
  }
  // The grey texts of the form (notes, the Bus type echo).
  QStringList texts() const {
    QStringList all;
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (label->isVisibleTo(form)) all << label->text();
    }
    return all;
  }

  TempHome home;
  document::EditorShellPageState state{false};
  std::unique_ptr<views::inspector::PropertiesPane> pane;
  QWidget* form = nullptr;
  std::string stem;
  std::vector<views::inspector::ReportedHelp> helps;
};

}  // namespace orbisane::testing
