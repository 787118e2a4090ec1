/*
 * Supplies the painted and assembled pieces of the project manager's dialogs: icons, a tall side
 * picture, fonts, a logo header and a yes-or-no prompt. Icons pass through one mapping from
 * LineIcon to a name in the theme's icon set, whether painted directly or wrapped in a QIcon. The
 * side picture and the logo are drawn in code, in proportion to the size they are given.
 */
#include "views/controls/ProjectManagerDialogWidgets.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/QuestionDialog.h"

namespace orbisane::views {

namespace {

// --- icons -------------------------------------------------------------------------------------

// The icon of the tool's icon set that stands for each of the dialogs' pictures.
QString iconName(LineIcon icon) {
  // Without a default case, compilers can warn when a new LineIcon has no name here; a value that
  // no case matches falls through to the help icon.
  switch (icon) {
    case LineIcon::plus: return "add";
    case LineIcon::openFolder: return "folder_open";
    case LineIcon::cancel: return "highlight_off";
    case LineIcon::pencil: return "edit";
    case LineIcon::downloadToFile: return "file_download";
    case LineIcon::uploadFromFile: return "file_upload";
    case LineIcon::cloudDownload: return "cloud_download";
    case LineIcon::copy: return "content_copy";
    case LineIcon::bin: return "delete_outline";
    case LineIcon::house: return "home";
    case LineIcon::search: return "search";
    case LineIcon::close: return "close";
    case LineIcon::document: return "description";
    case LineIcon::networkPort: return "settings_ethernet";
    case LineIcon::clipboard: return "assignment";
  }
  return "help_outline";
}

}  // namespace

void paintLineIcon(QPainter& painter, LineIcon icon, const QRectF& box, const QColor& color) {
  theme::paintIcon(painter, iconName(icon), box, color);
}

QIcon lineIcon(LineIcon icon, const QColor& color, int size) {
  return theme::icon(iconName(icon), color, size);
}

HeroPicture::HeroPicture(int width, QWidget* parent) : QWidget(parent) {
  setFixedWidth(width);
  // Only the height follows the layout, so paintEvent takes radii and the house's size from the
  // width, and vertical positions from the height.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void HeroPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  QLinearGradient sky(r.topLeft(), r.bottomRight());
  sky.setColorAt(0, QColor(0x1B, 0x14, 0x46));
  sky.setColorAt(0.55, QColor(0x3A, 0x27, 0xA8));
  sky.setColorAt(1, theme::accentColor());
  painter.fillRect(r, sky);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 20));
  // Both discs run past the side edges and are clipped there: at width 200 this one has its centre
  // at x 180 and radius 90, so it would reach 270.
  painter.drawEllipse(QPointF(r.width() * 0.9, r.height() * 0.12), r.width() * 0.45, r.width() * 0.45);
  painter.drawEllipse(QPointF(r.width() * 0.05, r.height() * 0.8), r.width() * 0.38, r.width() * 0.38);

  // A house in light lines in the lower half, with the waves of a connected building above its roof.
  const qreal side = r.width() * 0.42;
  const QRectF house(r.center().x() - side / 2, r.height() * 0.58, side, side);
  paintLineIcon(painter, LineIcon::house, house, QColor(255, 255, 255, 190));
  painter.setBrush(Qt::NoBrush);
  const QPointF roof(house.center().x(), house.top() + side * 0.1);
  for (int wave = 1; wave <= 3; ++wave) {
    // The radii come to 0.23, 0.34 and 0.45 of the house's side, while the alpha below falls from
    // 115 through 80 to 45, so the waves fade outwards.
    const qreal radius = side * (0.12 + 0.11 * wave);
    painter.setPen(QPen(QColor(255, 255, 255, 150 - 35 * wave), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 50
    // over 80 degrees ends at 130, centred on straight up.
    painter.drawArc(QRectF(roof.x() - radius, roof.y() - radius, 2 * radius, 2 * radius), 50 * 16, 80 * 16);
  }
}

// A null widget selects the project manager's font as the base, which brandHeader relies on
// because its labels have no parent yet.
QFont sizedFont(const QWidget* widget, int pixelSize, QFont::Weight weight) {
  return theme::pixelSized(widget ? widget->font() : theme::projectManagerFont(), pixelSize, weight);
}

QFont sizedMonospaceFont(int pixelSize) { return theme::pixelSized(theme::monospaceFont(), pixelSize); }

// The header is returned without a parent, so the caller has to place it in a layout or give it
// one.
QWidget* brandHeader(int logoSize) {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);

  constexpr int kScale = 2;
  QPixmap logo(logoSize * kScale, logoSize * kScale);
  // The pixmap holds twice the pixels for dense screens, yet painting stays in logical units: a
  // logoSize of 32 gives 64 by 64 pixels drawn with coordinates 0 to 32.
  logo.setDevicePixelRatio(kScale);
  // A new pixmap's content is undefined, and the rounded corners leave parts of it unpainted.
  logo.fill(Qt::transparent);
  {
    // The inner block ends the painter before the label takes the pixmap.
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = logoSize;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::accentColor());
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.28, s * 0.28);
    painter.setPen(QPen(Qt::white, s * 0.11));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(s / 2, s / 2), s * 0.24, s * 0.24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(s * 0.74, s * 0.26), s * 0.08, s * 0.08);
  }
  auto* mark = new QLabel;
  mark->setPixmap(logo);
  mark->setFixedSize(logoSize, logoSize);
  row->addWidget(mark);

  auto* words = new QVBoxLayout;
  words->setSpacing(0);
  auto* name = new QLabel("Orbisane");
  name->setFont(sizedFont(nullptr, 14, QFont::Bold));
  auto* product = new QLabel("Configurator");
  product->setFont(sizedFont(nullptr, 11));
  product->setStyleSheet("color: #6B7080;");
  words->addWidget(name);
  words->addWidget(product);
  row->addLayout(words);
  row->addStretch(1);
  return header;
}

bool confirmDestructive(QWidget* parent, const QString& title, const QString& text,
                        const QString& confirmLabel) {
  constexpr int kConfirmed = 1;
  QuestionDialog dialog("confirm-dialog", title, text, parent);
  theme::withProjectManagerFont(&dialog);
  dialog.addAnswer(plainButton("Cancel"), QuestionDialog::kNoAnswer);
  dialog.addAnswer(destructiveButton(confirmLabel), kConfirmed);
  // Only the destructive button carries kConfirmed, so any other answer counts as a refusal.
  return dialog.ask() == kConfirmed;
}

}  // namespace orbisane::views
