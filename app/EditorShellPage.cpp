#include "app/EditorShellPage.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/EditorDeployFlow.h"
#include "document/EditorProjectExport.h"
#include "models/CustomClipartLibrary.h"
#include "screens/DiagnosticsScreen.h"
#include "screens/PanelStudioScreen.h"
#include "services/AppSettingsService.h"
#include "services/GatewayDeployService.h"
#include "services/GatewayProjectSourceService.h"
#include "theme/PanelFontScope.h"
#include "views/canvas/AddObjectDialog.h"
#include "views/canvas/ArrangePanel.h"
#include "views/canvas/CanvasContextMenuArea.h"
#include "views/canvas/CanvasDisplayToolbar.h"
#include "views/canvas/CanvasFrameHandle.h"
#include "views/canvas/CanvasHeaderBar.h"
#include "views/canvas/CanvasStage.h"
#include "views/canvas/ProjectCanvas.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/MessageBar.h"
#include "views/controls/MessageScope.h"
#include "views/diagnostics/DiagnosticsInputs.h"
#include "views/export/ExportDialog.h"
#include "views/export/GatewayProjectDialog.h"
#include "views/export/NativeSaveDialog.h"
#include "views/inspector/RightPanel.h"
#include "views/projects/ProjectManagerDialog.h"
#include "views/shell/ConfiguratorTopBar.h"
#include "views/shell/SettingsDialog.h"
#include "views/shell/VerticalSplitter.h"

namespace orbisane::app {

namespace {

constexpr int kRevealTries = 10;
constexpr int kRevealMs = 200;

// The ids of the custom clipart images, in their order, joined with ",".
std::string customClipartIds() {
  std::string joined;
  const CustomClipartImageList images = CustomClipartLibrary::images();
  if (!images) return joined;
  for (const CustomClipartImage& image : *images) {
    if (!joined.empty()) joined += ",";
    joined += image.id;
  }
  return joined;
}

}  // namespace

EditorShellPage::EditorShellPage(std::optional<std::filesystem::path> startupFile, QWidget* parent,
                                 FirstFrame firstFrame)
    : EditorShellPage(std::move(startupFile), std::make_unique<document::EditorShellPageState>(), parent,
                      firstFrame) {}

EditorShellPage::EditorShellPage(std::optional<std::filesystem::path> startupFile,
                                 std::unique_ptr<document::EditorShellPageState> state, QWidget* parent,
                                 FirstFrame firstFrame)
    : QWidget(parent),
      state_(std::move(state)),
      startupFile_(std::move(startupFile)),
      inspectorHeldBack_(firstFrame == FirstFrame::inspectorAfter) {
  setObjectName("editor-shell-page");
  buildLayout();
  connectState();
  state_->loadSavedProjects();
  compose();
}

EditorShellPage::~EditorShellPage() {
  state_->onChanged = nullptr;
  state_->onSelectionChanged = nullptr;
  state_->onMessage = nullptr;
  state_->onOpenProjectManager = nullptr;
  // The column's forms may still talk to the state as they go: they go first.
  delete rightPanel_;
  state_->tearDown();
}

void EditorShellPage::connectState() {
  state_->onChanged = [this] { compose(); };
  state_->onSelectionChanged = [this] { composeSelection(); };
  state_->onMessage = [this](const std::string& text, int ms) {
    showMessage(QString::fromStdString(text), ms);
  };
  // Asked for from inside an operation: shown once the operation has finished.
  state_->onOpenProjectManager = [this] { QTimer::singleShot(0, this, [this] { openProjectManager(); }); };
}

void EditorShellPage::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  topBar_ = new views::ConfiguratorTopBar([this](const QString& label) { handleToolbarAction(label); }, this);
  layout->addWidget(topBar_);
  body_ = new QStackedWidget(this);
  body_->setObjectName("editor-body");
  editingArea_ = buildEditingArea(body_);
  body_->addWidget(editingArea_);
  layout->addWidget(body_, 1);
  messageBar_ = new views::MessageBar(this);
  // Over the canvas, never over the properties and their help.
  messageBar_->keepClearOf(rightPanelBox_);
  new views::MessageScope(this,
                          [this](const QString& text, int milliseconds) { showMessage(text, milliseconds); });
}

