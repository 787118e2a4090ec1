/*
 * Supplies drawn parts for the project manager's dialogs: line icons, a decorative picture, a
 * brand header, sized fonts and a confirmation prompt. Icons are paths on a grid of 24 by 24
 * units, which paintLineIcon scales into whatever box it gets; lineIcon and HeroPicture both draw
 * through it. The header and the picture are painted in code, without image files. The
 * confirmation prompt runs its own modal loop and returns the answer to its caller.
 */
#include "views/ProjectManagerDialogWidgets.h"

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
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views {

namespace {

// --- icons -------------------------------------------------------------------------------------

QPainterPath polyline(std::initializer_list<QPointF> points, bool closed = false) {
  QPainterPath path;
  // Needs at least one point, as the first is read without a check.
  auto it = points.begin();
  path.moveTo(*it);
  for (++it; it != points.end(); ++it) path.lineTo(*it);
  if (closed) path.closeSubpath();
  return path;
}

// The step from (14, 3) to (18, 7) cuts off the top right corner of the page.
QPainterPath documentOutline() { return polyline({{6, 3}, {14, 3}, {18, 7}, {18, 21}, {6, 21}}, true); }

QPainterPath cloudOutline() {
  QPainterPath left, middle, right, base;
  left.addEllipse(QPointF(7.5, 11.5), 3.5, 3.5);
  middle.addEllipse(QPointF(12.5, 9), 4.8, 4.8);
  right.addEllipse(QPointF(17, 12), 3.5, 3.5);
  // Fills the gap under the middle circle, which reaches down only to 13.8, and gives the cloud a
  // flat base at 15.5.
  base.addRect(QRectF(7.5, 11, 9.5, 4.5));
  // The shapes are united because the path is stroked: separate ones would show their outlines
  // inside the cloud.
  return left.united(middle).united(right).united(base).simplified();
}

// Each icon is a set of open and closed lines in grid units, with y growing downwards, made to be
// stroked and not filled. The switch has no default, so a new LineIcon without a case here gives
// an empty path and draws nothing.
QPainterPath iconPath(LineIcon icon) {
  QPainterPath path;
  switch (icon) {
    case LineIcon::plus:
      path.addPath(polyline({{12, 5}, {12, 19}}));
      path.addPath(polyline({{5, 12}, {19, 12}}));
      break;
    case LineIcon::openFolder:
      // The back of the folder ends at (18, 10), on the upper edge of the tilted front that
      // follows.
      path.addPath(polyline({{3, 18}, {3, 5}, {9, 5}, {11, 7}, {18, 7}, {18, 10}}));
      path.addPath(polyline({{3, 18}, {6.5, 10}, {21.5, 10}, {18, 18}}, true));
      break;
    case LineIcon::cancel:
      path.addEllipse(QPointF(12, 12), 9, 9);
      path.addPath(polyline({{8.5, 8.5}, {15.5, 15.5}}));
      path.addPath(polyline({{15.5, 8.5}, {8.5, 15.5}}));
      break;
    case LineIcon::pencil:
      path.addPath(polyline({{4, 20}, {5, 15}, {15, 5}, {19, 9}, {9, 19}}, true));
      path.addPath(polyline({{12.5, 7.5}, {16.5, 11.5}}));
      break;
    case LineIcon::downloadToFile:
      path.addPath(documentOutline());
      path.addPath(polyline({{12, 8.5}, {12, 16.5}}));
      path.addPath(polyline({{9, 13.5}, {12, 16.5}, {15, 13.5}}));
      break;
    case LineIcon::uploadFromFile:
      path.addPath(documentOutline());
      path.addPath(polyline({{12, 16.5}, {12, 8.5}}));
      // The same shaft as in downloadToFile, with the head turned round: its tip is at 8.5 here
      // and at 16.5 there.
      path.addPath(polyline({{9, 11.5}, {12, 8.5}, {15, 11.5}}));
      break;
    case LineIcon::cloudDownload:
      path.addPath(cloudOutline());
      path.addPath(polyline({{12, 11}, {12, 21}}));
      path.addPath(polyline({{9.5, 18.5}, {12, 21}, {14.5, 18.5}}));
      break;
    case LineIcon::copy:
      // Draws only the part of the back sheet that stays in view beside the front one. Nothing is
      // filled, so the front sheet could not hide the rest.
      path.addPath(polyline({{15, 5}, {15, 4}, {4, 4}, {4, 15}, {5, 15}}));
      path.addRoundedRect(QRectF(9, 9, 11, 11), 1.5, 1.5);
      break;
    case LineIcon::bin:
      path.addPath(polyline({{4, 7}, {20, 7}}));
      path.addPath(polyline({{9, 7}, {9, 4}, {15, 4}, {15, 7}}));
      path.addPath(polyline({{6, 7}, {7, 20}, {17, 20}, {18, 7}}));
      path.addPath(polyline({{10, 10.5}, {10, 16.5}}));
      path.addPath(polyline({{14, 10.5}, {14, 16.5}}));
      break;
    case LineIcon::house:
      path.addPath(polyline({{3, 11}, {12, 3.5}, {21, 11}}));
      path.addPath(polyline({{5.5, 9.5}, {5.5, 20}, {18.5, 20}, {18.5, 9.5}}));
      path.addPath(polyline({{10, 20}, {10, 14}, {14, 14}, {14, 20}}));
      break;
    case LineIcon::search:
      path.addEllipse(QPointF(10.5, 10.5), 6, 6);
      // The lens reaches about 14.7 along the diagonal, so the handle starts just at its rim.
      path.addPath(polyline({{15, 15}, {20, 20}}));
      break;
    case LineIcon::close:
      path.addPath(polyline({{6, 6}, {18, 18}}));
      path.addPath(polyline({{18, 6}, {6, 18}}));
      break;
    case LineIcon::document:
      path.addPath(documentOutline());
      path.addPath(polyline({{9, 11}, {15, 11}}));
      path.addPath(polyline({{9, 15}, {15, 15}}));
      break;
    case LineIcon::networkPort:
      path.addRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
      path.addPath(
          polyline({{7, 15.5}, {7, 10}, {9, 10}, {9, 8}, {15, 8}, {15, 10}, {17, 10}, {17, 15.5}}, true));
      path.addPath(polyline({{10.5, 11}, {10.5, 13}}));
      path.addPath(polyline({{13.5, 11}, {13.5, 13}}));
      break;
    case LineIcon::clipboard:
      path.addRoundedRect(QRectF(5, 5, 14, 16), 2, 2);
      path.addRoundedRect(QRectF(9, 3, 6, 4), 1, 1);
      path.addPath(polyline({{8.5, 12}, {15.5, 12}}));
      path.addPath(polyline({{8.5, 16}, {13.5, 16}}));
      break;
  }
  return path;
}

QPushButton* destructiveButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);  // Enter never confirms a deletion
  button->setStyleSheet(
      "QPushButton { background: #D93636; color: white; border: none; border-radius: 6px;"
      " padding: 7px 18px; font-weight: 600; }"
      "QPushButton:hover { background: #E04E4E; }");
  return button;
}

}  // namespace

