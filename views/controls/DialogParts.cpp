#include "views/controls/DialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "theme/Palette.h"

namespace orbisane::views {

QWidget* dialogTitleRow(const QString& title, const QIcon& icon, const QString& closeToolTip,
                        const std::function<void()>& onClose) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  if (!icon.isNull()) {
    auto* glyph = new QLabel;
    glyph->setPixmap(icon.pixmap(20, 20));
    layout->addWidget(glyph);
  }
  auto* text = new QLabel(title);
  text->setObjectName("dialog-title");
  QFont font = text->font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  font.setBold(true);
  text->setFont(font);
  layout->addWidget(text, 1);
  auto* close = new QToolButton;
  close->setObjectName("dialog-close-button");
  close->setText(QString::fromUtf8("\u00D7"));
  close->setToolTip(closeToolTip);
  close->setAutoRaise(true);
  close->setCursor(Qt::PointingHandCursor);
  QObject::connect(close, &QToolButton::clicked, row, [onClose] { onClose(); });
  layout->addWidget(close);
  return row;
}

QLabel* fieldCaption(const QString& text, bool required) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::RichText);
  const QString caption = text.toHtmlEscaped();
  label->setText(required
                     ? QStringLiteral("<span style=\"color:#E5484D; font-weight:700\">* </span>") + caption
                     : caption);
  return label;
}

QLabel* sectionHeading(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 0.85);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  label->setFont(font);
  label->setStyleSheet("color: #6B7080;");
  return label;
}

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: #E4E6EE;");
  return line;
}

QPushButton* accentButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setDefault(true);
  button->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                     " padding: 7px 18px; font-weight: 600; }"
                     "QPushButton:hover { background: %2; }")
          .arg(theme::accentColor().name(), theme::accentColor().lighter(112).name()));
  return button;
}

QPushButton* plainButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  button->setStyleSheet(
      "QPushButton { background: white; color: #30323B; border: 1px solid #D5D8E2; border-radius: 6px;"
      " padding: 7px 18px; }"
      "QPushButton:hover { background: #F3F4F8; }");
  return button;
}

void styleAsWhiteDialog(QWidget* dialog) {
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0x1F, 0x21, 0x29));
  dialog->setPalette(palette);
  dialog->setAutoFillBackground(true);
}

}  // namespace orbisane::views
