#include "views/lutron/LutronLinksTab.h"

#include <set>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/lutron/LutronCardColumn.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

namespace {

QLabel* plainText(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

LutronLinksTab::LutronLinksTab(const LutronLinksTabTexts& texts, Links links, QWidget* parent)
    : QScrollArea(parent), texts_(texts), links_(std::move(links)) {
  setObjectName(texts.listName);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 8, 0);
  column->setSpacing(10);
  auto* actions = new QHBoxLayout;
  add_ = accentButton(texts.addText);
  add_->setObjectName(texts.addName);
  add_->setIcon(theme::icon("add", Qt::white, 18));
  add_->setAutoDefault(false);
  connect(add_, &QPushButton::clicked, this, [this] {
    if (links_.add) links_.add();
  });
  actions->addWidget(add_, 0, Qt::AlignTop);
  QLabel* note = plainText(texts.note);
  muteLabel(note, 0.9);
  actions->addWidget(note, 1);
  column->addLayout(actions);
  empty_ = plainText(QString());
  empty_->setObjectName(texts.emptyName);
  muteLabel(empty_);
  column->addWidget(empty_);
  cards_ = new QVBoxLayout;
  cards_->setSpacing(8);
  column->addLayout(cards_);
  column->addStretch(1);
  setWidget(content);
}

void LutronLinksTab::showSettings(const LutronSettings& settings) {
  const std::vector<std::string> ids = links_.ids(settings);
  removeCardsOutside(ids);
  std::set<std::string> placed;  // a second link of one id shares the first's card
  int position = 0;
  for (const std::string& id : ids) {
    if (!placed.insert(id).second) continue;
    LutronLinkCard*& card = cardById_[id];
    if (card == nullptr) card = links_.card(id);
    card->showSettings(settings);
    if (cards_->indexOf(card) != position) {
      cards_->removeWidget(card);
      cards_->insertWidget(position, card);
    }
    ++position;
  }
  const bool linkable = links_.linkable(settings);
  add_->setEnabled(linkable);
  empty_->setText(linkable ? texts_.noLink : texts_.noDevice);
  empty_->setVisible(ids.empty());
}

void LutronLinksTab::removeCardsOutside(const std::vector<std::string>& ids) {
  const std::set<std::string> kept(ids.begin(), ids.end());
  retireCardsOutside(cardById_, cards_, kept);
}

}  // namespace orbisane::views::lutron
