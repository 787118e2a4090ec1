#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CanvasScaler.h"
#include "core/Json.h"
#include "core/NavigationPage.h"
#include "core/ObjectList.h"
#include "core/ObjectListSnapshot.h"
#include "core/SmartObject.h"
#include "document/ObjectClipboard.h"
#include "document/ObjectSelection.h"
#include "models/ActiveProject.h"
#include "models/CreatePageResult.h"
#include "models/EngineBlockHolders.h"
#include "models/FieldEdit.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"
#include "models/ProjectDocument.h"
#include "models/ProjectEntry.h"
#include "models/ProjectWizardResult.h"
#include "orbisane_app_export.h"

#include <QPointF>

class QTimer;

namespace orbisane {
class GatewayLink;
struct KnxExportTable;
}  // namespace orbisane

namespace orbisane::document {

// The one editing state of the editor, made once per run: the open project (header, panels, pages,
// objects, every engine's settings record under its project key, the KNX data), the selection, the
// clipboard, the undo history, the view switches and the save flags. Nothing else keeps a copy of
// any of it: views are handed values and report changes back through the state's operations.
//
// The engine block holders (knxEngine, zigbee, ... acManager, defaultHvacSystemType) are `engines`,
// a plain record of the core, so that the project document is read and written without Qt. Two more parts of
// the open project live in process-wide holders and change together with the state: KnxGroupNames::names and
// the CustomClipartLibrary.
//
// Invariants: panels, pages and objects are the same three list objects for the whole run (the
// Panel Studio edits panels itself); records and objects are replaced, never changed in place; the
// undo and redo stacks hold snapshots of the open project only.
class ORBISANE_APP_EXPORT EditorShellPageState {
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
  std::optional<ActiveProject>
      project;  // none: no project is open; its gateway is what the gateway form shows
  std::unique_ptr<QTimer> autosaveTimer;  // the pending autosave, none when nothing is pending
  bool autosaveOn;
  bool isDirty = false;
  bool disposed = false;
  // Grows each time a project is opened, created or closed: work begun on one project and ended later
  // (an import read off the window's thread) compares it to know the project is still the open one.
  std::uint64_t projectGeneration = 0;
  std::vector<PanelSpec> panels;
  std::optional<std::string> activePanelId;
  std::vector<PageSpec> pages;  // of every panel
  std::optional<std::string> activePageId;
  EngineBlockHolders engines;  // every engine's settings record under its project key, the KNX data
  bool showGrid = true;
  bool snapToGrid = true;
  bool runTest = false;
  ObjectList objects;                         // of every page; list order is drawing order
  std::vector<ObjectListSnapshot> undoStack;  // oldest first; each shares unchanged chunks with its neighbour
  std::vector<ObjectListSnapshot> redoStack;
  ObjectSelection selection;
  ObjectClipboard clipboard;
  bool showArrangePanel = false;

  const EngineBlockHolders& engineBlockHolders() const { return engines; }

  // ---------------------------------------------------------------------------------------------
  // Hooks of the view. The editor window sets them; tests set their own. Every operation that changes
  // what the window shows ends with changed() ("one update of the view").
  std::function<void()> onChanged;
  // A change of the selection alone (a tap on the canvas, a toggle, a group): what shows the selection
  // follows it, nothing else is composed again. Without this hook the view hears changed().
  std::function<void()> onSelectionChanged;
  std::function<void(const std::string& text, int milliseconds)> onMessage;  // transient message bar
  std::function<void()> onOpenProjectManager;                                // show the project manager

  void changed();
  void selectionChanged();
  void showMessage(const std::string& text, int milliseconds);

  // ---------------------------------------------------------------------------------------------
  // Saving and autosave.
  static constexpr int kAutosaveDelayMs = 800;
  int autosaveDelayMs = kAutosaveDelayMs;

  // Marks unsaved changes (with a project open).
  void markDirty();
  // Marks unsaved changes and, with autosave on, saves 800 ms after the last such edit.
  void scheduleAutosave();
  // Saves at once with autosave on; otherwise marks unsaved changes.
  void saveNow();
  // Tells what an edit did, then saves it at once: a write that fails puts its own message in place
  // of this one (the bar shows one message at a time), so a failed save never looks like a success.
  void saveNowAndTell(const std::string& text, int milliseconds);
  // Writes the project file without a message. A failed write is reported and leaves it dirty.
  void autosaveNow();
  // The toolbar's Save: writes, updates the header and the saved-project entry, and confirms.
  void saveProject();
  // The editor goes away: a pending autosave is written at once, and with autosave on so is any
  // other unsaved change (one whose write failed, or made before autosave was turned on).
  void tearDown();
  // The gateway settings as currently edited (the gateway form reports every edit into the project);
  // none without a project.
  std::optional<GatewaySeed> liveGatewaySettings() const;
  // The gateway form's edit, an edit like any other: the project's gateway settings become what the
  // form shows, the project is unsaved and the autosave delay starts again. What was typed therefore
  // stays when the form goes (Panel Studio, Diagnostics, another selection) and is written by the next
  // save of any kind. Nothing happens without a project.
  void gatewayFormEdited(GatewaySeed values);
  // The same for the fields the form changed, by their keys in the settings' table: only those fields
  // change, so a field set elsewhere meanwhile (the KNX address from the KNX engine form) stays.
  void gatewayFormEdited(const FieldEdits& edits);
  // The gateway of these settings, through which every live tool talks to it (the default gateway
  // without a project).
  GatewayLink gatewayLink() const;

