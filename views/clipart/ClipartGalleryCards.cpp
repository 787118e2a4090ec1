/*
 * Paints the gallery's image cards and builds its folding sections. A card's layout holds two
 * spacers and a kind label; painting and the tooltip test read the spacers' places back through
 * imageArea and nameArea, so both follow one geometry. Clicks and deletions leave the card through
 * the callbacks given to its constructor. A section keeps its open state in its checkable header
 * button, and setOpen brings the arrow and the content into line with it.
 */
#include "views/clipart/ClipartGalleryCards.h"

#include <QGraphicsDropShadowEffect>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QToolButton>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartImageAsset.h"
#include "views/controls/PlainTextToolTip.h"

namespace orbisane::views {

namespace {

constexpr int kDeleteButtonSize = 22;
const QColor kDeleteRed(0xD9, 0x36, 0x36);

const QColor kImageGround(0xF2, 0xF3, 0xF6);
// The card is 108 wide with layout margins of 3, so the ground is 102 by 100 and the picture's box
// inside it 82 by 80.
constexpr int kImageInset = 10;
constexpr int kGap = 3;  // between the picture, the name and the kind
constexpr int kNameWidth = ClipartCard::kWidth - 8;

using theme::pixelSized;

}  // namespace

// Built on the first call and kept for the process, so an accent colour that changes later does
// not reach it. Half the button size, 11, makes the delete button round.
const QString& clipartGalleryStyleSheet() {
  static const QString sheet =
      QStringLiteral(
          "QTabBar::tab { padding: 8px 18px; color: #5A5E6B; border: none; border-bottom: 2px solid "
          "transparent; }"
          "QTabBar::tab:selected { color: %1; font-weight: 600; border-bottom: 2px solid %1; }"
          // The scrolled pages (not the scroll bars) on white.
          "QWidget#qt_scrollarea_viewport > QWidget { background: white; }"
          "QToolButton#clipart-section-header { border: none; color: #30323B; padding: 2px 0; }"
          "QLabel#clipart-card-kind, QLabel#clipart-custom-empty { color: #8A8F9C; }"
          "QToolButton[look=\"card-delete\"] { background: white; border: 1px solid #E6D0D0; border-radius: "
          "%2px; }"
          "QToolButton[look=\"card-delete\"]:hover { background: #FDECEC; }")
          .arg(theme::accentColor().name())
          .arg(kDeleteButtonSize / 2);
  return sheet;
}

// The picture and the name are painted by the card itself: a card is two widgets (itself and its
// kind) instead of five, which is most of what opening the gallery costs.
ClipartCard::ClipartCard(Spec spec, std::function<void()> onClick, std::function<void()> onDelete,
                         QWidget* parent)
    : QFrame(parent), spec_(std::move(spec)), onClick_(std::move(onClick)), onDelete_(std::move(onDelete)) {
  // revealSelectedCard in the dialog finds a card by this name, so the prefix must stay the same
  // in both places.
  setObjectName("clipart-card-" + spec_.id);
  setFixedWidth(kWidth);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 5);
  // Spacers for the painted picture and name, each with the gap below it.
  layout->setSpacing(0);
  const int nameHeight = QFontMetrics(pixelSized(font(), 12)).height();
  // imageArea reads layout item 0 and nameArea item 1, so these two spacers must stay first and in
  // this order.
  for (const int height : {kImageHeight, nameHeight}) {
    layout->addItem(new QSpacerItem(0, height + kGap, QSizePolicy::Minimum, QSizePolicy::Fixed));
  }
  auto* kind = new QLabel(spec_.custom ? "Custom" : "Default", this);
  kind->setObjectName("clipart-card-kind");
  kind->setAlignment(Qt::AlignCenter);
  kind->setFont(pixelSized(kind->font(), 10));
  layout->addWidget(kind);

  if (spec_.custom) buildDeleteButton();
  if (spec_.selected) {
    auto* glow = new QGraphicsDropShadowEffect(this);
    QColor accent = theme::accentColor();
    accent.setAlpha(110);
    glow->setColor(accent);
    glow->setBlurRadius(14);
    glow->setOffset(0, 0);
    setGraphicsEffect(glow);
  }
}

// Takes the gap off again: the spacer is 100 + 3 = 103 high, the picture area 100. The geometry is
// empty until the layout has run.
QRect ClipartCard::imageArea() const { return layout()->itemAt(0)->geometry().adjusted(0, 0, 0, -kGap); }

// The name's line, as wide as the card less its margins, centred.
QRect ClipartCard::nameArea() const {
  const QRect line = layout()->itemAt(1)->geometry().adjusted(0, 0, 0, -kGap);
  // QRect's centre rounds down for an even width, hence the + 1: the line runs from 3 to 104, its
  // centre is 53, and 53 - 50 + 1 = 4 leaves 4 pixels on either side of the name.
  return QRect(line.center().x() - kNameWidth / 2 + 1, line.y(), kNameWidth, line.height());
}

