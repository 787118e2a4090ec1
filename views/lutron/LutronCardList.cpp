/*
 * Lays out a scrolling list inside a given scroll area: a row of buttons with a note, a line for
 * the empty list and a column for cards. The line and the column are returned for the caller to
 * fill.
 */
#include "views/lutron/LutronCardList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"

namespace orbisane::views::lutron {

LutronCardListParts fillLutronCardList(QScrollArea* scroll, const LutronCardListTexts& texts,
                                       const std::vector<QPushButton*>& buttons,
                                       Qt::Alignment buttonAlignment) {
  scroll->setObjectName(texts.listName);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 8, 0);
  column->setSpacing(10);
  auto* actions = new QHBoxLayout;
  for (QPushButton* button : buttons) actions->addWidget(button, 0, buttonAlignment);
  QLabel* note = wrappedPlainText(texts.note);
  muteLabel(note, 0.9);
  // The note alone stretches, so the buttons keep their own width.
  actions->addWidget(note, 1);
  column->addLayout(actions);
  LutronCardListParts parts;
  parts.empty = wrappedPlainText(texts.emptyText);
  parts.empty->setObjectName(texts.emptyName);
  muteLabel(parts.empty);
  column->addWidget(parts.empty);
  parts.cards = new QVBoxLayout;
  parts.cards->setSpacing(8);
  column->addLayout(parts.cards);
  // The stretch below the card column takes the spare height and holds a short list at the top.
  column->addStretch(1);
  // The content is set once its layout is in place, as QScrollArea requires, and belongs to the
  // scroll area from here on.
  scroll->setWidget(content);
  return parts;
}

}  // namespace orbisane::views::lutron
