#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "document/EditorShellPageState.h"
#include "orbisane_app_export.h"
#include "services/ProjectExportService.h"

class QStackedWidget;

namespace orbisane::views {
class ArrangePanelStack;
class CanvasContextMenuArea;
struct CanvasContextMenuInputs;
class CanvasDisplayToolbar;
class CanvasHeaderBar;
class ConfiguratorTopBar;
class MessageBar;
class VerticalSplitter;
namespace inspector {
class RightPanel;
}
namespace canvas {
class ProjectCanvas;
struct CanvasOperations;
}  // namespace canvas
}  // namespace orbisane::views

namespace orbisane::theme {
class PanelFontScope;
}

namespace orbisane::screens {
class DiagnosticsScreen;
class PanelStudioScreen;
}  // namespace orbisane::screens

namespace orbisane::app {

// The editor window's content, composed from the one editing state after every change: the top bar,
// and under it the editing area (canvas column, splitter, inspector column) or, while open, the
// Panel Studio or Local Diagnostics screen. It holds no project data of its own.
class ORBISANE_APP_EXPORT EditorShellPage : public QWidget {
  Q_OBJECT
 public:
  // What the first frame of a page that is shown shows: everything, or all but the inspector column's
  // content, which is then made as soon as that frame is on screen (before the project or the project
  // manager follows). The column's place and colour are in the first frame either way.
  enum class FirstFrame { whole, inspectorAfter };

  explicit EditorShellPage(std::optional<std::filesystem::path> startupFile, QWidget* parent = nullptr,
                           FirstFrame firstFrame = FirstFrame::whole);
  // Made with a state of the caller's choosing (tests start with autosave on or off).
  EditorShellPage(std::optional<std::filesystem::path> startupFile,
                  std::unique_ptr<document::EditorShellPageState> state, QWidget* parent = nullptr,
                  FirstFrame firstFrame = FirstFrame::whole);
  ~EditorShellPage() override;

  document::EditorShellPageState& state() { return *state_; }

  // The toolbar's dispatcher: runs the operation of the action with that label.
  void handleToolbarAction(const QString& label);

  void openProjectManager();
  void openSettingsDialog();
  void openAddObjectDialog();
  void openClipartLibrary();
  void openDeployDialog();
  void openExportDialog();
  void openGatewayProjectDialog();
  // Where exports ask for their destination: the native save dialog unless a test hands its own.
  void setExportPathChooser(ExportPathChooser choose) { exportPathChooser_ = std::move(choose); }
  // Selects the object and scrolls its frame into view once the canvas shows it.
  void goToObject(const std::string& objectId);

  // Composes the window again from the state.
  void compose();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void historyStepped();
  void connectState();
  void showHeldBackInspector();
  void afterFirstFrame();
  // Each part is made inside its parent, so that the shared style reaches every widget once.
  QWidget* buildEditingArea(QWidget* parent);
  QWidget* buildCanvasColumn(QWidget* parent);
  // The canvas column and the inspector column are shown (no other screen replaces them).
  bool editingAreaShown() const;
  void composeCanvasColumn();
  // What a change of the selection alone changes: the canvas's selection, the context menu's subject
  // and the inspector column.
  void composeSelection();
  void composeHeaderBar();
  void composeDisplayToolbar();
  // Opens a fresh Panel Studio screen while the state asks for it, refreshes it, or drops it.
  void composePanelStudio();
  screens::PanelStudioScreen* buildPanelStudio();
  // Opens a fresh Local Diagnostics screen while the state asks for it (and Panel Studio is not
  // open), hands it the current inputs, or closes it.
  void composeDiagnostics();
  // Refreshes the inspector column while the editing area shows, made anew when it comes back from
  // another screen; dropped (with its selection and forms) while another screen replaces it.
  void composeRightPanel();
  views::canvas::CanvasOperations canvasOperations();
  views::CanvasContextMenuInputs contextMenuInputs();
  // What the context menu's header names: the selected object, else the active page, else the panel.
  std::optional<QString> contextMenuSubject() const;
  // The add-object dialog's add: at the centre of the canvas stage, or the window's origin without one.
  void addObjectAtStageCentre(const std::string& type);
  // A screen point in design pixels of the page the canvas shows; none without a laid-out canvas.
  std::optional<QPointF> designPointForGlobal(QPointF global) const;
  // The gateway's host and port as currently edited.
  QString liveGatewayAddress() const;
  void showMessage(const QString& text, int milliseconds);
  void revealObjectFrame(const std::string& objectId, int triesLeft);
  // Whether a project is open; otherwise says so and offers the project manager.
  bool requireProject();
  ExportPathChooser exportPathChooser();

  std::unique_ptr<document::EditorShellPageState> state_;
  std::optional<std::filesystem::path> startupFile_;
  bool firstFrameAwaited_ = false;
  bool inspectorHeldBack_ = false;  // until the first frame is on screen
  bool projectManagerOpen_ = false;

  views::ConfiguratorTopBar* topBar_ = nullptr;
  QStackedWidget* body_ = nullptr;
  QWidget* editingArea_ = nullptr;
  QWidget* canvasColumn_ = nullptr;
  views::CanvasHeaderBar* headerBar_ = nullptr;
  theme::PanelFontScope* fontScope_ = nullptr;
  views::canvas::ProjectCanvas* canvas_ = nullptr;
  views::ArrangePanelStack* canvasStack_ = nullptr;  // the canvas and the floating arrange panel
  views::CanvasContextMenuArea* contextMenuArea_ = nullptr;
  QPointer<views::CanvasDisplayToolbar> displayToolbar_;  // owned by the top bar while a panel is active
  views::VerticalSplitter* splitter_ = nullptr;
  QWidget* rightPanelBox_ = nullptr;
  QPointer<views::inspector::RightPanel> rightPanel_;  // only while the editing area shows
  QPointer<screens::PanelStudioScreen> panelStudio_;   // only while the screen is open
  std::uint64_t panelStudioProjectGeneration_ = 0;     // of the project the screen last showed
  QPointer<screens::DiagnosticsScreen> diagnostics_;   // only while the screen is open
  views::MessageBar* messageBar_ = nullptr;
  ExportPathChooser exportPathChooser_;  // none: the native save dialog
};

}  // namespace orbisane::app
