/*
 * Builds the bar at the top of the configurator: a logo, a row of action buttons that scrolls
 * sideways, and an optional display toolbar at the right, over a gradient. A click runs from the
 * button through handleTap to the one handler given to the constructor, with the action's label as
 * its identifier. The pending state goes the other way, from setPending to the Save button, which
 * changes its colour, font weight and dot.
 */
#include "views/ConfiguratorTopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "theme/Icons.h"
#include "theme/Palette.h"

namespace orbisane::views {

// The list order is the order on the bar, and the flag puts a separator after the button. A label
// is also a key: it forms the object name, is passed to the handler and picks out the Save button,
// so rewording one affects more than the display.
const std::vector<ToolbarActionSpec>& toolbarActions() {
  static const std::vector<ToolbarActionSpec> actions = {
      {"Project", "description", false},
      {"Save", "save", true},
      {"Add", "add", false},
      {"Delete", "delete_outline", false},
      {"Arrange", "grid_view", true},
      {"Undo", "undo", false},
      {"Redo", "redo", true},
      {"Cut", "content_cut", false},
      {"Copy", "content_copy", false},
      {"Paste", "content_paste", true},
      {"Deploy", "cloud_upload", false},
      {"Export", "file_upload", true},
      {"Diagnostics", "bug_report", false},
      {"Panel Studio", "account_tree", false},
      {"Clip Art", "photo_library", false},
      {"Settings", "settings", false},
  };
  return actions;
}

namespace {

constexpr int kIconSize = 20;
constexpr int kButtonHeight = 56;
constexpr int kButtonMinWidth = 62;
// Used as pixels, since labelFont passes it to setPixelSize.
constexpr int kLabelPointSize = 11;

// The amber dot over the Save icon while there are unsaved changes.
class PendingDot : public QWidget {
 public:
  explicit PendingDot(QWidget* parent) : QWidget(parent) {
    setObjectName("toolbar-save-pending");
    // The button beneath gets the mouse events, so the dot takes no part in clicks or hovering.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Holds the whole circle: its outline runs from 1.5 to 9.5, and half the pen width adds 0.75
    // on each side.
    resize(11, 11);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::accentColor(), 1.5));
    painter.setBrush(QColor::fromRgba(ConfiguratorTopBar::kPendingAmber));
    painter.drawEllipse(QRectF(1.5, 1.5, 8, 8));
  }
};

QFont labelFont(bool bold) {
  QFont font;
  font.setPixelSize(kLabelPointSize);
  font.setBold(bold);
  return font;
}

}  // namespace

// One action: a 20-pixel icon over its label, white on the bar, with a faint highlight under the
// pointer. Only the Save button ever shows the pending look.
class ToolbarButton : public QWidget {
 public:
  ToolbarButton(const ToolbarActionSpec& spec, std::function<void()> onTap, QWidget* parent)
      : QWidget(parent), spec_(spec), onTap_(std::move(onTap)) {
    setObjectName("toolbar-action-" + spec.label);
    setAccessibleName(spec.label);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kButtonHeight);
    // Measured in bold, the pending look, so the button needs no new width when its label turns
    // bold. With 16 pixels of padding, a label of 70 gives 86, while one of 40 gives 56 and is
    // raised to the minimum of 62.
    const int labelWidth = QFontMetrics(labelFont(true)).horizontalAdvance(spec.label);
    setFixedWidth(std::max(kButtonMinWidth, labelWidth + 16));
  }

  void setPending(bool pending) {
    // Also protects the dot: a second call with true would otherwise create another one and lose
    // the pointer to the first.
    if (pending == pending_) return;
    pending_ = pending;
    if (pending_) {
      dot_ = new PendingDot(this);
      const QRect icon = iconRect();
      // 2 pixels outside the icon's top right corner.
      dot_->move(icon.right() + 2 - dot_->width() / 2, icon.top() - 2 - dot_->height() / 2);
      // A child created after its parent is on screen stays hidden until it is shown.
      dot_->show();
    } else {
      // Deleting the dot also takes it out of the button's children, so it is not deleted twice.
      delete dot_;
      dot_ = nullptr;
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 28));
      painter.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 8, 8);
    }
    const QColor color = pending_ ? QColor::fromRgba(ConfiguratorTopBar::kPendingAmber) : QColor(Qt::white);
    painter.drawPixmap(iconRect(), theme::iconPixmap(spec_.icon, kIconSize, color, devicePixelRatioF()));
    painter.setPen(color);
    painter.setFont(labelFont(pending_));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get past the icon and
    // 3 for the gap. The height is what remains down to the button's lower edge.
    const QRect label(0, iconRect().bottom() + 1 + 3, width(), height() - iconRect().bottom() - 4);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, spec_.label);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // Acts on release, so a press can be called off by moving the pointer away before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }

  // Entering and leaving must both repaint, because paintEvent reads underMouse() to draw the
  // highlight.
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }

 private:
  QRect iconRect() const {
    const int labelHeight = QFontMetrics(labelFont(false)).height();
    // Centres icon, gap and label as one block: with a label 13 pixels high, (56 - 20 - 3 - 13) /
    // 2 puts the icon at 10. The regular font is measured even while pending, so the icon stays in
    // place.
    const int top = (height() - kIconSize - 3 - labelHeight) / 2;
    return {(width() - kIconSize) / 2, top, kIconSize, kIconSize};
  }

  ToolbarActionSpec spec_;
  std::function<void()> onTap_;
  bool pending_ = false;
  // Owned as a child widget; set exactly while pending_ is true.
  PendingDot* dot_ = nullptr;
};