// Gives the full name where the painted one may be shortened. Elsewhere the event is ignored, so
// that Qt can offer it to the parent, yet true is returned to keep QFrame from handling it.
bool ClipartCard::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (nameArea().contains(help->pos())) {
      // A file's name may look like markup ("<b>Hall</b>.png"): shown as it is, never rendered.
      QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(spec_.name, Qt::WhiteSpaceNormal), this,
                         nameArea());
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QFrame::event(event);
}

// The button is outside the layout and placed by hand: x is 108 - 22 - 6 = 80, which leaves 6
// pixels to the right edge. It takes its own left clicks, so deleting does not also run onClick_.
void ClipartCard::buildDeleteButton() {
  auto* remove = new QToolButton(this);
  remove->setObjectName("clipart-delete-" + spec_.id);
  remove->setToolTip("Delete " + spec_.name);
  showToolTipAsPlainText(remove);
  remove->setCursor(Qt::PointingHandCursor);
  remove->setIcon(theme::icon("delete_outline", kDeleteRed, 14));
  remove->setIconSize(QSize(14, 14));
  remove->setFixedSize(kDeleteButtonSize, kDeleteButtonSize);
  remove->setProperty("look", "card-delete");
  remove->move(kWidth - kDeleteButtonSize - 6, 6);
  remove->raise();
  connect(remove, &QToolButton::clicked, this, [this] {
    if (onDelete_) onDelete_();
  });
}

void ClipartCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A pen is centred on its path, so the outline is moved inwards by half the pen's width, 0.5 or
  // 1; otherwise its outer half would be cut off.
  const qreal width = spec_.selected ? 2 : 1;
  const QColor border =
      spec_.selected ? theme::accentColor() : QColor::fromRgb(hovered_ ? 0xFFC9CCD8u : 0xFFE3E5ECu);
  painter.setPen(QPen(border, width));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8, 8);

  const QRect image = imageArea();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kImageGround);
  painter.drawRoundedRect(image, 6, 6);
  paintPicture(painter, image.adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset));

  const QFont nameFont = pixelSized(font(), 12);
  painter.setFont(nameFont);
  painter.setPen(palette().color(QPalette::WindowText));
  const QRect name = nameArea();
  painter.drawText(name, Qt::AlignCenter,
                   QFontMetrics(nameFont).elidedText(spec_.name, Qt::ElideRight, name.width()));
}

void ClipartCard::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // Acts on release and tests the position, so dragging off the card cancels the click. The
  // callback comes last because it may close the dialog.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) {
    onClick_();
  }
}

void ClipartCard::enterEvent(QEnterEvent* event) {
  QFrame::enterEvent(event);
  hovered_ = true;
  update();
}

void ClipartCard::leaveEvent(QEvent* event) {
  QFrame::leaveEvent(event);
  hovered_ = false;
  update();
}

// A built-in picture is drawn once for its size and kept in the process's pixmap cache, so that the
// gallery opened again only copies it. A custom picture is drawn each time: its id names another
// image in another project.
void ClipartCard::paintPicture(QPainter& painter, const QRect& box) const {
  if (spec_.custom) {
    ClipartImageAsset::paint(painter, box, spec_.path);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // The pixel ratio belongs in the key because the pixmap is made in device pixels: a box of 82 by
  // 80 at ratio 2 gives 164 by 160.
  const QString key = QStringLiteral("clipart-card:%1:%2x%3@%4")
                          .arg(spec_.path)
                          .arg(box.width())
                          .arg(box.height())
                          .arg(ratio);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(box.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter drawing(&picture);
    drawing.setRenderHint(QPainter::Antialiasing);
    ClipartImageAsset::paint(drawing, QRectF(QPointF(0, 0), box.size()), spec_.path);
    // Ends the painter before the pixmap is copied into the cache; left to the end of the block,
    // it would still be active then.
    drawing.end();
    QPixmapCache::insert(key, picture);
  }
  painter.drawPixmap(box.topLeft(), picture);
}

ClipartSection::ClipartSection(const QString& title, QWidget* parent)
    : QWidget(parent), content_(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->setSpacing(8);
  header_ = new QToolButton(this);
  header_->setObjectName("clipart-section-header");
  header_->setText(title);
  header_->setCheckable(true);
  header_->setChecked(true);
  header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header_->setAutoRaise(true);
  header_->setCursor(Qt::PointingHandCursor);
  QFont font = header_->font();
  font.setBold(true);
  header_->setFont(font);
  connect(header_, &QToolButton::toggled, this, &ClipartSection::setOpen);
  layout->addWidget(header_);
  layout->addWidget(content_);
  // The header was checked before the signal was connected, so nothing has set the arrow yet; this
  // call does.
  setOpen(true);
}

bool ClipartSection::isOpen() const { return header_->isChecked(); }

void ClipartSection::setOpen(bool open) {
  // setChecked emits toggled, which calls setOpen again with the same value; by then the states
  // agree, so the nested call goes no deeper. After a click the header has already changed and
  // this is skipped.
  if (header_->isChecked() != open) header_->setChecked(open);
  header_->setIcon(theme::icon(open ? "expand_more" : "chevron_right", QColor(0x6B, 0x70, 0x80), 18));
  content_->setVisible(open);
}

}  // namespace orbisane::views