  // ---------------------------------------------------------------------------------------------
  // Opening, creating and closing projects.
  void loadSavedProjects();
  void openProjectManager();
  // Opens the entry's file; throws (with the user's message) and leaves the state unchanged on failure.
  void handleProjectOpened(const ProjectEntry& entry);
  // Opens the command-line file, or reports the failure for 5 s and shows the project manager.
  void openStartupFile(const std::filesystem::path& file);
  // Writes the new project's file and makes it the open project; sets the entry's file. Throws.
  void handleProjectCreated(const ProjectWizardResult& result, ProjectEntry& entry);
  // The project manager's close: no project, everything of it reset. Nothing is saved.
  void handleCloseProject();

  // ---------------------------------------------------------------------------------------------
  // Engine settings: every engine form reports through updateEngine, which replaces the record in
  // its holder (even with an equal one) in one update and then saves at once or restarts the
  // autosave delay. The save rules are the records' own (see their field tables).

  // The one update: `store` writes the new value into its holder, then the save rule is applied.
  void updateEngines(const std::function<void(EngineBlockHolders&)>& store, SaveRule rule);

  // Stores the value in its holder, then applies the save rule.
  template <class Value>
  void updateEngine(Value EngineBlockHolders::*holder, Value next, SaveRule rule) {
    updateEngines([&](EngineBlockHolders& held) { held.*holder = std::move(next); }, rule);
  }

  // A whole new record from its form: saved by the rule of the fields whose values changed (for most
  // engines: at once when it is switched on or off, otherwise after the autosave delay).
  template <class Record>
  void updateEngine(Record EngineBlockHolders::*holder, Record next) {
    const SaveRule rule = Record::saveRuleOfReplacing(engines.*holder, next);
    updateEngine(holder, std::move(next), rule);
  }

  // Named fields of the held record, as change(&Record::field, value): merged into it in the order
  // given and saved by the rule of the fields given, whether or not their values differ.
  template <class Record, class... Owner, class... Member>
  void updateEngine(Record EngineBlockHolders::*holder, FieldChange<Owner, Member>... changes) {
    Record next = engines.*holder;
    ((next = next.with(changes.member, std::move(changes.value))), ...);
    updateEngine(holder, std::move(next), Record::saveRuleOf(changes.member...));
  }

  // The project-wide default HVAC system type; saved at once.
  void updateDefaultHvacSystemType(std::string type);
  // The gateway's KNX physical address, set in the gateway settings; autosaved.
  void updateKnxAddress(const std::string& address);
  // Reads the addresses of an export text that the user chose (none: nothing happens).
  void importKnxGroupAddresses(const std::optional<std::string>& exportText);
  // Takes the addresses and group names of an export already read (as the import form reads it off
  // the window's thread).
  void importKnxExport(KnxExportTable&& table);
  void clearKnxGroupAddresses();

  // ---------------------------------------------------------------------------------------------
  // Pages and panels.
  const PanelSpec* activePanel() const;
  const PageSpec* activePage() const;
  std::vector<PageSpec> pagesForActivePanel() const;
  // The objects the canvas shows, in drawing order; none without an active panel.
  std::optional<NavigationPage> canvasPage() const;
  static DesignSize designSizeFor(const PanelSpec& panel);
  // True when objects may be placed; otherwise shows why for 3 s.
  bool hasPageToPlaceObjects();
  static std::string objectCountText(std::size_t count, const std::string& verb);

  void createPage(const CreatePageResult& result);
  // A remote-control page for an IR device or an Apple TV, as the IR and Apple TV dialogs' "Create
  // remote page" asks: a new last page of the active panel named after the device, with the remote's
  // key objects in front of every other object, made the active page with nothing selected, then
  // saved and reported. Undo takes the keys away and leaves the page. Without an active panel it
  // only says so for 3 s.
  void createIrRemote(const IrDevice& device);
  void createAppletvRemote(const AppleTvDevice& device);
  void removePage(const std::string& pageId);
  // Writes each edited field into the page by its row of the page's field table (clamped as a read
  // clamps it); the other fields stay. Autosaved.
  void updatePage(const std::string& pageId, const FieldEdits& edits);
  void removePanelContent(const std::string& panelId);
  void updatePanelTheme(const std::string& panelId, const std::string& theme,
                        std::optional<std::string> canvasColor = std::nullopt,
                        std::optional<std::string> headerColor = std::nullopt,
                        std::optional<std::string> fontColor = std::nullopt);
  // The header bar's choices: a panel with its first page, or a page; the selected object is cleared.
  void selectPanel(const std::string& panelId);
  void selectPage(const std::string& pageId);

