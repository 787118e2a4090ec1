/*
 * Builds the toolbar and the scrolling canvas for the selected sheet and keeps both in step with
 * the dialog's state. User input leaves through actions_: the toolbar's handlers call its
 * functions and change no sheet themselves. Results come back through showState, which fills the
 * controls and passes the sheet, the zoom and the viewport size on to the canvas. The address of
 * the state is kept between calls, so that a resized viewport can show the canvas again without
 * waiting for a new state.
 */
#include "views/logic/LogicCanvasArea.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/IconButton.h"
#include "views/logic/LogicCanvasColours.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicSwitchRow.h"
#include "views/logic/LogicTextCache.h"

namespace orbisane::views::logic {

namespace {

// Zooming out passes the inverse of this factor, so that one step each way cancels: 1.2 times 1 /
// 1.2 is 1.
constexpr double kZoomStep = 1.2;
constexpr int kHintMargin = 12;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The zoom buttons: dark glyphs drawn at 18 pixels, shown at the style's icon size.
QToolButton* zoomButton(const char* name, const char* glyph, const char* tip) {
  return iconButton({name, glyph, QColor(0x30, 0x32, 0x3B), tip, 18, false});
}

// Rounds to a whole number for display only: a grid size of 12.5 reads "13" in the field while the
// sheet keeps 12.5.
QString gridSizeText(double size) { return QString::number(static_cast<long long>(std::llround(size))); }

}  // namespace

// The text cache is held by reference, so it must outlive this widget.
LogicCanvasArea::LogicCanvasArea(LogicTextCache& texts, Actions actions, QWidget* parent)
    : QWidget(parent), texts_(texts), actions_(std::move(actions)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 8);
  column->setSpacing(8);
  column->addWidget(buildToolbar());
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("logic-studio-canvas-viewport");
  scroll_->setFrameShape(QFrame::NoFrame);
  // The canvas sets its own size from the blocks and the viewport; a resizable widget would be
  // stretched by the scroll area instead.
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette grey = scroll_->palette();
  grey.setColor(QPalette::Window, logicViewportGrey());
  scroll_->setPalette(grey);
  scroll_->viewport()->setPalette(grey);
  scroll_->viewport()->setAutoFillBackground(true);
  // The reports are read from the member because the parameter has been moved from by now. The
  // scroll area takes ownership of the canvas in setWidget.
  canvas_ = new LogicCanvas(actions_.canvas);
  scroll_->setWidget(canvas_);
  scroll_->viewport()->installEventFilter(this);
  column->addWidget(scroll_, 1);
  // The hint is a child of the scroll area and not of the canvas, so it stays in place while the
  // canvas scrolls, and the viewport's geometry can be used for it without mapping.
  wireHint_ =
      new QLabel(QStringLiteral("Wires start at an output: drag from the port on a block's right edge "
                                "to an input."),
                 scroll_);
  wireHint_->setObjectName("logic-studio-wire-hint");
  wireHint_->setFont(logicFont(12.5));
  wireHint_->setWordWrap(true);
  wireHint_->setStyleSheet(
      QStringLiteral("background: #30323B; color: white; border-radius: 6px; padding: 6px 10px;"));
  wireHint_->hide();
}

// Over the viewport's lower left corner, so that the canvas does not move when it appears.
void LogicCanvasArea::placeWireHint() {
  const QRect area = scroll_->viewport()->geometry();
  const int width = std::min(area.width() - 2 * kHintMargin, wireHint_->sizeHint().width());
  const int height = wireHint_->heightForWidth(width);
  wireHint_->setGeometry(area.left() + kHintMargin, area.bottom() - kHintMargin - height, width, height);
}

void LogicCanvasArea::showWireHint(bool shown) {
  // isHidden tells whether the hint itself was hidden, whereas isVisible would also be false while
  // a parent is not shown yet, and a repeated call would then not be recognised.
  if (shown == !wireHint_->isHidden()) return;
  // Placed before it is shown, because the viewport may have changed size while the hint was
  // hidden and eventFilter skips a hidden hint.
  if (shown) placeWireHint();
  wireHint_->setVisible(shown);
  if (shown) wireHint_->raise();
}

