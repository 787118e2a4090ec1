/*
 * Shows a message in a framed box whose look is settled once, when it is built. The kind picks an
 * icon and three colours, the constructor turns them into a style sheet, an icon label and a text
 * label, and later calls exchange the text alone. A box starts without text, so its owner has to
 * set one before showing it.
 */
#include "views/export/NoticeBox.h"

#include <QHBoxLayout>
#include <QLabel>

#include "theme/Icons.h"

namespace orbisane::views {

namespace {

constexpr int kIconSize = 18;

struct Look {
  const char* icon;
  QColor foreground;
  QColor border;
  QColor background;
};

Look lookOf(NoticeBox::Kind kind) {
  switch (kind) {
    case NoticeBox::Kind::found:
      return {"check_circle", QColor(0x1B, 0x7F, 0x3B), QColor(0x9F, 0xD8, 0xB0), QColor(0xEC, 0xF8, 0xF0)};
    case NoticeBox::Kind::saved:
      return {"save", QColor(0x1B, 0x7F, 0x3B), QColor(0x9F, 0xD8, 0xB0), QColor(0xEC, 0xF8, 0xF0)};
    // Leaves the switch for the return below it, so the function also ends in a value for a kind
    // without a case.
    case NoticeBox::Kind::error: break;
  }
  return {"error_outline", QColor(0xC6, 0x28, 0x28), QColor(0xF1, 0xA7, 0xA7), QColor(0xFD, 0xEE, 0xEE)};
}

}  // namespace

NoticeBox::NoticeBox(const QString& key, Kind kind, QWidget* parent) : QFrame(parent) {
  setObjectName(key);
  const Look look = lookOf(kind);
  // Selecting by object name keeps the border off the two labels inside: QLabel is a QFrame too,
  // and a plain QFrame rule would frame them as well.
  setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 8px; background: %3; }")
                    .arg(key, look.border.name(), look.background.name()));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(8);
  auto* icon = new QLabel;
  icon->setPixmap(theme::iconPixmap(look.icon, kIconSize, look.foreground, devicePixelRatioF()));
  row->addWidget(icon, 0, Qt::AlignTop);
  text_ = new QLabel;
  text_->setObjectName(key + "-text");
  text_->setWordWrap(true);
  // Markup in a message is shown as typed instead of being rendered.
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setStyleSheet(QStringLiteral("color: %1;").arg(look.foreground.name()));
  row->addWidget(text_, 1);
}

void NoticeBox::setText(const QString& text) { text_->setText(text); }

QString NoticeBox::text() const { return text_->text(); }

}  // namespace orbisane::views