QWidget* EditorShellPage::buildEditingArea(QWidget* parent) {
  auto* area = new QWidget(parent);
  area->setObjectName("editing-area");
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(buildCanvasColumn(area), 1);
  splitter_ = new views::VerticalSplitter([this](double dx) { state_->dragSplitter(dx, width()); }, area);
  row->addWidget(splitter_);
  rightPanelBox_ = new QWidget(area);
  rightPanelBox_->setObjectName("right-panel-box");
  rightPanelBox_->setAutoFillBackground(true);
  QPalette panelPalette = rightPanelBox_->palette();
  panelPalette.setColor(QPalette::Window, QColor(0xF7, 0xF8, 0xFB));
  rightPanelBox_->setPalette(panelPalette);
  (new QVBoxLayout(rightPanelBox_))->setContentsMargins(0, 0, 0, 0);
  row->addWidget(rightPanelBox_);
  return area;
}

QWidget* EditorShellPage::buildCanvasColumn(QWidget* parent) {
  canvasColumn_ = new QWidget(parent);
  canvasColumn_->setObjectName("canvas-column");
  canvasColumn_->setAutoFillBackground(true);
  QPalette canvasPalette = canvasColumn_->palette();
  canvasPalette.setColor(QPalette::Window, QColor(0x1E, 0x1F, 0x25));
  canvasColumn_->setPalette(canvasPalette);
  auto* column = new QVBoxLayout(canvasColumn_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  headerBar_ = new views::CanvasHeaderBar(canvasColumn_);
  column->addWidget(headerBar_);
  // Made from the outside in, the canvas last and inside its scope: moving a made canvas into each
  // wrapper in turn would resolve its whole tree's font and palette again at every step.
  fontScope_ = new theme::PanelFontScope(nullptr, canvasColumn_);
  canvasStack_ = new views::ArrangePanelStack(
      fontScope_, [this](const std::string& key) { state_->handleArrangeAction(key); },
      [this] {
        state_->showArrangePanel = false;
        compose();
      },
      canvasColumn_);
  // Its inputs are handed over with every composition.
  contextMenuArea_ = new views::CanvasContextMenuArea(canvasStack_, {}, canvasColumn_);
  column->addWidget(contextMenuArea_, 1);
  canvas_ = new views::canvas::ProjectCanvas(fontScope_);
  fontScope_->layout()->addWidget(canvas_);
  return canvasColumn_;
}

void EditorShellPage::compose() {
  topBar_->setPending(state_->isDirty);
  composePanelStudio();
  composeDiagnostics();
  if (panelStudio_) {
    body_->setCurrentWidget(panelStudio_);
  } else if (diagnostics_) {
    body_->setCurrentWidget(diagnostics_);
  } else {
    body_->setCurrentWidget(editingArea_);
  }
  rightPanelBox_->setFixedWidth(static_cast<int>(state_->rightPanelWidth));
  // The canvas column is handed its inputs only while it is shown: behind another screen it would lay
  // out every object of its page for nothing, and it is handed them all when the editing area returns.
  if (editingAreaShown()) composeCanvasColumn();
  composeDisplayToolbar();
  composeRightPanel();
}

bool EditorShellPage::editingAreaShown() const { return body_->currentWidget() == editingArea_; }

void EditorShellPage::composeSelection() {
  if (!editingAreaShown()) return;  // the whole area is composed when it returns
  if (state_->activePanel() != nullptr) {
    canvas_->setSelection(state_->selection.primary, state_->selection.further);
  }
  contextMenuArea_->setInputs(contextMenuInputs());
  composeRightPanel();
}

void EditorShellPage::composeRightPanel() {
  if (!editingAreaShown()) {
    if (rightPanel_) {
      rightPanelBox_->layout()->removeWidget(rightPanel_);
      rightPanel_->hide();
      rightPanel_->deleteLater();
      rightPanel_ = nullptr;
    }
    return;
  }
  if (inspectorHeldBack_) return;
  if (!rightPanel_) {
    rightPanel_ = new views::inspector::RightPanel(
        *state_, [this](const std::string& id) { goToObject(id); }, rightPanelBox_);
    rightPanelBox_->layout()->addWidget(rightPanel_);
    // Added to a window already on screen, a layout would only show it later, after whatever the
    // event queue holds (the start-up file's opening among it): it is shown as it is made.
    rightPanel_->show();
  }
  rightPanel_->refresh();
}

// ---- The Panel Studio screen -----------------------------------------------------------------

void EditorShellPage::composePanelStudio() {
  if (!state_->showPanelStudio) {
    if (panelStudio_) {
      // Leaving the screen drops its state, an unfinished edit included.
      body_->removeWidget(panelStudio_);
      panelStudio_->hide();
      panelStudio_->deleteLater();
      panelStudio_ = nullptr;
    }
    return;
  }
  if (!panelStudio_) {
    // Made inside the body, so that the window's style reaches it as it is built, not afterwards.
    panelStudio_ = buildPanelStudio();
    // The screen stays when the project is closed under it; a panel added then could never be saved.
    panelStudio_->setChangeGuard([this] { return requireProject(); });
    body_->addWidget(panelStudio_);
  } else {
    // An edit begun on a project that has since been replaced ends, even where the new project's
    // panel at its place bears the same id (a copy of the same project).
    if (panelStudioProjectGeneration_ != state_->projectGeneration && panelStudio_->state().editingIndex) {
      panelStudio_->cancelEdit();
    }
    // The shell may have refilled the panel list (another project opened, or the project closed).
    panelStudio_->panelsChanged();
  }
  panelStudioProjectGeneration_ = state_->projectGeneration;
  if (!state_->project) {
    panelStudio_->setOverview(std::nullopt);
    return;
  }
  const std::optional<GatewaySeed> gateway = state_->liveGatewaySettings();
  panelStudio_->setOverview(screens::PanelStudioOverview{
      state_->project->name(), state_->pages.size(), state_->objects.size(),
      state_->engines.knxGroupAddresses.size(), gateway ? gateway->users().size() : 0});
}

screens::PanelStudioScreen* EditorShellPage::buildPanelStudio() {
  document::EditorShellPageState& state = *state_;
  return new screens::PanelStudioScreen(
      [this] {
        state_->showPanelStudio = false;
        compose();
      },
      state.panels,
      [&state](const std::string& panelId) {
        state.activePanelId = panelId;  // the active page stays as it is
        state.changed();
        state.saveNow();
      },
      [&state](const std::string& panelId) { state.removePanelContent(panelId); },
      [&state] {
        state.changed();
        state.saveNow();
      },
      [this](const QString& text, int milliseconds) { showMessage(text, milliseconds); }, body_);
}

// ---- The Local Diagnostics screen ----------------------------------------------------------------

void EditorShellPage::composeDiagnostics() {
  if (!state_->showDiagnostics || state_->showPanelStudio) {
    if (diagnostics_) {
      // Closing stops the CAN poll at once; the screen, its state and any late reply go with it.
      body_->removeWidget(diagnostics_);
      diagnostics_->close();
      diagnostics_->deleteLater();
      diagnostics_ = nullptr;
    }
    return;
  }
  if (diagnostics_) {
    diagnostics_->inputsChanged();
    return;
  }
  diagnostics_ = new screens::DiagnosticsScreen(
      [this] {
        state_->showDiagnostics = false;
        compose();
      },
      [this] { return views::diagnostics::diagnosticsInputsOf(*state_); },
      [this](const QString& text, int milliseconds) { showMessage(text, milliseconds); });
  body_->addWidget(diagnostics_);
}

// ---- The canvas column and the display toolbar --------------------------------------------------

void EditorShellPage::composeCanvasColumn() {
  composeHeaderBar();
  views::canvas::CanvasInputs inputs;  // without an active panel: the empty canvas, no font scope colour
  const PanelSpec* panel = state_->activePanel();
  if (panel != nullptr) {
    inputs.page = state_->canvasPage().value_or(NavigationPage{});
    inputs.designSize = document::EditorShellPageState::designSizeFor(*panel);
    inputs.selectedObjectId = state_->selection.primary;
    inputs.multiSelectedObjectIds = state_->selection.further;
    inputs.theme = panel->theme();
    inputs.canvasColor = panel->canvasColor();
    inputs.showGrid = state_->showGrid;
    inputs.runTest = state_->runTest;
    inputs.gatewayAddress = liveGatewayAddress();
    inputs.engines = &state_->engineBlockHolders();
    inputs.operations = canvasOperations();
  }
  fontScope_->setColor(
      panel ? theme::effectivePanelFontColor(panel->theme(), panel->canvasColor(), panel->fontColor())
            : std::nullopt);
  canvas_->setInputs(std::move(inputs));
  canvasStack_->setPanelShown(state_->showArrangePanel);
  contextMenuArea_->setInputs(contextMenuInputs());
}

views::CanvasContextMenuInputs EditorShellPage::contextMenuInputs() {
  views::CanvasContextMenuInputs inputs;
  document::EditorShellPageState& state = *state_;
  inputs.createPage = [&state](const CreatePageResult& result) { state.createPage(result); };
  inputs.addObject = [this](const std::string& type, QPointF global) {
    state_->addObject(type, designPointForGlobal(global));
  };
  inputs.subjectText = contextMenuSubject();
  inputs.selectedObjectId = state.selection.primary;
  inputs.remove = [&state] { state.removeSelectedObject(); };
  inputs.cut = [&state] { state.cutSelectedObject(); };
  inputs.copy = [&state] { state.copySelectedObject(); };
  inputs.duplicate = [&state] { state.duplicateSelectedObject(); };
  inputs.paste = [this](QPointF global) {
    state_->pasteObject(designPointForGlobal(global), !state_->clipboard.fromCut());
  };
  inputs.pasteWithoutSuffix = [this](QPointF global) {
    state_->pasteObject(designPointForGlobal(global), false);
  };
  inputs.showArrange = [this] {
    state_->showArrangePanel = true;
    compose();
  };
  inputs.showMessage = [this](const QString& text, int milliseconds) { showMessage(text, milliseconds); };
  return inputs;
}

std::optional<QString> EditorShellPage::contextMenuSubject() const {
  if (const SmartObject* object = state_->selectedObject()) return QString::fromStdString(object->label);
  if (const PageSpec* page = state_->activePage()) return QString::fromStdString(page->name());
  if (const PanelSpec* panel = state_->activePanel()) return QString::fromStdString(panel->name());
  return std::nullopt;
}

void EditorShellPage::composeHeaderBar() {
  views::CanvasHeaderBarInputs inputs;
  inputs.panels = state_->panels;
  inputs.activePanelId = state_->activePanelId;
  inputs.onSelectPanel = [this](const std::string& id) { state_->selectPanel(id); };
  inputs.pages = state_->pagesForActivePanel();
  inputs.activePageId = state_->activePageId;
  inputs.onSelectPage = [this](const std::string& id) { state_->selectPage(id); };
  inputs.onRemovePage = [this](const std::string& id) { state_->removePage(id); };
  if (const PanelSpec* panel = state_->activePanel()) {
    inputs.theme = panel->theme().empty() ? "dark" : panel->theme();
    inputs.headerColor = panel->headerColor();
  }
  headerBar_->setInputs(std::move(inputs));
}

views::canvas::CanvasOperations EditorShellPage::canvasOperations() {
  views::canvas::CanvasOperations operations;
  document::EditorShellPageState& state = *state_;
  operations.select = [this](const std::optional<std::string>& id) {
    // A tap on the object that is selected already brings its form back into the pane.
    const bool tappedAgain = id && state_->selection.primary == id;
    state_->selectObject(id);
    if (tappedAgain && rightPanel_) rightPanel_->showShellObject(*id);
  };
  operations.toggleMultiSelection = [&state](const std::string& id) { state.toggleMultiSelectObject(id); };
  operations.remove = [&state] { state.removeSelectedObject(); };
  operations.cut = [&state] { state.cutSelectedObject(); };
  operations.copy = [&state] { state.copySelectedObject(); };
  operations.paste = [&state] { state.pasteObject(std::nullopt, !state.clipboard.fromCut()); };
  operations.duplicate = [&state] { state.duplicateSelectedObject(); };
  operations.nudge = [&state](double dx, double dy) { state.nudgeSelectedObject(dx, dy); };
  operations.pushUndoSnapshot = [&state] { state.pushUndoSnapshot(); };
  operations.move = [&state](const std::string& id, double x, double y, bool snap) {
    state.moveObject(id, x, y, snap);
  };
  operations.updateGeometry = [&state](const std::string& id, const views::canvas::FrameGeometry& geometry) {
    state.updateObject(id, {{"x", geometry.x},
                            {"y", geometry.y},
                            {"objectWidth", geometry.objectWidth},
                            {"objectHeight", geometry.objectHeight}});
  };
  operations.simulateSwitchTap = [&state](const std::string& id) { state.simulateSwitchTap(id); };
  return operations;
}

QString EditorShellPage::liveGatewayAddress() const {
  const std::optional<GatewaySeed> gateway = state_->liveGatewaySettings();
  return GatewayDeployService::normalizeAddress(
      gateway ? std::optional(QString::fromStdString(gateway->localIp())) : std::nullopt);
}

void EditorShellPage::composeDisplayToolbar() {
  const PanelSpec* panel = state_->activePanel();
  if (panel == nullptr) {
    topBar_->setDisplayToolbar(nullptr);
    return;
  }
  if (!displayToolbar_) {
    displayToolbar_ = new views::CanvasDisplayToolbar;
    topBar_->setDisplayToolbar(displayToolbar_);
  }
  views::CanvasDisplayToolbarInputs inputs;
  inputs.theme = panel->theme();
  inputs.canvasColor = panel->canvasColor();
  inputs.headerColor = panel->headerColor();
  inputs.fontColor = panel->fontColor();
  inputs.onThemeChanged = [this](const std::string& theme) {
    if (const PanelSpec* active = state_->activePanel())
      state_->updatePanelTheme(std::string(active->id()), theme);
  };
  inputs.onColorChanged = [this](const std::string& slot, const std::string& color) {
    const PanelSpec* active = state_->activePanel();
    if (active == nullptr) return;
    const auto colorFor = [&](const char* target) {
      return slot == target ? std::optional(color) : std::nullopt;
    };
    state_->updatePanelTheme(std::string(active->id()), std::string(active->theme()), colorFor("canvas"),
                             colorFor("header"), colorFor("font"));
  };
  inputs.onPickColor = [this](const QColor& initial) {
    return views::showPanelColorPicker(window(), initial);
  };
  inputs.showGrid = state_->showGrid;
  inputs.onShowGridChanged = [this](bool on) {
    state_->showGrid = on;
    compose();
  };
  inputs.snapToGrid = state_->snapToGrid;
  inputs.onSnapToGridChanged = [this](bool on) {
    state_->snapToGrid = on;
    compose();
  };
  inputs.runTest = state_->runTest;
  inputs.onRunTestChanged = [this](bool on) {
    state_->runTest = on;
    compose();
    showMessage(on ? "Run Test enabled. Clicking a switch simulates a press (no live KNX bus yet)."
                   : "Run Test disabled.",
                2000);
  };
  displayToolbar_->setInputs(std::move(inputs));
}

void EditorShellPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (firstFrameAwaited_) return;
  firstFrameAwaited_ = true;
  // The top bar is drawn in every frame: its first paint is the window's first frame.
  topBar_->installEventFilter(this);
}

