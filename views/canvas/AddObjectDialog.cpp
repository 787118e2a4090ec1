/*
 * Shows the catalogue's entries as wrapping rows of tiles and turns a click into a callback. The
 * search field and the tab bar only record their state in searchText_ and tabIndex_ and then call
 * refreshBody, which filters the groups fixed at construction and replaces the whole scrolled
 * page. Each tile leads to handleTap, which reports the entry's type and closes, or first asks for
 * the details of a new page. The helpers above the dialog do the wrapping of tiles and the cutting
 * of long labels.
 */
#include "views/canvas/AddObjectDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/forms/CreatePageDialog.h"

namespace orbisane::views {

namespace {

constexpr int kBodyMargin = 16;
constexpr int kTileSpacing = 10;
constexpr int kGroupSpacing = 20;
// The dialog's 720 less two body margins of 16 leaves 688 for a row. Six tiles take 6 x 100 + 5 x
// 10 = 650 and a seventh would need 760, so the 38 to spare can hold a vertical scroll bar without
// changing the rows.
constexpr int kTileWidth = 100;
constexpr int kTileHeight = 86;
constexpr int kTileIconSize = 22;
constexpr int kTilePadding = 6;
constexpr QRgb kTileBorder = 0xFFD6D8DE;
constexpr QRgb kGroupCaption = 0xFF7A7D86;

using theme::pixelFont;

// The label broken into at most two lines of the width; what does not fit is cut with an ellipsis.
QStringList twoLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  QTextLayout layout(text, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width has to be set first: it decides how much text the line takes, and so its length
    // below and where the next line starts.
    line.setLineWidth(width);
    if (lines.size() == 1) {
      // The second line gets all the remaining text, not just the part that wrapped into it;
      // otherwise a longer label would end without an ellipsis.
      lines << QFontMetrics(font).elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
      break;
    }
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

// Lays its items out in rows that wrap at the available width.
class TileFlowLayout : public QLayout {
 public:
  explicit TileFlowLayout(QWidget* parent) : QLayout(parent) {
    // arrange and minimumSize do not count margins, so they must stay at zero.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(kTileSpacing);
  }
  // The layout owns the items it was given, but not the tiles behind them, which belong to the
  // parent widget.
  ~TileFlowLayout() override {
    while (QLayoutItem* item = takeAt(0)) delete item;
  }

  void addItem(QLayoutItem* item) override { items_.append(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  // Qt walks a layout until it gets null, so an index out of range must give null here and in
  // takeAt. value() does that itself; QList::takeAt needs the range check.
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
  }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  // A dry run of the arithmetic setGeometry uses, so the height promised and the height taken
  // agree.
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override { return minimumSize(); }
  QSize minimumSize() const override {
    QSize size;
    // The size of the largest single item, so the width can shrink to one tile; the real height
    // comes from heightForWidth.
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    return size;
  }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    arrange(rect, true);
  }

 private:
  // Places the items (when told to) and gives the height they take.
  int arrange(const QRect& rect, bool place) const {
    int x = rect.x();
    int y = rect.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
      const QSize size = item->sizeHint();
      // The first test keeps an item at the start of its row even when it is wider than the row,
      // so no empty row is made. In a width of 688 the seventh tile would start at 6 x 110 = 660
      // and end at 760, so it moves to x = 0, y = 86 + 10 = 96.
      if (x > rect.x() && x + size.width() > rect.x() + rect.width()) {
        x = rect.x();
        y += rowHeight + spacing();
        rowHeight = 0;
      }
      if (place) item->setGeometry(QRect(QPoint(x, y), size));
      x += size.width() + spacing();
      rowHeight = std::max(rowHeight, size.height());
    }
    // The last row is added here because y moves on only at a wrap: two rows of tiles give 96 + 86
    // = 182, and no items give 0.
    return y + rowHeight - rect.y();
  }

  QList<QLayoutItem*> items_;
};

}  // namespace

// One tile: the entry's icon above its label, in a thin rounded box that reacts to a tap as a whole.
class AddObjectGridItem : public QAbstractButton {
 public:
  explicit AddObjectGridItem(const MenuItemSpec& entry, QWidget* parent = nullptr)
      : QAbstractButton(parent), icon_(QString::fromStdString(entry.icon)) {
    setObjectName(QString::fromStdString("add-object-dialog-" + entry.type.value_or("")));
    setText(QString::fromStdString(entry.label));
    // The tooltip carries the full label, since the painted one may be cut.
    setToolTip(text());
    setFixedSize(kTileWidth, kTileHeight);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; without it the hover colour in
    // paintEvent could go stale.
    setAttribute(Qt::WA_Hover);
    setFont(pixelFont(11));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The one-pixel outline is centred on its path, so half a pixel of inset keeps it inside the
    // widget and on whole pixels.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QColor ground = Qt::white;
    // Tested before hover, because a tile being pressed is normally under the mouse as well.
    if (isDown()) {
      ground = QColor(0xE6, 0xE1, 0xFD);
    } else if (underMouse()) {
      ground = QColor(0xF3, 0xF1, 0xFE);
    }
    painter.fillPath(box, ground);
    painter.setPen(QColor::fromRgba(kTileBorder));
    painter.drawPath(box);

    const int textWidth = width() - 2 * kTilePadding;
    const QStringList lines = twoLines(text(), font(), textWidth);
    const int lineHeight = fontMetrics().height();
    // Icon, gap of 6 and label are centred as one block. With a line height of 14, one line makes
    // 42 and starts at (86 - 42) / 2 = 22; two lines make 56 and start at 15.
    const int contentHeight = kTileIconSize + 6 + static_cast<int>(lines.size()) * lineHeight;
    const int top = (height() - contentHeight) / 2;
    painter.drawPixmap((width() - kTileIconSize) / 2, top,
                       theme::iconPixmap(icon_, kTileIconSize, theme::accentColor(), devicePixelRatioF()));
    painter.setPen(QColor(0x1F, 0x21, 0x29));
    int y = top + kTileIconSize + 6;
    for (const QString& line : lines) {
      painter.drawText(QRect(kTilePadding, y, textWidth, lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
      y += lineHeight;
    }
  }

 private:
  QString icon_;
};

AddObjectDialog::AddObjectDialog(std::function<void(const std::string&)> onAdd,
                                 std::function<void(const CreatePageResult&)> onCreatePage, QWidget* parent)
    : QDialog(parent),
      onAdd_(std::move(onAdd)),
      onCreatePage_(std::move(onCreatePage)),
      wiredGroups_(typedAddObjectGroups()) {
  setObjectName("add-object-dialog");
  setWindowTitle("Add Object");
  setModal(true);
  setFixedSize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  // Must come before refreshBody, which puts its page into the scroll area created here.
  buildLayout();
  refreshBody();
}

void AddObjectDialog::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  QWidget* header = dialogTitleRow("Add Object", QIcon(), "Close", [this] { reject(); });
  header->setContentsMargins(20, 14, 14, 10);
  // The label is found by its object name, so a new name in dialogTitleRow has to be followed
  // here.
  header->findChild<QLabel*>("dialog-title")->setFont(pixelFont(15, QFont::Bold));
  layout->addWidget(header);
  layout->addWidget(divider());

  auto* controls = new QVBoxLayout;
  controls->setContentsMargins(kBodyMargin, 14, kBodyMargin, 0);
  controls->setSpacing(8);
  controls->addWidget(buildSearchField());
  controls->addWidget(buildTabBar());
  layout->addLayout(controls);

  body_ = new QScrollArea;
  body_->setObjectName("add-object-dialog-body");
  body_->setFrameShape(QFrame::NoFrame);
  // The page takes the viewport's width, which is what makes the tiles wrap instead of running out
  // sideways.
  body_->setWidgetResizable(true);
  body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body_->setFocusPolicy(Qt::NoFocus);  // a click on its empty part leaves the keys with the search
  // The scrolled page (not the scroll bars) on white.
  body_->setStyleSheet("QScrollArea, QWidget#qt_scrollarea_viewport > QWidget { background: white; }");
  layout->addWidget(body_, 1);
}

QLineEdit* AddObjectDialog::buildSearchField() {
  searchField_ = new QLineEdit;
  searchField_->setObjectName("add-object-dialog-search");
  searchField_->setPlaceholderText("Start typing object name...");
  searchField_->setFont(pixelFont(14));
  searchField_->addAction(theme::icon("search", QColor(0x6B, 0x70, 0x80), 20), QLineEdit::LeadingPosition);
  searchField_->setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid #C4C7CF; border-radius: 4px; padding: 7px 6px;"
                     " background: white; color: #1F2129; }"
                     "QLineEdit:focus { border-color: %1; }")
          .arg(theme::accentColor().name()));
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
    searchText_ = text;
    refreshBody();
  });
  return searchField_;
}

