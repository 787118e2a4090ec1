/*
 * Runs a modal dialog over a working list of logic sheets, with state_ as the one source from
 * which the widgets are updated. An edit builds a new list and passes it to updateSheets, which
 * stores it, calls refresh() and then reports a copy through onChanged_. Switching the sheet, the
 * view or the zoom changes state_ and calls refresh() without reporting. Child widgets hold no
 * link to the dialog's methods except the callbacks given to them here. The build methods must run
 * before the first refresh(), which dereferences the widgets they create.
 */
#include "views/logic/LogicStudioDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/EngineBlockHolders.h"
#include "models/LogicSheetEdits.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextLabel.h"
#include "views/logic/LogicCanvas.h"
#include "views/logic/LogicCanvasArea.h"
#include "views/logic/LogicConfigSources.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicFunctionsList.h"
#include "views/logic/LogicPalette.h"
#include "views/logic/LogicSheetInspector.h"

namespace orbisane::views::logic {

namespace {

constexpr QSize kCollectionSize(980, 620);
constexpr QSize kEditorSize(1380, 820);
constexpr int kLeftWidth = 260;
constexpr int kRightWidth = 320;
constexpr int kListHeightInEditor = 240;
constexpr const char* kSubtitle = "Build visual logic schemes from triggers, conditions, math, and actions.";

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

LogicStudioDialog::LogicStudioDialog(const LogicStudioRequest& request, QWidget* parent)
    : QDialog(parent),
      onChanged_(request.onChanged),
      engines_(request.engines),
      configSources_(LogicConfigSources::of(request.engines)) {
  setObjectName("logic-studio");
  setWindowTitle("Logic Studio");
  setModal(true);
  styleAsWhiteDialog(this);
  state_.sheets = request.sheets;
  // An empty list leaves no sheet selected, and refresh() then shows the page with the add button.
  if (!state_.sheets.empty()) state_.selectedSheetId = state_.sheets.front().id();
  QVBoxLayout* column = dialogColumn(this, 8);
  column->addWidget(buildHeader());
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("logic-studio-subtitle");
  column->addWidget(subtitle);
  column->addWidget(divider());
  column->addWidget(buildBody(), 1);
  column->addWidget(divider());
  column->addWidget(buildButtons());
  closeOnOutsideClick(this);
  // Comes last because it uses the title, list, palette, pages and back button built above. It
  // does not call onChanged_, so opening the dialog reports nothing.
  refresh();
}

LogicStudioDialog::~LogicStudioDialog() = default;

LogicCanvas* LogicStudioDialog::canvas() const { return canvasArea_->canvas(); }

// ---- The frame -------------------------------------------------------------------------------------

QWidget* LogicStudioDialog::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  title_ = plainTextLabel(QString(), header);  // a function's name shows as written
  title_->setObjectName("logic-studio-title");
  title_->setFont(logicFont(16, QFont::Bold));
  // With the Ignored policy the title's text does not set the label's width, so a long name is cut
  // by showTitle instead of claiming room in the header.
  title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(title_, 1);
  row->addWidget(dialogCloseButton("logic-studio-close", "Close", [this] { accept(); }));
  return header;
}

QWidget* LogicStudioDialog::buildBody() {
  auto* body = new QWidget(this);
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  row->addWidget(buildLeftColumn(body));
  // Three pages share the centre: the collection page, the canvas and the add-first page.
  // refresh() alone picks which one shows.
  centre_ = new QStackedWidget(body);
  collectionPage_ = new QWidget(centre_);
  collectionColumn_ = new QVBoxLayout(collectionPage_);
  collectionColumn_->setContentsMargins(0, 0, 0, 0);
  centre_->addWidget(collectionPage_);
  canvasArea_ = new LogicCanvasArea(
      texts_,
      {[this](const Change& change) {
         // The sheet is looked up when the change arrives, so the canvas area, which is built
         // once, acts on whichever sheet is selected then. With none selected the change is
         // dropped.
         if (const LogicSheet* sheet = state_.selectedSheet()) updateSheet(sheet->id(), change);
       },
       [this](double factor) { zoomBy(factor); },
       [this] { zoomReset(); },
       [this] { zoomToFit(); },
       {[this](LogicPoint point) { setHoverPosition(point); },
        [this](const std::string& category, const std::string& type, LogicPoint at) {
          addNode(category, type, at);
        },
        [this](LogicPoint point) { pointerDown(point); }, [this](LogicPoint point) { pointerMove(point); },
        [this](LogicPoint) { pointerUp(); }, [this] { removeSelection(); }}},
      centre_);
  centre_->addWidget(canvasArea_);
  addFirstPage_ = buildAddFirst(centre_);
  centre_->addWidget(addFirstPage_);
  row->addWidget(centre_, 1);
  right_ = new QWidget(body);
  right_->setObjectName("logic-studio-inspector-column");
  right_->setFixedWidth(kRightWidth);
  // Starts empty; showInspector moves the sheet's inspector here for the editor view and back to
  // collectionColumn_ for the collection view.
  rightColumn_ = new QVBoxLayout(right_);
  rightColumn_->setContentsMargins(0, 0, 0, 0);
  row->addWidget(right_);
  return body;
}

QWidget* LogicStudioDialog::buildLeftColumn(QWidget* body) {
  auto* left = new QWidget(body);
  left->setFixedWidth(kLeftWidth);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  functions_ =
      new LogicFunctionsList({[this] { addSheet(); }, [this] { cloneSheet(); }, [this] { removeSheet(); },
                              [this](const std::string& id) { selectSheet(id); }},
                             left);
  column->addWidget(functions_, 1);
  paletteDivider_ = divider();
  column->addWidget(paletteDivider_);
  // Two of these callbacks add a block at the hover drop position: the first uses the pair
  // selected in the palette, the third the pair it is given. The others change only palette state,
  // so they update the palette alone instead of calling refresh().
  palette_ = new LogicPalette({[this] {
                                 addNode(state_.selectedPaletteCategory, state_.selectedPaletteType,
                                         state_.hoverDropPosition());
                               },
                               [this](const std::string& category, const std::string& type) {
                                 state_.selectedPaletteCategory = category;
                                 state_.selectedPaletteType = type;
                                 palette_->showState(state_);
                               },
                               [this](const std::string& category, const std::string& type) {
                                 addNode(category, type, state_.hoverDropPosition());
                               },
                               [this](const std::string& category) {
                                 auto& open = state_.expandedPaletteCategories;
                                 // Toggles the category: erase returns the number of entries
                                 // removed, so 0 means it was closed and must now be opened.
                                 if (!open.erase(category)) open.insert(category);
                                 palette_->showState(state_);
                               },
                               [this](const QString& text) {
                                 state_.paletteQuery = text.toStdString();
                                 palette_->showState(state_);
                               }},
                              left);
  column->addWidget(palette_, 2);
  return left;
}

QWidget* LogicStudioDialog::buildAddFirst(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* column = new QVBoxLayout(page);
  QPushButton* add = accentButton(QStringLiteral("Add first logic function"));
  add->setObjectName("logic-studio-add-first");
  add->setIcon(theme::icon("add", Qt::white, 16));
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, [this] { addSheet(); });
  column->addStretch(1);
  column->addWidget(add, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return page;
}

QWidget* LogicStudioDialog::buildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  back_ = plainButton(QStringLiteral("Back to collection"));
  back_->setObjectName("logic-studio-back-to-collection");
  connect(back_, &QPushButton::clicked, this, [this] { backToCollection(); });
  QPushButton* cancel = plainButton(QStringLiteral("Cancel"));
  cancel->setObjectName("logic-studio-cancel");
  // Cancel and Save Changes both call accept(), so the dialog's result code does not tell them
  // apart. Edits have already reached onChanged_ by then.
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  QPushButton* save = accentButton(QStringLiteral("Save Changes"));
  save->setObjectName("logic-studio-save");
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  for (QPushButton* button : {back_, cancel, save}) {
    // Keeps Enter in one of the dialog's text fields from clicking one of these buttons, which
    // QDialog would otherwise treat as a possible default.
    button->setAutoDefault(false);
    layout->addWidget(button);
  }
  return row;
}

void LogicStudioDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  showTitle(state_.selectedSheet());  // cut to the header's new width
}

// ---- Showing the state in place --------------------------------------------------------------------

void LogicStudioDialog::refresh() {
  // Brings the widgets in line with state_ without rebuilding the frame. The pointer is valid only
  // until state_.sheets is replaced, so nothing called from here may edit the list.
  const LogicSheet* sheet = state_.selectedSheet();
  resizeForView();
  showTitle(sheet);
  functions_->showState(state_);
  back_->setVisible(state_.editorView);
  paletteDivider_->setVisible(state_.editorView);
  palette_->setVisible(state_.editorView);
  functions_->setFixedHeight(state_.editorView ? kListHeightInEditor : QWIDGETSIZE_MAX);
  // setFixedHeight sets the minimum as well as the maximum. In the collection view that would
  // demand a height of QWIDGETSIZE_MAX, so the minimum goes back to 0 and the list can stretch. In
  // the editor view it stays fixed at 240.
  if (!state_.editorView) functions_->setMinimumHeight(0);
  right_->setVisible(state_.editorView);
  showInspector(sheet);
  if (sheet == nullptr) {
    centre_->setCurrentWidget(addFirstPage_);
  } else if (state_.editorView) {
    centre_->setCurrentWidget(canvasArea_);
    canvasArea_->showState(state_);
  } else {
    centre_->setCurrentWidget(collectionPage_);
  }
  if (state_.editorView) palette_->showState(state_);
}

