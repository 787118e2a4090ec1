#include "views/clipart/ClipartGalleryCards.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartImageAsset.h"

namespace orbisane::views {

namespace {

constexpr int kDeleteButtonSize = 22;
const QColor kDeleteRed(0xD9, 0x36, 0x36);

QLabel* elidedLine(const QString& text, int width) {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  label->setFixedWidth(width);
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
  label->setToolTip(text);
  return label;
}

}  // namespace

ClipartCard::ClipartCard(Spec spec, std::function<void()> onClick, std::function<void()> onDelete,
                         QWidget* parent)
    : QFrame(parent), spec_(std::move(spec)), onClick_(std::move(onClick)), onDelete_(std::move(onDelete)) {
  setObjectName("clipart-card-" + spec_.id);
  setFixedWidth(kWidth);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 5);
  layout->setSpacing(3);
  imageArea_ = new QFrame;
  imageArea_->setObjectName("clipart-card-image");
  imageArea_->setFixedHeight(kImageHeight);
  imageArea_->setStyleSheet("#clipart-card-image { background: #F2F3F6; border-radius: 6px; }");
  auto* imageLayout = new QVBoxLayout(imageArea_);
  imageLayout->setContentsMargins(10, 10, 10, 10);
  imageLayout->addWidget(new ClipartImageView(spec_.path));
  layout->addWidget(imageArea_);

  const int textWidth = kWidth - 8;
  QLabel* name = elidedLine(spec_.name, textWidth);
  name->setObjectName("clipart-card-name");
  QFont nameFont = name->font();
  nameFont.setPixelSize(12);
  name->setFont(nameFont);
  name->setText(QFontMetrics(nameFont).elidedText(spec_.name, Qt::ElideRight, textWidth));
  layout->addWidget(name);
  auto* kind = new QLabel(spec_.custom ? "Custom" : "Default");
  kind->setObjectName("clipart-card-kind");
  kind->setAlignment(Qt::AlignCenter);
  QFont kindFont = kind->font();
  kindFont.setPixelSize(10);
  kind->setFont(kindFont);
  kind->setStyleSheet("color: #8A8F9C;");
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

void ClipartCard::buildDeleteButton() {
  auto* remove = new QToolButton(this);
  remove->setObjectName("clipart-delete-" + spec_.id);
  remove->setToolTip("Delete " + spec_.name);
  remove->setCursor(Qt::PointingHandCursor);
  remove->setIcon(theme::icon("delete_outline", kDeleteRed, 14));
  remove->setIconSize(QSize(14, 14));
  remove->setFixedSize(kDeleteButtonSize, kDeleteButtonSize);
  remove->setStyleSheet(
      QStringLiteral("QToolButton { background: white; border: 1px solid #E6D0D0; border-radius: %1px; }"
                     "QToolButton:hover { background: #FDECEC; }")
          .arg(kDeleteButtonSize / 2));
  remove->move(kWidth - kDeleteButtonSize - 6, 6);
  remove->raise();
  connect(remove, &QToolButton::clicked, this, [this] {
    if (onDelete_) onDelete_();
  });
}

void ClipartCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal width = spec_.selected ? 2 : 1;
  const QColor border =
      spec_.selected ? theme::accentColor() : QColor::fromRgb(hovered_ ? 0xFFC9CCD8u : 0xFFE3E5ECu);
  painter.setPen(QPen(border, width));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8, 8);
}

void ClipartCard::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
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

ClipartSection::ClipartSection(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->setSpacing(8);
  header_ = new QToolButton;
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
  header_->setStyleSheet("QToolButton { border: none; color: #30323B; padding: 2px 0; }");
  connect(header_, &QToolButton::toggled, this, &ClipartSection::setOpen);
  layout->addWidget(header_);
  layout->addWidget(content_);
  setOpen(true);
}

bool ClipartSection::isOpen() const { return header_->isChecked(); }

void ClipartSection::setOpen(bool open) {
  if (header_->isChecked() != open) header_->setChecked(open);
  header_->setIcon(theme::icon(open ? "expand_more" : "chevron_right", QColor(0x6B, 0x70, 0x80), 18));
  content_->setVisible(open);
}

}  // namespace orbisane::views