QWidget* LogicCanvasArea::buildToolbar() {
  auto* bar = new QWidget(this);
  auto* flow = new FlowLayout(bar, 10, 6);
  flow->setContentsMargins(0, 0, 0, 0);
  name_ = wholeTextField({}, bar);
  name_->setObjectName("logic-studio-sheet-name");
  name_->setFixedWidth(220);
  name_->setFont(logicFont(13));
  // textEdited fires for the user's typing only, so the setText calls in loadTexts do not come
  // back as edits of the sheet.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    texts_.store(sheetId_ + ":name", text);
    actions_.edit(
        [name = text.toStdString()](const LogicSheet& s) { return s.with(&LogicSheet::name, name); });
  });
  enabled_ = new LogicSwitchRow("logic-studio-sheet-enabled", "Enabled", "Disabled", true, [this](bool on) {
    actions_.edit([on](const LogicSheet& s) { return s.with(&LogicSheet::enabled, on); });
  });
  grid_ = new LogicSwitchRow("logic-studio-grid-enabled", "Grid", "Grid off", true, [this](bool on) {
    actions_.edit([on](const LogicSheet& s) { return s.with(&LogicSheet::gridEnabled, on); });
  });
  auto* gridBox = new QWidget(bar);
  auto* gridRow = new QHBoxLayout(gridBox);
  gridRow->setContentsMargins(0, 0, 0, 0);
  gridRow->addWidget(new QLabel(QStringLiteral("Grid"), gridBox));
  gridSize_ = new QLineEdit(gridBox);
  gridSize_->setObjectName("logic-studio-grid-size");
  gridSize_->setFixedWidth(70);
  // This only advises on-screen keyboards; other characters can still be typed, so the handler
  // below has to parse the text.
  gridSize_->setInputMethodHints(Qt::ImhDigitsOnly);
  gridRow->addWidget(gridSize_);
  connect(gridSize_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The text is stored before it is parsed, so that a half-typed or unusable size stays in the
    // cache while the sheet keeps its last good one.
    texts_.store(sheetId_ + ":gridSize", text);
    const std::optional<double> size = gridSizeFromText(text.toStdString());
    if (!size) return;
    actions_.edit([size](const LogicSheet& s) { return s.with(&LogicSheet::gridSize, *size); });
  });
  QToolButton* zoomOut = zoomButton("logic-studio-zoom-out", "zoom_out", "Zoom out");
  // One figure for the zoom: the button that sets it back to 100% reads the zoom shown.
  zoomText_ = plainButton(QStringLiteral("100%"));
  zoomText_->setObjectName("logic-studio-zoom-reset");
  zoomText_->setToolTip(QStringLiteral("Back to 100%"));
  zoomText_->setFont(logicFont(12));
  // Inside a dialog a push button is an auto default one, and Enter in a text field could then
  // press it and reset the zoom.
  zoomText_->setAutoDefault(false);
  QToolButton* zoomIn = zoomButton("logic-studio-zoom-in", "zoom_in", "Zoom in");
  QToolButton* fit = zoomButton("logic-studio-zoom-fit", "fit_screen", "Fit whole scheme in view");
  connect(zoomOut, &QToolButton::clicked, this, [this] { actions_.zoomBy(1 / kZoomStep); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { actions_.zoomBy(kZoomStep); });
  connect(zoomText_, &QPushButton::clicked, this, [this] { actions_.zoomReset(); });
  connect(fit, &QToolButton::clicked, this, [this] { actions_.zoomToFit(); });
  // The element type is spelled out because the controls are pointers to different classes, from
  // which no common type is deduced. The order here is the order in the toolbar.
  for (QWidget* control :
       std::initializer_list<QWidget*>{name_, enabled_, grid_, gridBox, zoomOut, zoomText_, zoomIn, fit}) {
    flow->addWidget(control);
  }
  return bar;
}

void LogicCanvasArea::loadTexts(const LogicSheet& sheet) {
  // Set first, because the cache keys below and those in the edit handlers are made from it.
  sheetId_ = sheet.id();
  name_->setText(texts_.textFor(sheetId_ + ":name", qt(sheet.name())));
  gridSize_->setText(texts_.textFor(sheetId_ + ":gridSize", gridSizeText(sheet.gridSize())));
}

void LogicCanvasArea::showState(const LogicStudioDialogState& state) {
  // Only the address is kept and a later resize reads through it, so the state must stay alive as
  // long as this widget can receive events.
  state_ = &state;
  const LogicSheet* sheet = state.selectedSheet();
  if (sheet == nullptr) return;
  // The texts are loaded only when another sheet is selected. Loading them on each call would
  // replace what the user is typing and move the cursor.
  if (sheet->id() != sheetId_) loadTexts(*sheet);
  enabled_->setValue(sheet->enabled());
  grid_->setValue(sheet->gridEnabled());
  // The figure is rounded to whole percents: a zoom of 1 / 1.2 reads "83%".
  zoomText_->setText(QString::number(std::llround(state.zoom * 100)) + "%");
  showWireHint(state.wireStartsAtOutputShown);
  showCanvas();
}

std::optional<LogicSize> LogicCanvasArea::viewportSize() const {
  // Until the scroll area is visible its size is not the laid-out one, so none is given.
  if (!scroll_->isVisible()) return std::nullopt;
  const QSize size = scroll_->viewport()->size();
  return LogicSize{static_cast<double>(size.width()), static_cast<double>(size.height())};
}

void LogicCanvasArea::showCanvas() {
  const LogicSheet* sheet = state_ ? state_->selectedSheet() : nullptr;
  if (sheet != nullptr) canvas_->showSheet(*sheet, *state_, viewportSize());
}

bool LogicCanvasArea::eventFilter(QObject* watched, QEvent* event) {
  // The canvas size depends on the viewport and the hint hangs from its bottom edge, so both are
  // worked out again. The event is then passed on, as the scroll area needs it too.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
    showCanvas();
    if (!wireHint_->isHidden()) placeWireHint();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisane::views::logic
