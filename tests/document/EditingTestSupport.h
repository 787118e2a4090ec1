/*
 * Gives tests of page and object operations a ready project state to work on, without a window.
 * The fixture fills the state with two panels and three pages and hooks its callbacks, so that
 * messages and view updates are recorded in the fixture. A test adds objects, runs an operation on
 * the state, then asks what was shown, what was saved and where the objects are. Checks for
 * messages and for saving use up what they report, so each covers only the time since the last
 * one.
 */
#pragma once

// A small open project for the tests of the page and object operations: two panels with pages, a
// project file in a temporary home, and a record of the messages and view updates.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"

namespace orbisane::testing {

// Comparable so that whole lists of messages can be checked at once, and printable so that a
// failed check shows text and duration.
struct ShownMessage {
  std::string text;
  int milliseconds;
  bool operator==(const ShownMessage&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ShownMessage& m) {
    return out << '"' << m.text << "\" for " << m.milliseconds << " ms";
  }
};

struct ObjectSpec {
  std::string id;
  std::string pageId;
  double x = 0;
  double y = 0;
  double width = 56;
  double height = 56;
  double scale = 1;
  std::string label;
  std::string type = "switch";
};

// The object is const once it is shared, so a changed object has to be a new one put in its place.
inline SmartObjectPtr makeObject(const ObjectSpec& spec) {
  SmartObject object;
  object.id = spec.id;
  object.pageId = spec.pageId;
  object.type = spec.type;
  object.label = spec.label;
  object.x = spec.x;
  object.y = spec.y;
  object.objectWidth = spec.width;
  object.objectHeight = spec.height;
  object.scale = spec.scale;
  return std::make_shared<const SmartObject>(std::move(object));
}

inline PanelSpec makePanel(const std::string& id, const std::string& profile,
                           const std::string& orientation = "landscape") {
  // with() returns a changed copy, so each result has to be assigned back or the change is lost.
  PanelSpec panel;
  panel = panel.with(&PanelSpec::id, id);
  panel = panel.with(&PanelSpec::name, id);
  panel = panel.with(&PanelSpec::resolutionProfile, profile);
  panel = panel.with(&PanelSpec::orientation, orientation);
  return panel;
}

inline PageSpec makePage(const std::string& id, const std::string& panelId, int index) {
  PageSpec page;
  page = page.with(&PageSpec::id, id);
  page = page.with(&PageSpec::panelId, panelId);
  page = page.with(&PageSpec::name, id);
  page = page.with(&PageSpec::index, index);
  return page;
}

class EditingTest : public ::testing::Test {
 protected:
  static constexpr const char* kPanelA = "panel-a";  // "balanced": 1280 x 800
  static constexpr const char* kPanelB = "panel-b";  // "wide-16-9": 1280 x 720
  static constexpr const char* kPageA0 = "page-a0";
  static constexpr const char* kPageA1 = "page-a1";
  static constexpr const char* kPageB0 = "page-b0";

  // The body runs after all members are built, so the temporary home already exists when the file
  // path is taken from it. The active page must be one of the active panel's pages, as page-a0 is
  // for panel-a.
  EditingTest() {
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Editing");
    header = header.with(&ActiveProject::file, home.projectsFolder() / "editing.orbix");
    state.project = header;
    // Both callbacks hold a pointer to this fixture, so the state must not be copied to anything
    // that outlives it.
    state.onMessage = [this](const std::string& text, int ms) { messages.push_back({text, ms}); };
    state.onChanged = [this] { ++viewUpdates; };
    state.panels = {makePanel(kPanelA, "balanced"), makePanel(kPanelB, "wide-16-9")};
    state.pages = {makePage(kPageA0, kPanelA, 0), makePage(kPageA1, kPanelA, 1),
                   makePage(kPageB0, kPanelB, 0)};
    state.activePanelId = kPanelA;
    state.activePageId = kPageA0;
  }

  // True when the project file was written since the last call; the file is taken away again.
  bool saved() {
    const std::filesystem::path& file = state.project->file();
    const bool written = std::filesystem::exists(file);
    // Removing the file is what makes the next call report only a newer write. A test that needs
    // the file's contents must read them before calling this.
    if (written) ProjectFileService::remove(file);
    return written;
  }

  void addObjects(std::initializer_list<ObjectSpec> specs) {
    for (const ObjectSpec& spec : specs) state.objects.push_back(makeObject(spec));
  }

  // The reference is good only while the state still holds this object. Fetch it again after an
  // operation, which may have put a new object in its place. An unknown id throws and so fails the
  // test.
  const SmartObject& object(const std::string& id) const {
    for (const SmartObjectPtr& o : state.objects) {
      if (o->id == id) return *o;
    }
    throw std::runtime_error("no object " + id);
  }

  QPointF positionOf(const std::string& id) const { return {object(id).x, object(id).y}; }

  // The ids come in the order of the state's list, so a test can check the order of objects as
  // well as which ones exist.
  std::vector<std::string> objectIds() const {
    std::vector<std::string> ids;
    for (const SmartObjectPtr& o : state.objects) ids.push_back(o->id);
    return ids;
  }

  // The messages shown since the last call.
  std::vector<ShownMessage> takeMessages() { return std::exchange(messages, {}); }
  // Exactly this one message was shown since the last check.
  void expectMessage(const std::string& text, int milliseconds) {
    // Takes the messages out even when the check fails, so one wrong message does not also fail
    // the next check.
    EXPECT_EQ(takeMessages(), std::vector<ShownMessage>({{text, milliseconds}}));
  }
  void expectNoMessage() { EXPECT_EQ(takeMessages(), std::vector<ShownMessage>()); }

  TempHome home;
  document::EditorShellPageState state{true};
  std::vector<ShownMessage> messages;
  int viewUpdates = 0;
};

}  // namespace orbisane::testing
