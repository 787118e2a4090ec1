#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "document/EditorShellPageState.h"
#include "models/CustomClipartLibrary.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/CanvasWindowFixture.h"
#include "views/controls/KnxAddressField.h"
#include "views/inspector/PropertiesPane.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"

namespace orbisane::testing {

// A saved project (autosave on) whose objects are shown, one at a time, in the real properties pane of
// a shown window, as the inspector shows them. Edits go through the pane's form into the editing state;
// saved() writes the autosave that is pending and reads the project file back.
class SavedDeviceFormPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    open(canvasProjectMap());
  }
  void TearDown() override {
    window.reset();
    CustomClipartLibrary::replace(nullptr);
  }

  // Opens the project and saves it, then shows the pane with nothing selected.
  void open(const Json& map) {
    window.reset();
    state.openProjectMap(map, file());
    state.saveNow();
    window = std::make_unique<QWidget>();
    window->resize(550, 2400);
    pane = new views::inspector::PropertiesPane(
        state, [this](const views::inspector::ReportedHelp& help) { helps.push_back(help); }, window.get());
    pane->resize(550, 2400);
    window->show();
    settle();
  }

  std::filesystem::path file() const { return home.path() / "villa.orbix"; }
  std::string bytes() const { return readBytes(file()); }

  // A new object of the type, as the add menu makes it (saved at once); its id.
  std::string add(const std::string& type) {
    state.addObject(type, QPointF(480, 320));
    return state.selectedObject()->id;
  }

  // Shows the object's form in the pane, a fresh one unless the object is shown already.
  QWidget& select(const std::string& id) {
    pane->showSelection({QString::fromStdString("function:" + id), std::nullopt, std::nullopt});
    settle();
    return *pane->currentForm();
  }
  // Shows the object's form anew, reading the object as it is now.
  QWidget& reselect(const std::string& id) {
    pane->showSelection({QString("project:root"), std::nullopt, std::nullopt});
    settle();
    return select(id);
  }
  // Whatever a form sends once it is drawn.
  static void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  const SmartObject& object(const std::string& id) const {
    for (const SmartObjectPtr& o : state.objects) {
      if (o->id == id) return *o;
    }
    throw std::runtime_error("no object " + id);
  }
  Json bag(const std::string& id) const { return *object(id).properties; }

  // The project block of the saved file, once the pending autosave is written.
  Json savedProject() {
    if (state.isDirty) state.autosaveNow();
    return ProjectFileService::parse(bytes());
  }
  // The object as the saved file holds it.
  Json saved(const std::string& id) {
    const Json project = savedProject();
    for (const Json& o : project["objects"]) {
      if (o.value("id", "") == id) return o;
    }
    return Json();
  }

  // The control of the shown form by its name (the form's key stem, "-" and the suffix); of two
  // controls of one name, the one shown.
  template <class T = QWidget>
  T* control(const std::string& suffix) const {
    const QString name = QString::fromStdString(stem + "-" + suffix);
    T* first = nullptr;
    for (T* found : pane->currentForm()->findChildren<T*>(name)) {
      if (found->isVisibleTo(pane->currentForm())) return found;
      if (first == nullptr) first = found;
    }
    EXPECT_NE(first, nullptr) << suffix;
    return first;
  }
  // Whether the field is a KNX address field (its line edit carries the field's name).
  bool isKnxAddressField(const std::string& suffix) const {
    for (QWidget* up = control<QLineEdit>(suffix); up != nullptr; up = up->parentWidget()) {
      if (dynamic_cast<views::KnxAddressField*>(up) != nullptr) return true;
    }
    return false;
  }
  bool shown(const std::string& suffix) const {
    const QString name = QString::fromStdString(stem + "-" + suffix);
    for (QWidget* found : pane->currentForm()->findChildren<QWidget*>(name)) {
      if (found->isVisibleTo(pane->currentForm())) return true;
    }
    return false;
  }
  // The suffixes of the list that the form shows now, in the list's order.
  std::vector<std::string> shownOf(const std::vector<std::string>& suffixes) const {
    std::vector<std::string> visible;
    for (const std::string& suffix : suffixes) {
      if (shown(suffix)) visible.push_back(suffix);
    }
    return visible;
  }
  QString text(const std::string& suffix) const { return control<QLineEdit>(suffix)->text(); }
  QString choice(const std::string& suffix) const { return control<QComboBox>(suffix)->currentText(); }
  // A text put into the field as one edit (a paste over all of it).
  void paste(const std::string& suffix, const QString& typed) {
    QLineEdit* field = control<QLineEdit>(suffix);
    field->selectAll();
    field->insert(typed);
  }
  void choose(const std::string& suffix, const QString& entry) {
    QComboBox* box = control<QComboBox>(suffix);
    const int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box->setCurrentIndex(index);
    box->activated(index);
    settle();
  }
  QStringList entries(const std::string& suffix) const {
    QStringList all;
    QComboBox* box = control<QComboBox>(suffix);
    for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
    return all;
  }

  std::string stem;  // the key stem of the forms under test ("hvac-properties")
  TempHome home;
  document::EditorShellPageState state{true};
  std::unique_ptr<QWidget> window;
  views::inspector::PropertiesPane* pane = nullptr;
  std::vector<views::inspector::ReportedHelp> helps;
};

}  // namespace orbisane::testing