namespace {

QWidget* separator() {
  auto* box = new QWidget;
  box->setFixedSize(9, 34);
  auto* line = new QWidget(box);
  // The one-pixel line at 4 leaves four pixels free on each side of the 9-pixel box.
  line->setGeometry(4, 0, 1, 34);
  line->setStyleSheet("background: rgba(255, 255, 255, 102);");
  return box;
}

QWidget* logo() {
  auto* label = new QLabel;
  label->setObjectName("toolbar-logo");
  label->setFixedSize(64, 64);
  // The margins leave 46 by 46 pixels, and the picture is stretched to fill them.
  label->setContentsMargins(9, 9, 9, 9);
  label->setScaledContents(true);
  label->setPixmap(QPixmap(":/assets/images/orbisane-configurator-logo-white.png"));
  return label;
}

}  // namespace

ConfiguratorTopBar::ConfiguratorTopBar(std::function<void(const QString&)> onAction, QWidget* parent)
    : QWidget(parent), onAction_(std::move(onAction)) {
  setObjectName("configurator-top-bar");
  setFixedHeight(kHeight);
  layout_ = new QHBoxLayout(this);
  layout_->setContentsMargins(0, 0, 8, 0);
  layout_->setSpacing(0);
  layout_->addWidget(logo());

  auto* row = new QWidget;
  row->setObjectName("toolbar-actions");
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 4, 0, 4);
  rowLayout->setSpacing(0);
  for (const ToolbarActionSpec& spec : toolbarActions()) {
    auto* button = new ToolbarButton(
        spec, [this, label = spec.label] { handleTap(label); }, row);
    // setPending uses this pointer without a check, so the action list must contain "Save".
    if (spec.label == "Save") saveButton_ = button;
    rowLayout->addWidget(button, 0, Qt::AlignVCenter);
    if (spec.separatorAfter) rowLayout->addWidget(separator(), 0, Qt::AlignVCenter);
  }
  // Takes up spare width, so the buttons stay together at the left.
  rowLayout->addStretch(1);

  auto* scroller = new QScrollArea;
  scroller->setObjectName("toolbar-actions-scroller");
  scroller->setWidget(row);
  scroller->setWidgetResizable(true);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setStyleSheet(
      "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
      "QScrollBar:horizontal { height: 4px; background: transparent; }"
      "QScrollBar::handle:horizontal { background: rgba(255,255,255,90); border-radius: 2px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }");
  // The scroller may widen the row to fill the bar but never squeeze it below its full content; on
  // a narrow window it scrolls instead.
  row->setMinimumWidth(row->sizeHint().width());
  layout_->addWidget(scroller, 1);
}

void ConfiguratorTopBar::setPending(bool pending) {
  pending_ = pending;
  saveButton_->setPending(pending);
}

void ConfiguratorTopBar::setDisplayToolbar(QWidget* toolbar) {
  // Must come before the delete: setting the current toolbar again would otherwise destroy it and
  // then add it back.
  if (displayToolbar_ == toolbar) return;
  // The bar owns the toolbar it is given and deletes it when another one, or null, takes its
  // place. The caller must not use the old pointer afterwards.
  delete displayToolbar_;
  displayToolbar_ = toolbar;
  if (toolbar) layout_->addWidget(toolbar, 0, Qt::AlignVCenter);
}

void ConfiguratorTopBar::handleTap(const QString& label) {
  // An empty handler is allowed; clicks then do nothing.
  if (onAction_) onAction_(label);
}

void ConfiguratorTopBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().topRight());
  gradient.setColorAt(0, QColor::fromRgba(0xFF5A3FF0));
  gradient.setColorAt(1, QColor::fromRgba(0xFF6E52FB));
  painter.fillRect(rect(), gradient);
}

}  // namespace orbisane::views