  // ---------------------------------------------------------------------------------------------
  // Adding, selecting, moving and updating objects.
  // A new object of the type at the design point of the page (the canvas converts the point where
  // it was dropped); none: where new objects go by default.
  void addObject(const std::string& type, std::optional<QPointF> designPoint);

  const SmartObject* selectedObject() const;
  std::vector<std::string> effectiveSelectedObjectIds() const;
  SmartObjectList selectedObjectsInOrder() const;
  // The canvas's plain tap: that object alone (none clears the selection).
  void selectObject(const std::optional<std::string>& objectId);
  void toggleMultiSelectObject(const std::string& objectId);
  void selectGroup(const SmartObjectList& group);

  double snapCoordinate(double value) const;
  void moveObject(const std::string& objectId, double x, double y, bool snap = true);
  void nudgeSelectedObject(double dx, double dy);

  // Writes each edited field into the object: the label and the five numbers of its own (label, x,
  // y, objectWidth, objectHeight, scale) into their fields, every other key into its property map
  // (added or overwritten, never removed). The size and place are then kept on the active panel's page.
  void updateObject(const std::string& objectId, const FieldEdits& edits);
  void simulateSwitchTap(const std::string& objectId);

  // ---------------------------------------------------------------------------------------------
  // Clipboard, duplicate and delete.
  void copySelectedObject();
  void cutSelectedObject();
  // Pastes at the design point (none: a step beside the copied group).
  void pasteObject(std::optional<QPointF> designPoint, bool newLabels);
  void duplicateSelectedObject();
  void removeSelectedObject();
  static QPointF groupTopLeft(const SmartObjectList& objects);
  SmartObjectList cloneObjectGroup(const SmartObjectList& objects, std::optional<DesignSize> designSize,
                                   const std::string& pageId, bool newLabels, QPointF target);
  std::string buildPastedLabel(const std::string& label, const std::vector<std::string>& batchLabels) const;

  // ---------------------------------------------------------------------------------------------
  // Undo and redo (snapshots of the object list, 80 deep, sharing what an edit left unchanged).
  static constexpr std::size_t kHistoryDepth = 80;
  void pushUndoSnapshot();
  void undo();
  void redo();

  // ---------------------------------------------------------------------------------------------
  // Arrange, align, distribute and layer actions.
  void handleArrangeAction(const std::string& key);
  void applyLayerAction(const std::string& key);
  void applyArrangeAction(const std::string& key);
  void centerSelectionOnCanvas(bool horizontal);

  // ---------------------------------------------------------------------------------------------
  // The window.
  // A splitter drag step: the inspector column takes the movement, clamped to the window width.
  void dragSplitter(double dx, double windowWidth);
  // Selects an object from the project tree or the KNX check and shows its panel and page.
  // Returns true when the object exists (the window then scrolls it into view).
  bool handleObjectSelectedFromTree(const std::string& objectId);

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

  // Writes a pending autosave of the project that is open now (before another project replaces it,
  // or as the session ends).
  void flushPendingAutosave();

 private:
  // Opens a loaded project map from the file (see setOpenedProject); nothing when the state is gone.
  void openLoadedProject(Json projectMap, std::filesystem::path file);
  // The saved-project entry of a project file (throws when the file cannot be read as a project).
  static ProjectEntry entryForFile(const std::filesystem::path& file);
  // Writes the project with the given gateway settings straight from the state's records to its file
  // (a new free file when it has none yet) and returns the file written. Throws on a failed write.
  std::filesystem::path saveProjectFile(const GatewaySeed& gateway) const;

  // ---- Helpers of the page and object operations (declared below this line only) ----

  // What creating and closing share: the project's lists emptied, nothing active or selected, every
  // engine holder at its default, the KNX group names and the custom clipart emptied.
  void resetProjectContent();

  // The project that was open leaves no trace in the history, and nothing of the new one is unsaved;
  // the project generation grows.
  // Callers that replace an open project write its pending autosave first (flushPendingAutosave), so
  // a pending autosave never saves the new project in place of the old one.
  void startNewHistory();

  // Appends a new page of the active panel (there must be one) after its other pages and makes it the
  // active page; returns its id.
  std::string appendPageToActivePanel(const CreatePageResult& values);

  // The start of a remote page: without an active panel it says so and gives none; otherwise it
  // records an undo step, appends the page named after the device and gives its id and the panel's
  // design size.
  struct RemotePageStart {
    std::string pageId;
    DesignSize designSize;
  };
  std::optional<RemotePageStart> beginRemotePage(const std::string& deviceName);
  // Puts the remote's objects in front of every other object, selects nothing, tells what was made
  // (`told`) and saves.
  void addRemoteObjects(std::vector<SmartObject> remoteObjects, const std::string& told);

  // The id of the first page of the active panel in ascending index, or none.
  std::optional<std::string> firstPageOfActivePanel() const;
};

}  // namespace orbisane::document