bool EditorShellPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == topBar_ && event->type() == QEvent::Paint) {
    topBar_->removeEventFilter(this);
    // Once that frame is on screen, the inspector's content is made, if it was held back; then the
    // project or the manager follows: the empty editor shows first (and not a black window under the
    // manager).
    if (inspectorHeldBack_) QTimer::singleShot(0, this, [this] { showHeldBackInspector(); });
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
  }
  return QWidget::eventFilter(watched, event);
}

void EditorShellPage::showHeldBackInspector() {
  inspectorHeldBack_ = false;
  composeRightPanel();
}

void EditorShellPage::afterFirstFrame() {
  if (startupFile_) {
    state_->openStartupFile(*startupFile_);
  } else {
    openProjectManager();
  }
}

void EditorShellPage::showMessage(const QString& text, int milliseconds) {
  messageBar_->showMessage(text, milliseconds);
}

bool EditorShellPage::requireProject() {
  if (state_->project) return true;
  showMessage("Create or open a project first.", 2000);
  openProjectManager();
  return false;
}

// After an undo or redo the inspector shows the selection as it now is.
void EditorShellPage::historyStepped() {
  if (rightPanel_) rightPanel_->historyStepped();
}

void EditorShellPage::handleToolbarAction(const QString& label) {
  static const std::map<QString, std::function<void(EditorShellPage&)>> actions = {
      {"Project", [](EditorShellPage& p) { p.openProjectManager(); }},
      {"Save", [](EditorShellPage& p) { p.state().saveProject(); }},
      {"Add", [](EditorShellPage& p) { p.openAddObjectDialog(); }},
      // Like the Delete key: the selected objects go.
      {"Delete", [](EditorShellPage& p) { p.state().removeSelectedObject(); }},
      {"Arrange",
       [](EditorShellPage& p) {
         p.state().showArrangePanel = true;
         p.compose();
       }},
      {"Undo",
       [](EditorShellPage& p) {
         p.state().undo();
         p.historyStepped();
       }},
      {"Redo",
       [](EditorShellPage& p) {
         p.state().redo();
         p.historyStepped();
       }},
      {"Cut", [](EditorShellPage& p) { p.state().cutSelectedObject(); }},
      {"Copy", [](EditorShellPage& p) { p.state().copySelectedObject(); }},
      {"Paste",
       [](EditorShellPage& p) { p.state().pasteObject(std::nullopt, !p.state().clipboard.fromCut()); }},
      {"Deploy", [](EditorShellPage& p) { p.openDeployDialog(); }},
      {"Export", [](EditorShellPage& p) { p.openExportDialog(); }},
      {"Diagnostics",
       [](EditorShellPage& p) {
         p.state().showDiagnostics = true;
         p.compose();
       }},
      {"Panel Studio",
       [](EditorShellPage& p) {
         if (!p.requireProject()) return;
         p.state().showPanelStudio = true;
         p.compose();
       }},
      {"Clip Art", [](EditorShellPage& p) { p.openClipartLibrary(); }},
      {"Settings", [](EditorShellPage& p) { p.openSettingsDialog(); }},
  };
  if (const auto action = actions.find(label); action != actions.end()) action->second(*this);
}

