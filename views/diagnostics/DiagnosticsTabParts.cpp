/*
 * Builds the widgets that the diagnostics tabs are put together from, and the base class of the
 * tabs that read the gateway. buildReadingTab lays out the card, header, intro and error line and
 * hands back the parts needed later; ReadingTab keeps them, wires the refresh button and updates
 * them through showReading. Widgets made here without a parent get one when they join a layout.
 */
#include "views/diagnostics/DiagnosticsTabParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/diagnostics/DiagnosticsBlocks.h"

namespace orbisane::views::diagnostics {

namespace {
constexpr int kIconSize = 20;
}

QLabel* textLine(const QString& text, const QColor& colour, QFont::Weight weight, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setWeight(weight);
  label->setFont(font);
  setTextColour(label, colour);
  return label;
}

// Changes just the WindowText role in the label's own palette, so its other colours stay as they
// were.
void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QHBoxLayout* tabHeadRow(QWidget* header, const QString& iconName, QLabel* title, int titleStretch) {
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  auto* icon = new QLabel(header);
  // The header's pixel ratio is passed along so that the icon suits scaled screens, while its
  // place in the row stays 20 logical pixels.
  icon->setPixmap(theme::iconPixmap(iconName, kIconSize, QColor(kAccentColour), header->devicePixelRatioF()));
  icon->setFixedSize(kIconSize, kIconSize);
  row->addWidget(icon);
  row->addWidget(title, titleStretch);
  return row;
}

namespace {

QWidget* tabHeader(const QString& iconName, const QString& title, QPushButton* refresh) {
  auto* header = new QWidget;
  // The title gets stretch 1 and so takes the spare width, which pushes the refresh button to the
  // right edge.
  tabHeadRow(header, iconName, textLine(title, QColor(0x1F, 0x21, 0x29), QFont::DemiBold), 1)
      ->addWidget(refresh);
  return header;
}

QPushButton* refreshButton(const QString& key) {
  QPushButton* button = plainButton(QStringLiteral("Refresh"));
  button->setObjectName(key);
  button->setIcon(theme::icon(QStringLiteral("refresh"), QColor(kAccentColour), 16));
  return button;
}

}  // namespace

namespace {

ReadingTabFrame buildReadingTab(QWidget& tab, const ReadingTabTexts& texts) {
  auto* outer = new QVBoxLayout(&tab);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* card = new DiagnosticsCard;
  outer->addWidget(card);
  ReadingTabFrame frame{card->body(), refreshButton(QString::fromLatin1(texts.refreshKey)), nullptr};
  frame.body->setSpacing(12);
  frame.body->addWidget(
      tabHeader(QString::fromLatin1(texts.icon), QString::fromLatin1(texts.title), frame.refresh));
  frame.body->addWidget(textLine(QString::fromLatin1(texts.intro), QColor(0x6B, 0x70, 0x80)));
  frame.errorLine = textLine({}, QColor(kErrorColour));
  frame.errorLine->setObjectName(QString::fromLatin1(texts.errorKey));
  // Hidden explicitly, so showing the tab does not bring the empty line up with it.
  frame.errorLine->setVisible(false);
  frame.body->addWidget(frame.errorLine);
  return frame;
}

}  // namespace

// The frame is built in the initialiser list, when the QWidget base already exists to carry the
// layout. The constructor itself starts no read.
ReadingTab::ReadingTab(const ReadingTabTexts& texts, DiagnosticsInputsSource inputs,
                       std::function<void()> refresh, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), frame_(buildReadingTab(*this, texts)) {
  connect(frame_.refresh, &QPushButton::clicked, this, [refresh = std::move(refresh)] { refresh(); });
}

void ReadingTab::showReading(bool loading, const std::optional<QString>& error) {
  showLoading(frame_.refresh, loading);
  // An error with an empty text still shows the line; a missing error hides it.
  frame_.errorLine->setVisible(error.has_value());
  frame_.errorLine->setText(error.value_or(QString()));
}

void showLoading(QPushButton* refresh, bool loading) {
  refresh->setText(loading ? QStringLiteral("Reading...") : QStringLiteral("Refresh"));
  refresh->setEnabled(!loading);
}

}  // namespace orbisane::views::diagnostics