void LogicStudioDialog::resizeForView() {
  const QSize size = state_.editorView ? kEditorSize : kCollectionSize;
  // Skips the work when the size is already right and fixed, so a refresh after an ordinary edit
  // does not move a dialog the user has dragged. The minimum is checked too, because the size
  // could match before setFixedSize was ever called.
  if (this->size() == size && minimumSize() == size) return;
  setFixedSize(size);
  // Centred over the window beneath again, as when it opened.
  if (QWidget* beneath = parentWidget() ? parentWidget()->window() : nullptr) {
    // Takes half the new size from the centre: over a window centred at (960, 540), the 980 x 620
    // view goes to (470, 230) and the 1380 x 820 view to (270, 130).
    move(beneath->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

void LogicStudioDialog::showTitle(const LogicSheet* sheet) {
  QString title = QStringLiteral("Logic Studio");
  if (state_.editorView && sheet != nullptr) {
    // A sheet with an empty name reads "Edit Scheme - Logic Function" here, while the stored name
    // stays empty.
    title = "Edit Scheme - " + (sheet->name().empty() ? QStringLiteral("Logic Function") : qt(sheet->name()));
  }
  title_->setToolTip(title);
  // The tooltip keeps the full title and only the label is cut. The floor of 80 pixels keeps some
  // text when the label is still very narrow.
  title_->setText(title_->fontMetrics().elidedText(title, Qt::ElideRight, std::max(80, title_->width())));
}

void LogicStudioDialog::showInspector(const LogicSheet* sheet) {
  // The inspector is rebuilt only when the sheet's id changes. Typing in it leads back here from
  // its own signal, so deleting it for the same sheet would destroy the sender mid-signal and lose
  // the cursor. Changes must therefore keep the sheet's id.
  if (inspector_ != nullptr && (sheet == nullptr || inspector_->sheetId() != sheet->id())) {
    delete inspector_;
    inspector_ = nullptr;
  }
  // Block and wire inspectors belong to the editor, so they go when the view or the sheet does.
  if (sheet == nullptr || !state_.editorView) {
    dropNodeInspector();
    dropConnectionInspector();
  }
  if (sheet == nullptr) return;
  if (inspector_ == nullptr) {
    inspector_ =
        new LogicSheetInspector(*sheet, texts_,
                                {[this, id = sheet->id()](const Change& change) { updateSheet(id, change); },
                                 [this] { openEditor(); }});
  }
  inspector_->showSheet(*sheet);
  inspector_->showOpenEditor(!state_.editorView);
  const bool inEditor = state_.editorView;
  QVBoxLayout* host = inEditor ? rightColumn_ : collectionColumn_;
  // A new inspector has no parent, so it is always added. Later this is true only after a change
  // of view, and addWidget then moves the same widget, with its typed text, to the other column.
  if (inspector_->parentWidget() != host->parentWidget()) host->addWidget(inspector_);
  // A selected block or wire takes the column in the editor, and the sheet's inspector is hidden
  // rather than deleted so that it can return as it was. The collection view never asks for a
  // selection inspector.
  const bool selectionShown = inEditor && showSelectionInspector(*sheet);
  inspector_->setVisible(!selectionShown);
}

// ---- The edit pipeline -----------------------------------------------------------------------------

void LogicStudioDialog::updateSheet(const std::string& id, const Change& change) {
  std::vector<LogicSheet> next;
  next.reserve(state_.sheets.size());
  // The id may refer to a string inside state_.sheets, so it is used only here, before
  // updateSheets replaces that list. An id that matches nothing still leads to a refresh and a
  // report of an equal list.
  for (const LogicSheet& sheet : state_.sheets) next.push_back(sheet.id() == id ? change(sheet) : sheet);
  updateSheets(std::move(next));
}

void LogicStudioDialog::updateSheets(std::vector<LogicSheet> sheets) {
  state_.sheets = std::move(sheets);
  // The widgets are updated before the callback runs, so code called from it finds state_ and the
  // display in step.
  refresh();
  emitSheets();
}

void LogicStudioDialog::emitSheets() {
  // The callback gets a temporary copy, which stays intact even if the callback causes another
  // edit that replaces state_.sheets.
  if (onChanged_) onChanged_(std::vector<LogicSheet>(state_.sheets));
}

// ---- The Functions list ----------------------------------------------------------------------------

void LogicStudioDialog::clearSelection() {
  state_.selectedNodeId.reset();
  state_.selectedConnectionId.reset();
}

void LogicStudioDialog::addSheet() {
  std::vector<LogicSheet> next = state_.sheets;
  // Passes the count before adding: with two sheets in the list, the new one is created with 2.
  next.push_back(createAddedLogicSheet(static_cast<int>(next.size())));
  // The new id is selected before the list holding it is stored, so the single refresh in
  // updateSheets already shows the new sheet. Nothing may look up the selected sheet in between.
  state_.selectedSheetId = next.back().id();
  clearSelection();
  updateSheets(std::move(next));
}

void LogicStudioDialog::cloneSheet() {
  const LogicSheet* source = state_.selectedSheet();
  if (source == nullptr) return;
  std::vector<LogicSheet> next = state_.sheets;
  // The copy goes to the end of the list, not beside its source. The source points into
  // state_.sheets, so it must be read before updateSheets runs.
  next.push_back(cloneLogicSheet(*source));
  state_.selectedSheetId = next.back().id();
  clearSelection();
  updateSheets(std::move(next));
}

void LogicStudioDialog::removeSheet() {
  if (!state_.selectedSheetId) return;
  std::vector<LogicSheet> next;
  for (const LogicSheet& sheet : state_.sheets) {
    if (sheet.id() != *state_.selectedSheetId) next.push_back(sheet);
  }
  // Selection falls to the first remaining sheet, not a neighbour: removing C from A, B, C selects
  // A. Removing the last sheet clears the selection.
  state_.selectedSheetId = next.empty() ? std::nullopt : std::optional<std::string>(next.front().id());
  clearSelection();
  updateSheets(std::move(next));
}

void LogicStudioDialog::selectSheet(const std::string& id) {
  state_.selectedSheetId = id;
  // The selected block and wire ids belong to the sheet being left, so they must not carry over.
  clearSelection();
  refresh();
}

void LogicStudioDialog::openEditor() {
  clearSelection();
  // Each entry into the editor starts with the palette's categories closed; the zoom is left as it
  // was.
  state_.expandedPaletteCategories.clear();
  state_.editorView = true;
  refresh();
}

void LogicStudioDialog::backToCollection() {
  clearSelection();
  state_.editorView = false;
  refresh();
}

// ---- The canvas ------------------------------------------------------------------------------------

void LogicStudioDialog::addNode(const std::string& category, const std::string& type,
                                std::optional<LogicPoint> at) {
  const LogicSheet* sheet = state_.selectedSheet();
  if (sheet == nullptr) return;
  LogicNode node = newLogicBlock(*sheet, category, type, at);
  // The id is read before the block is moved into the change below. Selecting it first lets the
  // refresh inside updateSheet treat the new block as selected.
  state_.selectedNodeId = node.id();
  state_.selectedConnectionId.reset();
  updateSheet(sheet->id(), [node = std::move(node)](const LogicSheet& s) {
    std::vector<LogicNode> nodes = s.nodes();
    nodes.push_back(node);
    return s.with(&LogicSheet::nodes, std::move(nodes));
  });
}

// Only stores the point; a refresh here would update the whole dialog on each pointer move.
void LogicStudioDialog::setHoverPosition(LogicPoint point) { state_.hoverPosition = point; }

void LogicStudioDialog::zoomBy(double factor) {
  state_.zoom = logicZoomBy(state_.zoom, factor);
  refresh();
}

void LogicStudioDialog::zoomReset() {
  state_.zoom = 1.0;
  refresh();
}

void LogicStudioDialog::zoomToFit() {
  const std::optional<LogicSize> viewport = canvasArea_->viewportSize();
  // Without a viewport size or a fitting zoom, both the zoom and the scroll position stay as they
  // are.
  if (!viewport) return;
  const std::optional<double> zoom = logicZoomToFit(state_.selectedSheet(), *viewport);
  if (!zoom) return;
  state_.zoom = *zoom;
  refresh();
  // Scrolls to the top left only after refresh() has shown the new zoom.
  canvasArea_->viewport()->horizontalScrollBar()->setValue(0);
  canvasArea_->viewport()->verticalScrollBar()->setValue(0);
}

}  // namespace orbisane::views::logic