void EditorShellPage::openProjectManager() {
  if (projectManagerOpen_) return;
  projectManagerOpen_ = true;
  // The manager reads and writes project files, the open project's among them (a rename moves it to
  // a new file, a clone or an export copies it): a pending autosave is written first, so that they
  // take the project as edited, and no late write puts the edit into a file the manager renamed away.
  state_->flushPendingAutosave();
  views::ProjectManagerCallbacks callbacks;
  callbacks.onProjectCreated = [this](const ProjectWizardResult& result, ProjectEntry& entry) {
    state_->handleProjectCreated(result, entry);
  };
  callbacks.onProjectOpened = [this](const ProjectEntry& entry) { state_->handleProjectOpened(entry); };
  callbacks.onCloseProject = [this] { state_->handleCloseProject(); };
  callbacks.onOpenFromGateway = [this] {
    QTimer::singleShot(0, this, [this] { openGatewayProjectDialog(); });
  };
  std::optional<std::filesystem::path> activePath;
  if (state_->project) activePath = state_->project->file();
  views::ProjectManagerDialog dialog(state_->savedProjects, activePath, std::move(callbacks), window());
  // The message that led here (a project is needed first, a start-up file did not open) would be
  // hidden under the manager: it moves onto the manager for the rest of its time.
  if (messageBar_->showing()) {
    dialog.showMessage(messageBar_->text(), messageBar_->remainingMs());
    messageBar_->hide();
  }
  dialog.exec();
  projectManagerOpen_ = false;
  compose();
}

