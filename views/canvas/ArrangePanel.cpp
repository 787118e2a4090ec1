/*
 * Builds the floating arrange panel and the stack that holds it over the canvas. One table of
 * specs drives the buttons: each panel row picks its entries by row number, and a click hands the
 * entry's key to the action callback without knowing what the key does. The stack creates the
 * panel on the first show and passes its two callbacks on to it. As the panel is a child outside
 * the stack's layout, the stack itself has to move it back to the corner whenever either of them
 * is resized.
 */
#include "views/canvas/ArrangePanel.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/IconButton.h"

namespace orbisane::views {

const std::vector<ArrangeButtonSpec>& arrangeButtons() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. buttonRow() filters without sorting, so the order here is the order on screen.
  static const std::vector<ArrangeButtonSpec> buttons = {
      {0, "Bring to front", "flip_to_front", "bring-front"},
      {0, "Bring forward", "arrow_upward", "bring-forward"},
      {0, "Send backward", "arrow_downward", "send-backward"},
      {0, "Send to back", "flip_to_back", "send-back"},
      {1, "Align left", "align_horizontal_left", "left"},
      {1, "Align center", "align_horizontal_center", "center"},
      {1, "Align right", "align_horizontal_right", "right"},
      {1, "Align top", "align_vertical_top", "top"},
      {1, "Align middle", "align_vertical_center", "middle"},
      {1, "Align bottom", "align_vertical_bottom", "bottom"},
      {1, "Distribute horizontally", "horizontal_distribute", "distribute-horizontal"},
      {1, "Distribute vertically", "vertical_distribute", "distribute-vertical"},
      {2, "Center on canvas horizontally", "border_vertical", "canvas-center-horizontal"},
      {2, "Center on canvas vertically", "border_horizontal", "canvas-center-vertical"},
  };
  return buttons;
}

namespace {

// Has to cover the highest row number in arrangeButtons(): an entry with row 3 would match no call
// of buttonRow() and would never appear.
constexpr int kRowCount = 3;
constexpr int kInnerMargin = 6;
constexpr int kRowSpacing = 2;
constexpr int kButtonIconSize = 18;
constexpr int kButtonMargin = 6;
constexpr QRgb kBackground = 0xFFF4F5F7;
constexpr QRgb kBorder = 0xFFC9CCD3;
constexpr QRgb kButtonIcon = 0xFF3C3F46;

// One action: its icon alone, with a rounded highlight under the pointer and while pressed.
QToolButton* arrangeButton(const ArrangeButtonSpec& spec) {
  QToolButton* button = iconButton({QString::fromStdString("arrange-" + spec.key), spec.icon,
                                    QColor::fromRgba(kButtonIcon), spec.tooltip, kButtonIconSize});
  button->setAccessibleName(spec.tooltip);
  // 18 + 2 * 6 makes each button 30 pixels square.
  button->setFixedSize(kButtonIconSize + 2 * kButtonMargin, kButtonIconSize + 2 * kButtonMargin);
  // Without focus a click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(
      "QToolButton { border: none; border-radius: 4px; background: transparent; }"
      "QToolButton:hover { background: rgba(0, 0, 0, 18); }"
      "QToolButton:pressed { background: rgba(90, 63, 240, 46); }");
  return button;
}

}  // namespace

ArrangePanel::ArrangePanel(std::function<void(const std::string&)> onAction, std::function<void()> onClose,
                           QWidget* parent)
    : QWidget(parent), onAction_(std::move(onAction)), onClose_(std::move(onClose)) {
  setObjectName("arrange-panel");
  // The panel floats over the canvas: none of the canvas's own styling reaches its rows.
  setStyleSheet("QWidget { background: transparent; color: #1F2129; }");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
  layout->setSpacing(kRowSpacing);
  // The layout also resizes the panel by itself when its content changes; the stack notices that
  // through its event filter.
  layout->setSizeConstraint(QLayout::SetFixedSize);  // as wide as the widest row
  layout->addWidget(titleRow());
  for (int row = 0; row < kRowCount; ++row) layout->addWidget(buttonRow(row));

  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setColor(QColor(0, 0, 0, 40));
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(8);
  setGraphicsEffect(shadow);
}

QWidget* ArrangePanel::titleRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(2, 0, 0, 2);
  layout->setSpacing(6);
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap("grid_view", 15, theme::accentColor(), devicePixelRatioF()));
  layout->addWidget(icon);
  auto* title = new QLabel("Arrange");
  title->setObjectName("arrange-panel-title");
  title->setFont(theme::pixelFont(12, QFont::DemiBold));
  layout->addWidget(title);
  layout->addStretch(1);
  QToolButton* close =
      iconButton({"arrange-panel-close", "close", QColor::fromRgba(kButtonIcon), "Close", 14});
  close->setFocusPolicy(Qt::NoFocus);
  close->setStyleSheet(
      "QToolButton { border: none; padding: 2px; border-radius: 3px; }"
      "QToolButton:hover { background: rgba(0, 0, 0, 18); }");
  connect(close, &QToolButton::clicked, this, [this] {
    if (onClose_) onClose_();
  });
  layout->addWidget(close);
  return row;
}

QWidget* ArrangePanel::buttonRow(int row) {
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const ArrangeButtonSpec& spec : arrangeButtons()) {
    if (spec.row != row) continue;
    QToolButton* button = arrangeButton(spec);
    // The key is copied into the handler, and the panel as context object ends the connection when
    // it is destroyed.
    connect(button, &QToolButton::clicked, this, [this, key = spec.key] {
      if (onAction_) onAction_(key);
    });
    layout->addWidget(button);
  }
  // Keeps shorter rows to the left: the two buttons of row 2 take 60 pixels beside the 240 of the
  // eight in row 1.
  layout->addStretch(1);
  return box;
}

void ArrangePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(kBackground));
  painter.setPen(QColor::fromRgba(kBorder));
  // A 1-pixel outline reaches one pixel beyond the rectangle's width and height, so without the -1
  // the right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ArrangePanelStack::ArrangePanelStack(QWidget* canvas, std::function<void(const std::string&)> onAction,
                                     std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), onAction_(std::move(onAction)), onClose_(std::move(onClose)) {
  setObjectName("canvas-area-stack");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout makes the canvas a child of the stack, which then owns it.
  layout->addWidget(canvas);
}

void ArrangePanelStack::setPanelShown(bool shown) {
  // Hiding a panel that was never made also ends here, so the creation below is reached only when
  // showing.
  if (shown == (panel_ != nullptr && panel_->isVisible())) return;
  if (!panel_) {
    // Made when first shown: most sessions never open it.
    panel_ = new ArrangePanel(onAction_, onClose_, this);
    // The panel floats over the canvas, outside the layout; it keeps its corner when its size changes.
    panel_->installEventFilter(this);
  }
  panel_->setVisible(shown);
  if (shown) {
    placePanel();
    panel_->raise();
  }
}

void ArrangePanelStack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placePanel();
}

// Only watches: the event still goes on to the panel. placePanel() may resize the panel again, but
// a resize to the same size sends no event, so this settles.
bool ArrangePanelStack::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize) placePanel();
  return QWidget::eventFilter(watched, event);
}

// Also called by resizes before the first show, hence the null check. With a stack 800 pixels wide
// and a panel of 252, the panel lands at x = 800 - 252 - 12 = 536 and y = 12.
void ArrangePanelStack::placePanel() {
  if (!panel_) return;
  panel_->adjustSize();
  panel_->move(width() - panel_->width() - ArrangePanel::kCanvasInset, ArrangePanel::kCanvasInset);
}

}  // namespace orbisane::views
