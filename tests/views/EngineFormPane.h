#pragma once

// An engine form on an open project with autosave on, wired to the editing state as the properties
// pane wires it: the project is saved and opened, the form is made by its factory and shown, and an
// edit of the editing state refreshes it. Only the saves at once reach the file during a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "views/WidgetLookup.h"
#include "views/forms/PropertyFormSite.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace orbisane::testing {

class EngineFormPane : public ::testing::Test {
 public:
  // blockKey: the engine's key in the project map; treeKey: the Server tree row the form belongs to.
  EngineFormPane(std::string blockKey, std::string treeKey)
      : blockKey_(std::move(blockKey)), treeKey_(std::move(treeKey)) {}

  void TearDown() override { form.reset(); }

  // Saves the project map under the name, opens it and shows the form the factory makes.
  void show(Json projectMap, const std::string& projectName, const forms::PropertyFormFactory& make) {
    form.reset();
    helps.clear();
    file = ProjectFileService::save(std::move(projectMap), projectName);
    fileBefore = readBytes(file);
    state.openProjectMap(ProjectFileService::load(file), file);
    state.autosaveDelayMs = 600'000;
    state.isDirty = false;
    heldBefore = state.buildProjectJson(*state.project, state.project->gateway()).dump();
    state.onChanged = [this] {
      if (form) made.refresh(site());
    };
    made = make(site());
    form.reset(made.widget);
    form->resize(520, 900);
    form->show();
    settle();
  }

  forms::PropertyFormSite site() {
    return views::inspector::paneFormSite(
        state, [this](const auto& help) { helps.push_back(help); }, QString::fromStdString(treeKey_), nullptr,
        nullptr, state.liveGatewaySettings());
  }

  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // The engine's block as the editing state holds it, and as the file holds it.
  Json held() { return state.buildProjectJson(*state.project, state.project->gateway())[blockKey_]; }
  Json saved() { return ProjectFileService::load(file)[blockKey_]; }

  // Nothing shown changed the project: the editing state holds what it held before the form showed,
  // nothing was saved, and saved now the file is what the same project saves as when nothing was
  // shown (the save time aside).
  void expectUnchangedBySaving() {
    settle();
    EXPECT_FALSE(state.isDirty);
    EXPECT_EQ(state.buildProjectJson(*state.project, state.project->gateway()).dump(), heldBefore);
    EXPECT_EQ(readBytes(file), fileBefore);
    const std::filesystem::path untouchedFile = home.path() / "untouched.orbix";
    std::filesystem::copy_file(file, untouchedFile, std::filesystem::copy_options::overwrite_existing);
    document::EditorShellPageState untouched{true};
    untouched.openProjectMap(ProjectFileService::load(untouchedFile), untouchedFile);
    untouched.autosaveNow();
    state.autosaveNow();
    EXPECT_EQ(withoutSaveTime(readBytes(file)), withoutSaveTime(readBytes(untouchedFile)));
  }

  static std::string withoutSaveTime(const std::string& bytes) {
    return QString::fromStdString(bytes)
        .replace(QRegularExpression(R"("savedAt": "[^"]*")"), "")
        .toStdString();
  }

  template <class T = QWidget>
  T* named(const char* name) {
    return childNamed<T>(*form, name);
  }
  void pick(const char* name, const QString& entry) {
    auto* box = named<QComboBox>(name);
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }

  TempHome home;
  document::EditorShellPageState state{true};
  std::filesystem::path file;
  std::string fileBefore;
  std::string heldBefore;  // the whole project as the editing state holds it before the form shows
  std::vector<forms::ReportedHelp> helps;
  forms::PropertyForm made;
  std::unique_ptr<QWidget> form;

 private:
  std::string blockKey_;
  std::string treeKey_;
};

}  // namespace orbisane::testing