void paintLineIcon(QPainter& painter, LineIcon icon, const QRectF& box, const QColor& color) {
  // The pen, brush, hint and transform set below are undone at the end, so callers can go on with
  // their own settings.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  // Scaling comes after the move, so the box's offset is not scaled as well. The pen scales too:
  // its 1.8 units are 1.8 pixels in a box of 24 and 3.6 in one of 48.
  painter.scale(box.width() / 24.0, box.height() / 24.0);
  painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(iconPath(icon));
  painter.restore();
}

QIcon lineIcon(LineIcon icon, const QColor& color, int size) {
  constexpr int kScale = 2;
  QPixmap pixmap(size * kScale, size * kScale);
  // Drawn at double resolution for sharp display: size 16 gives 32 by 32 pixels, while the painter
  // still works in 16 by 16 units.
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintLineIcon(painter, icon, QRectF(0, 0, size, size), color);
  return QIcon(pixmap);
}

HeroPicture::HeroPicture(int width, QWidget* parent) : QWidget(parent) {
  setFixedWidth(width);
  // The width stays as given, and the height follows the layout it stands in.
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
  // Both circles reach past the widget's edge and are cut off there: this one is centred at 0.9 of
  // the width with a radius of 0.45.
  painter.drawEllipse(QPointF(r.width() * 0.9, r.height() * 0.12), r.width() * 0.45, r.width() * 0.45);
  painter.drawEllipse(QPointF(r.width() * 0.05, r.height() * 0.8), r.width() * 0.38, r.width() * 0.38);

  // A house in light lines in the lower half, with the waves of a connected building above its roof.
  const qreal side = r.width() * 0.42;
  // Placed by height but sized by width, so a taller widget moves the house down without enlarging
  // it.
  const QRectF house(r.center().x() - side / 2, r.height() * 0.58, side, side);
  paintLineIcon(painter, LineIcon::house, house, QColor(255, 255, 255, 190));
  painter.setBrush(Qt::NoBrush);
  const QPointF roof(house.center().x(), house.top() + side * 0.1);
  for (int wave = 1; wave <= 3; ++wave) {
    // The three radii are 0.23, 0.34 and 0.45 of the house's side, and the opacity falls from 115
    // through 80 to 45, so the waves fade outwards.
    const qreal radius = side * (0.12 + 0.11 * wave);
    painter.setPen(QPen(QColor(255, 255, 255, 150 - 35 * wave), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 50
    // degrees over a span of 80 the arc ends at 130, centred straight above the roof.
    painter.drawArc(QRectF(roof.x() - radius, roof.y() - radius, 2 * radius, 2 * radius), 50 * 16, 80 * 16);
  }
}

QFont sizedFont(const QWidget* widget, int pixelSize, QFont::Weight weight) {
  // Takes the widget's font as it is at the time of the call, so a font set on the widget later
  // does not reach the result. Null falls back to the project manager's font.
  QFont font = widget ? widget->font() : theme::projectManagerFont();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

QFont sizedMonospaceFont(int pixelSize) {
  QFont font = theme::monospaceFont();
  font.setPixelSize(pixelSize);
  return font;
}

QWidget* brandHeader(int logoSize) {
  // Created without a parent, so the caller must put it into a layout or otherwise own it.
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);

  constexpr int kScale = 2;
  QPixmap logo(logoSize * kScale, logoSize * kScale);
  logo.setDevicePixelRatio(kScale);
  logo.fill(Qt::transparent);
  {
    // The inner block ends the painter before the label takes the pixmap.
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // The mark is laid out in fractions of its size. At 50 pixels the corners have a radius of 14,
    // and the ring a radius of 12 with a line of 5.5.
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
  // Lives on the stack, since exec() returns only after the dialog is closed; the widgets in its
  // layout are its children and go with it.
  QDialog dialog(parent);
  dialog.setObjectName("confirm-dialog");
  dialog.setWindowTitle(title);
  dialog.setModal(true);
  dialog.setFixedWidth(420);
  styleAsWhiteDialog(&dialog);
  theme::withProjectManagerFont(&dialog);

  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(24, 20, 24, 18);
  layout->setSpacing(12);
  auto* heading = new QLabel(title);
  heading->setFont(sizedFont(&dialog, 18, QFont::Bold));
  layout->addWidget(heading);
  auto* body = new QLabel(text);
  // The width is fixed at 420, which leaves 372 inside the margins, so long text must wrap and add
  // height.
  body->setWordWrap(true);
  body->setFont(sizedFont(&dialog, 14));
  body->setStyleSheet("color: #4A4E5A;");
  layout->addWidget(body);
  layout->addSpacing(6);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  // Cancel ends in reject, so the caller gets false; only the accept of the confirming button
  // below gives true.
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  buttons->addWidget(cancel);
  QPushButton* confirm = destructiveButton(confirmLabel);
  QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
  buttons->addWidget(confirm);
  layout->addLayout(buttons);

  // Has to be set up before exec(), which blocks until the dialog has been answered.
  closeOnOutsideClick(&dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace orbisane::views