void EditorShellPage::openSettingsDialog() {
  views::SettingsDialog dialog(
      state_->autosaveOn,
      [this](bool on) {
        state_->autosaveOn = on;
        compose();
        try {
          AppSettingsService::saveAutosaveEnabled(on);
        } catch (const std::exception& error) {
          showMessage(QString::fromStdString(error.what()), 4000);
        }
      },
      window());
  dialog.exec();
}

void EditorShellPage::openClipartLibrary() {
  if (!requireProject()) return;
  const std::string before = customClipartIds();
  const QPointer<EditorShellPage> guard(this);
  views::ClipartGalleryDialog::manage(window());
  if (guard && customClipartIds() != before) state_->saveNow();
}

void EditorShellPage::openAddObjectDialog() {
  // Modal, but not waited for: the dialog runs its pick and closes itself.
  auto* dialog = new views::AddObjectDialog(
      [this](const std::string& type) { addObjectAtStageCentre(type); },
      [this](const CreatePageResult& result) { state_->createPage(result); }, window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void EditorShellPage::addObjectAtStageCentre(const std::string& type) {
  views::canvas::CanvasStage* stage = canvas_ ? canvas_->stage() : nullptr;
  state_->addObject(type, stage ? stage->designCentre() : std::nullopt);
}

std::optional<QPointF> EditorShellPage::designPointForGlobal(QPointF global) const {
  views::canvas::CanvasStage* stage = canvas_ ? canvas_->stage() : nullptr;
  return stage ? stage->designPointForGlobal(global) : std::nullopt;
}

void EditorShellPage::openDeployDialog() {
  if (!requireProject()) return;
  EditorDeployFlow(this, *state_, [this](const std::string& objectId) { goToObject(objectId); }).start();
}

void EditorShellPage::openExportDialog() {
  const std::optional<QString> projectName =
      state_->project ? std::optional(QString::fromStdString(state_->project->name())) : std::nullopt;
  const QPointer<EditorShellPage> guard(this);
  const std::optional<views::ExportChoice> choice = views::ExportDialog::ask(projectName, window());
  if (!guard || !isVisible() || !choice) return;
  if (*choice == views::ExportChoice::fromGateway) {
    openGatewayProjectDialog();
  } else {
    document::exportProjectFile(*state_, exportPathChooser());
  }
}

ExportPathChooser EditorShellPage::exportPathChooser() {
  return exportPathChooser_ ? exportPathChooser_ : views::nativeSaveDialog(window());
}

void EditorShellPage::openGatewayProjectDialog() {
  // The gateway as currently edited; with its address blank, the one last downloaded from.
  const std::optional<GatewaySeed> gateway = state_->liveGatewaySettings();
  views::GatewayProjectDialogInputs inputs;
  inputs.initialAddress = gateway ? QString::fromStdString(gateway->localIp()).trimmed() : QString();
  if (inputs.initialAddress.isEmpty())
    inputs.initialAddress = QString::fromStdString(AppSettingsService::loadLastGatewayAddress());
  inputs.initialToken = gateway ? QString::fromStdString(gateway->deployToken()) : QString();
  inputs.open = [this](const Json& project) { document::openProjectFromGateway(*state_, project); };
  inputs.remember = [](const QString& address) {
    AppSettingsService::saveLastGatewayAddress(address.toStdString());
  };
  inputs.fetch = [](const QUrl& base, const QString& deployToken) {
    return GatewayProjectSourceService::fetch(base, deployToken);
  };
  inputs.saveText = [this](std::string_view text, const std::string& name) {
    return ProjectExportService::saveText(text, name, exportPathChooser(), state_->savedProjects);
  };
  views::GatewayProjectDialog dialog(std::move(inputs), window());
  dialog.exec();
}

void EditorShellPage::goToObject(const std::string& objectId) {
  if (!state_->handleObjectSelectedFromTree(objectId)) return;
  QTimer::singleShot(0, this, [this, objectId] { revealObjectFrame(objectId, kRevealTries); });
}

void EditorShellPage::revealObjectFrame(const std::string& objectId, int triesLeft) {
  views::canvas::CanvasStage* stage = canvas_ ? canvas_->stage() : nullptr;
  const views::canvas::CanvasFrameHandle* handle = stage ? stage->frameHandle(objectId) : nullptr;
  QWidget* frame = handle ? handle->stage() : nullptr;
  const QRect box = handle ? handle->frameRect() : QRect();
  QScrollArea* scroller = nullptr;
  for (QWidget* w = frame; w != nullptr && scroller == nullptr; w = w->parentWidget()) {
    scroller = qobject_cast<QScrollArea*>(w);
  }
  if (frame == nullptr || scroller == nullptr || !frame->isVisible()) {
    if (triesLeft > 1) {
      QTimer::singleShot(16, this,
                         [this, objectId, triesLeft] { revealObjectFrame(objectId, triesLeft - 1); });
    }
    return;
  }
  // Centre the frame in the scrolling area.
  const QPoint centre = frame->mapTo(scroller->widget(), box.center());
  for (const auto& [bar, target] :
       {std::pair{scroller->horizontalScrollBar(), centre.x() - scroller->viewport()->width() / 2},
        std::pair{scroller->verticalScrollBar(), centre.y() - scroller->viewport()->height() / 2}}) {
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(kRevealMs);
    animation->setEndValue(std::clamp(target, bar->minimum(), bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

}  // namespace orbisane::app