QTabBar* AddObjectDialog::buildTabBar() {
  tabBar_ = new QTabBar;
  tabBar_->setObjectName("add-object-dialog-tabs");
  tabBar_->setFont(pixelFont(13, QFont::DemiBold));
  tabBar_->setExpanding(false);
  tabBar_->setUsesScrollButtons(true);
  tabBar_->setElideMode(Qt::ElideNone);
  tabBar_->setDrawBase(false);
  tabBar_->setFocusPolicy(Qt::NoFocus);
  tabBar_->setStyleSheet(
      QStringLiteral("QTabBar::tab { color: rgba(0, 0, 0, 150); background: transparent; border: none;"
                     " border-bottom: 2px solid transparent; padding: 9px 14px; }"
                     "QTabBar::tab:hover { color: rgba(0, 0, 0, 220); }"
                     "QTabBar::tab:selected { color: %1; border-bottom: 2px solid %1; }")
          .arg(theme::accentColor().name()));
  // Comes first so that the other tabs count from 1, the numbering tabIndex_ carries into the
  // filter.
  tabBar_->addTab("All objects");
  for (const MenuGroupSpec& group : wiredGroups_) {
    // A tab takes "&" as the mark of a shortcut letter; "&&" shows the character itself.
    tabBar_->addTab(QString::fromStdString(group.label).replace('&', "&&"));
  }
  // Connected after the tabs are added: the first addTab already changes the current tab, and
  // refreshBody would then run while body_ is still null.
  connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
    // Qt reports -1 when no tab is current; that falls back to "All objects".
    tabIndex_ = std::max(index, 0);
    refreshBody();
  });
  return tabBar_;
}

