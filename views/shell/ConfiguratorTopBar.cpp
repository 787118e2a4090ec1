#include "views/shell/ConfiguratorTopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/ScrollingTabStrip.h"

namespace orbisane::views {

const std::vector<ToolbarActionSpec>& toolbarActions() {
  static const std::vector<ToolbarActionSpec> actions = {
      {"Project", "description", false, true},
      {"Save", "save", true, true},
      {"Add", "add", false},
      {"Delete", "delete_outline", false},
      {"Arrange", "grid_view", true, true},
      {"Undo", "undo", false},
      {"Redo", "redo", true},
      {"Cut", "content_cut", false},
      {"Copy", "content_copy", false},
      {"Paste", "content_paste", true},
      {"Deploy", "cloud_upload", false, true},
      {"Export", "file_upload", true, true},
      {"Diagnostics", "bug_report", false, true},
      {"Panel Studio", "account_tree", false, true},
      {"Clip Art", "photo_library", false, true},
      {"Settings", "settings", false, true},
  };
  return actions;
}

namespace {

constexpr int kIconSize = 20;
constexpr int kButtonHeight = 56;
constexpr int kButtonMinWidth = 62;
// Where the bar is too narrow for every action at 62 pixels beside the display toolbar, the actions
// give up their spare width down to this before the row scrolls.
constexpr int kButtonNarrowestWidth = 52;
constexpr int kLabelMargin = 5;  // at least, on each side of a label
constexpr int kLabelPointSize = 11;
constexpr int kSeparatorWidth = 9;  // the 1-pixel line with 4 pixels on each side
constexpr double kDotSize = 8;
constexpr double kDotRing = 1.5;
const QColor kArrowColor = Qt::white;

// The pending look's box over the whole Save button: it carries the key "toolbar-save-pending" and
// draws the amber dot, ringed in the product colour, 2 pixels outside the icon's top right corner.
class PendingBox : public QWidget {
 public:
  PendingBox(const QRect& icon, QWidget* button) : QWidget(button), icon_(icon) {
    setObjectName("toolbar-save-pending");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(button->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::accentColor(), kDotRing));
    painter.setBrush(QColor::fromRgba(ConfiguratorTopBar::kPendingAmber));
    const QPointF corner(icon_.right() + 1 + 2, icon_.top() - 2);
    painter.drawEllipse(corner, kDotSize / 2, kDotSize / 2);
  }

 private:
  QRect icon_;
};

QFont labelFont(bool bold) {
  return theme::pixelSized(QFont(), kLabelPointSize, bold ? QFont::Bold : QFont::Normal);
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
    setLeastWidth(kButtonMinWidth);
  }

  // At least `least` pixels wide, and always as wide as the label with its margins.
  void setLeastWidth(int least) { setFixedWidth(std::max(least, labelWidth())); }

  // The label's width with its margins, in bold for Save, which turns bold while pending.
  int labelWidth() const {
    return QFontMetrics(labelFont(spec_.label == "Save")).horizontalAdvance(spec_.label) + 2 * kLabelMargin;
  }

  void setPending(bool pending) {
    if (pending == pending_) return;
    pending_ = pending;
    if (pending_) {
      pendingBox_ = new PendingBox(iconRect(), this);
      pendingBox_->show();
    } else {
      delete pendingBox_;
      pendingBox_ = nullptr;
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
    // A pending Save shows the filled floppy disk instead of its outline.
    const bool outlined = spec_.outlined && !pending_;
    painter.drawPixmap(iconRect(),
                       theme::iconPixmap(spec_.icon, kIconSize, color, devicePixelRatioF(), outlined));
    painter.setPen(color);
    painter.setFont(labelFont(pending_));
    const QRect label(0, iconRect().bottom() + 1 + 3, width(), height() - iconRect().bottom() - 4);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, spec_.label);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }

  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }
  void resizeEvent(QResizeEvent*) override {
    if (pendingBox_) pendingBox_->setGeometry(rect());
  }

 private:
  // The icon, centred over the label with 3 pixels between them.
  QRect iconRect() const {
    const int labelHeight = QFontMetrics(labelFont(false)).height();
    const int top = (height() - kIconSize - 3 - labelHeight) / 2;
    return {(width() - kIconSize) / 2, top, kIconSize, kIconSize};
  }

  ToolbarActionSpec spec_;
  std::function<void()> onTap_;
  bool pending_ = false;
  PendingBox* pendingBox_ = nullptr;
};

