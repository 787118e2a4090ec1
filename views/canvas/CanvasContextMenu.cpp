/*
 * Lays out the canvas's right-click menu as two scrolling columns side by side and turns a tap on
 * a row into a call on the editor's inputs. The rows of both columns share one handler, which
 * receives the row's label and, from the flyout, the entry's type. handleAction() closes the menu
 * first and then picks the callback by type or by label, so labels serve as keys as well as text.
 * The parent widget has to exist and have its size before construction, because it bounds both the
 * height and the position of the menu.
 */
#include "views/canvas/CanvasContextMenu.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/AddObjectCatalogue.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/forms/CreatePageDialog.h"

namespace orbisane::views {

namespace {

constexpr QRgb kColumnBackground = 0xFFF7F7F7;
constexpr QRgb kColumnBorder = 0xFF8C8C8C;
constexpr QRgb kHighlight = 0xFF9FD0FF;
constexpr QRgb kSeparatorLine = 0xFFC8C8C8;
constexpr QRgb kGroupLabel = 0xFF666666;
constexpr int kRowMinHeight = 26;
constexpr int kRowSidePadding = 8;
constexpr int kRowVerticalPadding = 4;
constexpr int kIconSize = 16;
constexpr int kIconGap = 10;
constexpr int kChevronSize = 14;
// 8 + 16 + 10 = 34 pixels. Group captions use it as their left margin, so they line up with the
// row labels.
constexpr int kLabelIndent = kRowSidePadding + kIconSize + kIconGap;  // where row labels start

using theme::pixelFont;

// Calling an empty std::function throws, so the editor can leave an operation unset only because
// calls go through this check.
template <typename Callback, typename... Args>
void call(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// One row of either column: icon, label and, for rows that open something beside them, a chevron.
// Highlighted while the pointer is over it, or always when marked so.
class ContextMenuRow : public QWidget {
 public:
  // onTap has to be set: the release handler calls it without a check.
  ContextMenuRow(const QString& label, const QString& icon, bool chevron, bool alwaysHighlighted,
                 std::function<void()> onTap, QWidget* parent = nullptr)
      : QWidget(parent),
        label_(label),
        icon_(icon),
        chevron_(chevron),
        alwaysHighlighted_(alwaysHighlighted),
        onTap_(std::move(onTap)) {
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFont(pixelFont(13));
    // The fixed height keeps rows at their size hint; spare height in a column goes to the stretch
    // at its end.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  QString label() const { return label_; }
  bool isHighlighted() const { return hovered_ || alwaysHighlighted_; }

  QSize sizeHint() const override {
    // A font 15 pixels high gives 15 + 8 = 23 and is raised to 26; one 20 pixels high gives 28.
    const int height = std::max(kRowMinHeight, fontMetrics().height() + 2 * kRowVerticalPadding);
    return {kLabelIndent + fontMetrics().horizontalAdvance(label_) + kRowSidePadding, height};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (isHighlighted()) {
      painter.fillRect(rect(), QColor::fromRgba(kHighlight));
      painter.setPen(theme::accentColor());
      // The half-pixel inset centres the 1-pixel outline on the edge pixels, so none of it falls
      // outside the row.
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const qreal dpr = devicePixelRatioF();
    const int iconTop = (height() - kIconSize) / 2;
    painter.drawPixmap(kRowSidePadding, iconTop,
                       theme::iconPixmap(icon_, kIconSize, theme::accentColor(), dpr));
    // Right limit of the label. In a row 223 pixels wide it is 215, or 197 with a chevron, which
    // leaves the label 197 - 34 = 163 pixels before it is elided.
    int labelRight = width() - kRowSidePadding;
    if (chevron_) {
      labelRight -= kChevronSize + 4;
      painter.drawPixmap(width() - kRowSidePadding - kChevronSize, (height() - kChevronSize) / 2,
                         theme::iconPixmap("chevron_right", kChevronSize, Qt::black, dpr));
    }
    const QRect labelBox(kLabelIndent, 0, labelRight - kLabelIndent, height());
    painter.setPen(Qt::black);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(label_, Qt::ElideRight, labelBox.width()));
  }

  void enterEvent(QEnterEvent*) override { setHovered(true); }
  void leaveEvent(QEvent*) override { setHovered(false); }

  // The tap counts on release and only inside the row, so pressing and then dragging off cancels
  // it. The handler may close the menu while this runs, which works because the menu is deleted
  // later, from the event loop.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }

 private:
  void setHovered(bool hovered) {
    hovered_ = hovered;
    update();
  }

  QString label_;
  QString icon_;
  bool chevron_;
  bool alwaysHighlighted_;
  std::function<void()> onTap_;
  bool hovered_ = false;
};

// A 1-pixel divider with 3 pixels of space above and below.
class ContextMenuSeparator : public QWidget {
 public:
  explicit ContextMenuSeparator(QWidget* parent = nullptr) : QWidget(parent) { setFixedHeight(7); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(0, 3, width(), 1, QColor::fromRgba(kSeparatorLine));
  }
};

// A column of the menu: light grey with a grey border, its content scrolling inside.
class MenuColumn : public QWidget {
 public:
  // The scroll area takes ownership of the content. The name also names the scroller, as in
  // "canvas-context-menu-main-scroller".
  MenuColumn(const QString& name, QWidget* content, Qt::ScrollBarPolicy scrollBar, QWidget* parent)
      : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    // The 1-pixel margins keep the scroller off the border that paintEvent() draws;
    // naturalHeight() adds them back as 2.
    layout->setContentsMargins(1, 1, 1, 1);
    scroller_ = new QScrollArea;
    scroller_->setObjectName(name + "-scroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    // Stretches the content to the viewport, so that rows and their highlight span the whole
    // column.
    scroller_->setWidgetResizable(true);
    // Labels too long for the column are elided by their row instead of being scrolled to.
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(scrollBar);
    // The viewport and the content would otherwise cover the background painted by the column.
    scroller_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    scroller_->setWidget(content);
    layout->addWidget(scroller_);
  }

  // The height that shows the whole content, borders included.
  int naturalHeight() const { return scroller_->widget()->sizeHint().height() + 2; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(kColumnBackground));
    painter.setPen(QColor::fromRgba(kColumnBorder));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QScrollArea* scroller_;
};

// The white header of the main panel: "Selected object :" over the subject.
class MenuHeader : public QWidget {
 public:
  // Only a missing subject reads "Canvas"; a subject that is present but empty leaves the second
  // line blank.
  explicit MenuHeader(const std::optional<QString>& subjectText, QWidget* parent = nullptr)
      : QWidget(parent) {
    setObjectName("canvas-context-menu-header");
    auto* layout = new QHBoxLayout(this);
    // The bottom margin is one pixel larger than the top one, which leaves room for the divider on
    // the last pixel line.
    layout->setContentsMargins(kRowSidePadding, 8, kRowSidePadding, 9);
    layout->setSpacing(kIconGap);
    auto* icon = new QLabel;
    icon->setPixmap(theme::iconPixmap("tune", kIconSize, theme::accentColor(), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(QStringLiteral("Selected object :\n") + subjectText.value_or("Canvas"));
    text->setObjectName("canvas-context-menu-subject");
    text->setFont(pixelFont(12));
    text->setStyleSheet("color: black;");
    layout->addWidget(text, 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(0, height() - 1, width(), 1, QColor::fromRgba(kSeparatorLine));
  }
};

// A row of the main panel. The label is also what handleAction() compares, so a renamed or added
// row needs a matching branch there, or it will do no more than close the menu.
struct MainRowSpec {
  const char* label;
  const char* icon;
  const char* name;
  bool chevron = false;
  bool alwaysHighlighted = false;
  bool separatorAfter = false;
};

// The main panel's rows, top to bottom. "Add object" heads the flyout beside it.
const MainRowSpec kMainRows[] = {
    {"Add object", "add", "canvas-context-menu-add-object", true, true},
    {"Remove object", "delete_outline", "canvas-context-menu-remove-object", false, false, true},
    {"Cut", "content_cut", "canvas-context-menu-cut"},
    {"Copy", "content_copy", "canvas-context-menu-copy"},
    {"Duplicate", "content_copy", "canvas-context-menu-duplicate"},
    {"Paste", "content_paste", "canvas-context-menu-paste"},
    {"Paste w/out suffix", "content_paste", "canvas-context-menu-paste-without-suffix"},
    {"Arrange", "grid_view", "canvas-context-menu-arrange", true},
};

using ChoiceHandler = std::function<void(const QString& label, const std::optional<std::string>& type)>;

// Builds the header and the action rows. Each row keeps its own copy of the handler and reports no
// type, which is how handleAction() tells these rows from flyout entries.
QWidget* mainPanelContent(const std::optional<QString>& subjectText, const ChoiceHandler& choose) {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(0);
  layout->addWidget(new MenuHeader(subjectText));
  for (const MainRowSpec& spec : kMainRows) {
    const QString label = spec.label;
    auto* row = new ContextMenuRow(label, spec.icon, spec.chevron, spec.alwaysHighlighted,
                                   [choose, label] { choose(label, std::nullopt); });
    row->setObjectName(spec.name);
    layout->addWidget(row);
    if (spec.separatorAfter) layout->addWidget(new ContextMenuSeparator);
  }
  // Takes up the spare height when the flyout makes the columns taller than these rows.
  layout->addStretch(1);
  return content;
}

// The caption is shown in capitals while its object name keeps the spelling of the group: "Shapes"
// would read "SHAPES" and be named "add-object-group-Shapes".
QLabel* groupCaption(const MenuGroupSpec& group) {
  auto* caption = new QLabel(QString::fromStdString(group.label).toUpper());
  caption->setObjectName("add-object-group-" + QString::fromStdString(group.label));
  caption->setFont(pixelFont(11, QFont::DemiBold));
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(kGroupLabel).name()));
  caption->setContentsMargins(kLabelIndent, 4, kRowSidePadding, 2);
  return caption;
}

// Builds the flyout from the groups that the catalogue reports as visible at this moment.
// Separators go between groups, so the first group has none above it.
QWidget* flyoutContent(const ChoiceHandler& choose) {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 2, 0, 4);
  layout->setSpacing(0);
  bool first = true;
  for (const MenuGroupSpec& group : visibleAddObjectGroups()) {
    if (!first) layout->addWidget(new ContextMenuSeparator);
    first = false;
    layout->addWidget(groupCaption(group));
    for (const MenuItemSpec& item : group.items) {
      const QString label = QString::fromStdString(item.label);
      auto* row = new ContextMenuRow(label, QString::fromStdString(item.icon), false, false,
                                     [choose, label, type = item.type] { choose(label, type); });
      row->setObjectName("add-object-" + label);
      layout->addWidget(row);
    }
  }
  layout->addStretch(1);
  return content;
}

}  // namespace

CanvasContextMenu::CanvasContextMenu(CanvasContextMenuInputs inputs, QPointF clickPoint, QPointF clickGlobal,
                                     std::function<void()> close, QWidget* layer)
    : QWidget(layer),
      inputs_(std::move(inputs)),
      clickPoint_(clickPoint),
      clickGlobal_(clickGlobal),
      close_(std::move(close)) {
  setObjectName("canvas-context-menu");
  // The columns come first: they set the menu's size, which clampToScreen() needs to keep the
  // whole menu inside the layer.
  buildColumns();
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setColor(QColor(0, 0, 0, qRound(0.28 * 255)));
  shadow->setOffset(2, 3);
  shadow->setBlurRadius(2);
  setGraphicsEffect(shadow);
  clampToScreen();
}

// A window 800 high gives 680, cut to 560; 600 gives 480; 300 gives 180, raised to 200.
int CanvasContextMenu::maxHeightFor(int windowHeight) { return std::clamp(windowHeight - 120, 200, 560); }

// The handler holds a plain pointer to the menu. The rows that keep it are descendants of the menu
// and go with it.
void CanvasContextMenu::buildColumns() {
  const ChoiceHandler choose = [this](const QString& label, const std::optional<std::string>& type) {
    handleAction(label, type);
  };
  auto* mainPanel = new MenuColumn("canvas-context-menu-main", mainPanelContent(inputs_.subjectText, choose),
                                   Qt::ScrollBarAsNeeded, this);
  auto* flyout =
      new MenuColumn("canvas-context-menu-flyout", flyoutContent(choose), Qt::ScrollBarAlwaysOn, this);
  // Both columns take the taller natural height of the two, the flyout counting at most 360 pixels,
  // within the window's limit; the flyout is drawn last so that its left border lies on top.
  const int height =
      std::min(maxHeightFor(parentWidget()->height()),
               std::max(mainPanel->naturalHeight(), std::min(flyout->naturalHeight(), kFlyoutMaxHeight)));
  // With natural heights of 300 and 500 in a window 600 high, the flyout counts as 360 and the
  // limit is 480, so both columns become 360 high and the rest of the flyout scrolls.
  mainPanel->setGeometry(0, 0, kMainPanelWidth, height);
  // Starting at 224 instead of 225 makes the two borders share one pixel column, which is why the
  // total width is 225 + 245 - 1 = 469.
  flyout->setGeometry(kMainPanelWidth - 1, 0, kFlyoutWidth, height);
  resize(kWidth, height);
}

// Opens the menu at the click and shifts it only as far as needed. In a window 1000 wide the
// largest left edge is 1000 - 469 - 8 = 523, so a click at 900 gives 523 and one at 3 gives 8. The
// inner std::max keeps the upper bound from dropping below the lower one, which std::clamp does
// not allow; a window too small for the menu pins it to the margin.
void CanvasContextMenu::clampToScreen() {
  const QSize window = parentWidget()->size();
  const int x = qRound(clickPoint_.x());
  const int y = qRound(clickPoint_.y());
  const int left =
      std::clamp(x, kWindowMargin, std::max(kWindowMargin, window.width() - width() - kWindowMargin));
  const int top =
      std::clamp(y, kWindowMargin, std::max(kWindowMargin, window.height() - height() - kWindowMargin));
  move(left, top);
}

// An unaccepted press would travel on to the layer, which closes the menu on any button but the
// right one.
void CanvasContextMenu::mousePressEvent(QMouseEvent* event) { event->accept(); }

// The layer closes the menu when the right button is released, so releases have to stop here as
// well.
void CanvasContextMenu::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void CanvasContextMenu::handleAction(const QString& label, const std::optional<std::string>& type) {
  // The menu is taken down at once but deleted only when control returns to the event loop, so its
  // inputs stay readable here.
  call(close_);
  // An empty optional equals no string, so rows of the main panel pass this test by.
  if (type == "page") return createPage(false);
  // Matched by label and ahead of the general type branch, which would otherwise send a typed
  // entry straight to addObject instead of opening the dialog.
  if (label == "Popup") return createPage(true);
  // Every other flyout entry ends here, so the label tests below concern the main panel alone.
  if (type) return call(inputs_.addObject, *type, clickGlobal_);
  if (label == "Remove object") return removeObject();
  if (label == "Cut") return call(inputs_.cut);
  if (label == "Copy") return call(inputs_.copy);
  if (label == "Duplicate") return call(inputs_.duplicate);
  // Pastes where the menu was opened, not where this row was tapped.
  if (label == "Paste") return call(inputs_.paste, clickGlobal_);
  if (label == "Paste w/out suffix") return call(inputs_.pasteWithoutSuffix, clickGlobal_);
  if (label == "Arrange") return call(inputs_.showArrange);
  // "Add object" only closes the menu: its entries are in the flyout beside it.
}

// Judges by the selection in the inputs copied when the menu was built. With nothing selected it
// shows a message for one second and does not call remove.
void CanvasContextMenu::removeObject() {
  if (!inputs_.selectedObjectId)
    return call(inputs_.showMessage, QString("Select an object first."), kRemoveMessageMs);
  call(inputs_.remove);
}

void CanvasContextMenu::createPage(bool popup) {
  // The dialog runs its own event loop; the callback is kept aside in case the window recomposes.
  const auto createPage = inputs_.createPage;
  QWidget* owner = window();
  // The closed menu leaves the screen before the dialog dims what lies beneath it.
  owner->repaint();
  const std::optional<CreatePageResult> result = CreatePageDialog::ask(popup, owner);
  // From the dialog on only local variables are used, so the menu itself may be gone by now.
  // Without a result nothing is created.
  if (result) call(createPage, *result);
}

}  // namespace orbisane::views