void AddObjectDialog::refreshBody() {
  auto* content = new QWidget;
  content->setObjectName("add-object-dialog-content");
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
  layout->setSpacing(0);
  const std::vector<MenuGroupSpec> shown =
      filterAddObjectGroups(wiredGroups_, tabIndex_, searchText_.toStdString());
  if (shown.empty()) {
    layout->addWidget(noMatchText(), 1);
  } else {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i > 0) layout->addSpacing(kGroupSpacing);
      layout->addWidget(groupSection(shown[i]));
    }
    // Takes up the spare height, so that a few groups stay at the top instead of spreading out.
    layout->addStretch(1);
  }
  body_->setWidget(content);  // the previous content is deleted
}

QWidget* AddObjectDialog::groupSection(const MenuGroupSpec& group) {
  const QString label = QString::fromStdString(group.label);
  auto* section = new QWidget;
  section->setObjectName("add-object-dialog-group-" + label);
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* caption = new QLabel(label);
  caption->setFont(pixelFont(12, QFont::Bold));
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(kGroupCaption).name()));
  layout->addWidget(caption);
  auto* tiles = new QWidget;
  auto* flow = new TileFlowLayout(tiles);
  for (const MenuItemSpec& entry : group.items) {
    auto* tile = new AddObjectGridItem(entry);
    // The entry is captured by copy: the group belongs to a local vector in refreshBody that is
    // gone by the time a tile is clicked.
    connect(tile, &QAbstractButton::clicked, this, [this, entry] { handleTap(entry); });
    flow->addWidget(tile);
  }
  layout->addWidget(tiles);
  return section;
}

QWidget* AddObjectDialog::noMatchText() const {
  // The search text exactly as typed, although the filter trims and lower-cases it.
  auto* text = new QLabel(QStringLiteral("No objects match \"%1\".").arg(searchText_));
  text->setObjectName("add-object-dialog-no-match");
  // Without this, QLabel could take typed text such as "<b>" for markup and not show it as typed.
  text->setTextFormat(Qt::PlainText);
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  text->setFont(pixelFont(13));
  text->setStyleSheet("color: #8A8D96;");
  return text;
}

void AddObjectDialog::handleTap(const MenuItemSpec& entry) {
  // An entry without a type also differs from "page" and is reported as an empty string. The
  // callback runs while the dialog is still open, and the dialog closes even when no callback is
  // set.
  if (entry.type != "page") {
    if (onAdd_) onAdd_(entry.type.value_or(""));
    accept();
    return;
  }
  // The page's own dialog; this one stays open (search and tab as they were) when it gives nothing.
  const bool wasShown = isVisible();
  // This dialog may be destroyed while the page dialog waits for its answer; the pointer then
  // turns null.
  const QPointer<AddObjectDialog> self(this);
  const std::optional<CreatePageResult> result = CreatePageDialog::ask(false, this);
  // self is tested before isVisible, which must not be called on a destroyed dialog. A dialog that
  // was shown and has since been closed drops the result, while one that was never shown, with
  // handleTap called directly, still delivers it.
  if (!result || !self || (wasShown && !isVisible())) return;
  if (onCreatePage_) onCreatePage_(*result);
  accept();
}

void AddObjectDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Puts the keys on the search at every showing, so typing filters at once.
  searchField_->setFocus();
}

}  // namespace orbisane::views