namespace {

// A divider 1 pixel wide and 34 high in white at 40 %, with 4 pixels on each side.
class Separator : public QWidget {
 public:
  Separator() { setFixedSize(kSeparatorWidth, 34); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(4, 0, 1, height()), QColor(255, 255, 255, 102));
  }
};

QWidget* separator() { return new Separator; }

QWidget* logo() {
  auto* label = new QLabel;
  label->setObjectName("toolbar-logo");
  label->setFixedSize(64, 64);
  label->setContentsMargins(9, 9, 9, 9);
  label->setScaledContents(true);
  // Kept at the size it is shown at, not as the larger picture it comes from.
  const qreal ratio = label->devicePixelRatioF();
  QPixmap picture =
      theme::bundledPicture(ConfiguratorTopBar::kLogoPicture)
          .scaled(label->contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture.setDevicePixelRatio(ratio);
  label->setPixmap(picture);
  return label;
}

}  // namespace

QList<theme::IconRequest> ConfiguratorTopBar::iconRequests(qreal devicePixelRatio) {
  // The arrows first: the bar sets them as it is made, and paints the actions later.
  QList<theme::IconRequest> requests = ScrollingTabStrip::arrowIconRequests(kArrowColor);
  for (const ToolbarActionSpec& spec : toolbarActions()) {
    requests.append({spec.icon, kIconSize, QColor(Qt::white), devicePixelRatio, spec.outlined});
  }
  return requests;
}

ConfiguratorTopBar::ConfiguratorTopBar(std::function<void(const QString&)> onAction, QWidget* parent)
    : QWidget(parent), onAction_(std::move(onAction)) {
  setObjectName("configurator-top-bar");
  setFixedHeight(kHeight);
  layout_ = new QHBoxLayout(this);
  layout_->setContentsMargins(0, 0, 8, 0);
  layout_->setSpacing(0);
  layout_->addWidget(logo());

  // The actions scroll sideways when they do not fit; an arrow at each end that hides actions shows
  // that there are more, and the mouse wheel moves the row sideways.
  auto* strip = new ScrollingTabStrip(this);
  strip->setObjectName("toolbar-actions");
  QList<QWidget*> items;
  for (const ToolbarActionSpec& spec : toolbarActions()) {
    auto* button = new ToolbarButton(
        spec, [this, label = spec.label] { handleTap(label); }, nullptr);
    if (spec.label == "Save") saveButton_ = button;
    buttons_.push_back(button);
    items << button;
    if (spec.separatorAfter) items << separator();
  }
  strip->setTabs(items, -1, theme::accentColor(), kArrowColor);
  layout_->addWidget(strip, 1);
}

void ConfiguratorTopBar::setPending(bool pending) {
  pending_ = pending;
  saveButton_->setPending(pending);
}

void ConfiguratorTopBar::setDisplayToolbar(QWidget* toolbar) {
  if (displayToolbar_ == toolbar) return;
  delete displayToolbar_;
  displayToolbar_ = toolbar;
  if (toolbar) layout_->addWidget(toolbar, 0, Qt::AlignVCenter);
  fitActions();
}

// The actions take 62 pixels each (more for a longer label) where the bar has the room beside the
// logo and the display toolbar; where it has not, as little less as makes them fit, down to 52.
void ConfiguratorTopBar::fitActions() {
  const QMargins margins = layout_->contentsMargins();
  int room = width() - margins.left() - margins.right() - kHeight;  // the logo is square
  // The width the layout gives the display toolbar: its size hint within its least and greatest size.
  if (displayToolbar_) room -= layout_->itemAt(layout_->indexOf(displayToolbar_))->sizeHint().width();
  int separators = 0;
  for (const ToolbarActionSpec& spec : toolbarActions())
    separators += spec.separatorAfter ? kSeparatorWidth : 0;
  std::vector<int> labels;
  for (const ToolbarButton* button : buttons_) labels.push_back(button->labelWidth());
  const auto rowWidth = [&](int least) {
    int total = separators;
    for (const int label : labels) total += std::max(least, label);
    return total;
  };
  int least = kButtonMinWidth;
  while (least > kButtonNarrowestWidth && rowWidth(least) > room) --least;
  for (ToolbarButton* button : buttons_) button->setLeastWidth(least);
}

void ConfiguratorTopBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitActions();
}

bool ConfiguratorTopBar::event(QEvent* event) {
  // The display toolbar asks for another width when its chips come or go.
  if (event->type() == QEvent::LayoutRequest) fitActions();
  return QWidget::event(event);
}

void ConfiguratorTopBar::handleTap(const QString& label) {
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
