#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppExport.h"
#include "app/GatewayFormKey.h"
#include "app/ObjectFrameKey.h"
#include "core/Json.h"
#include "core/SmartObject.h"
#include "models/ActiveProject.h"
#include "models/EngineBlockHolders.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/ProjectDocument.h"
#include "models/ProjectEntry.h"

class QTimer;

namespace orbisane::app {

// The one editing state of the editor, made once per run: the open project (header, panels, pages,
// objects, every engine's settings record under its project key, the KNX data), the selection, the
// clipboard, the undo history, the view switches and the save flags. Nothing else keeps a copy of
// any of it: views are handed values and report changes back through the state's operations.
//
// The engine block holders (knxEngine, zigbee, ... acManager, defaultHvacSystemType) are the members
// of EngineBlockHolders, a plain record of the core, so that the project document is read and
// written without Qt. Two more parts of the open project live in process-wide holders and change
// together with the state: KnxGroupNames::names and the CustomClipartLibrary.
//
// Invariants: panels, pages and objects are the same three list objects for the whole run (the
// Panel Studio edits panels itself); records and objects are replaced, never changed in place; the
// undo and redo stacks hold snapshots of the open project only.
class ORBISANE_APP_EXPORT EditorShellPageState : public EngineBlockHolders {
 public:
  static constexpr double kInitialRightPanelWidth = 550;

  // Autosave as the app settings file says.
  EditorShellPageState();
  explicit EditorShellPageState(bool autosaveEnabled);
  ~EditorShellPageState();
  EditorShellPageState(const EditorShellPageState&) = delete;
  EditorShellPageState& operator=(const EditorShellPageState&) = delete;

  double rightPanelWidth = kInitialRightPanelWidth;  // logical pixels
  bool showPanelStudio = false;
  bool showDiagnostics = false;
  std::vector<ProjectEntry> savedProjects;
  std::optional<ActiveProject> project;  // none: no project is open
  GatewayFormKey gatewayFormKey;
  std::unique_ptr<QTimer> autosaveTimer;  // the pending autosave, none when nothing is pending
  bool autosaveOn;
  bool isDirty = false;
  bool disposed = false;
  std::vector<PanelSpec> panels;
  std::optional<std::string> activePanelId;
  std::vector<PageSpec> pages;  // of every panel
  std::optional<std::string> activePageId;
  // (the engine block holders, inherited)
  bool showGrid = true;
  bool snapToGrid = true;
  bool runTest = false;
  SmartObjectList objects;  // of every page; list order is drawing order
  std::vector<SmartObjectList> undoStack;
  std::vector<SmartObjectList> redoStack;
  std::optional<std::string> selectedObjectId;
  std::map<std::string, std::shared_ptr<ObjectFrameKey>> objectKeys;
  SmartObjectList clipboard;
  bool clipboardFromCut = false;
  std::vector<std::string> multiSelectedObjectIds;  // in the order added, no id twice
  bool showArrangePanel = false;

  const EngineBlockHolders& engineBlockHolders() const { return *this; }

  // The handle of an object's frame, made on the first request.
  std::shared_ptr<ObjectFrameKey> objectKey(const std::string& objectId);

  // The project document of the current editing state, with the given header and gateway settings.
  Json buildProjectJson(const ActiveProject& header, const GatewaySeed& gateway) const;

  // Reads a project map into new values and, only when every block read, makes it the open project.
  // Throws JsonTypeError for a value of the wrong kind; the state is then exactly as it was.
  void openProjectMap(Json projectMap, std::filesystem::path file);

  // Makes a read document the open project: header, lists refilled, the first panel and its first
  // page active, no selected object, every engine holder, the KNX group names and the custom clipart
  // library from the document. Nothing is saved.
  void setOpenedProject(ProjectDocument document);

  // A new project: its header, everything else back to its initial value.
  void setCreatedProject(ActiveProject header);

  // No project: everything of the project back to its initial value. Nothing is saved.
  void closeProject();

 private:
  // What creating and closing share: the project's lists emptied, nothing active or selected, every
  // engine holder at its default, the KNX group names and the custom clipart emptied.
  void resetProjectContent();

  // The project that was open leaves no trace in the history, and nothing of the new one is unsaved.
  // A pending autosave stays pending: it then saves the project open at that time.
  void startNewHistory();

  // The id of the first page of the active panel in ascending index, or none.
  std::optional<std::string> firstPageOfActivePanel() const;
};

}  // namespace orbisane::app
