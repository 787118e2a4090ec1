/*
 * Keeps a scrolling column of cards in step with the links in the settings. Each showSettings
 * drops cards whose id is gone, then makes, updates and places the others in order, and last sets
 * the add button and the empty line. The ids, linkable and card functions are called unchecked and
 * must be set; add may be empty.
 */
#include "views/lutron/LutronLinksTab.h"

#include <set>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/lutron/LutronCardColumn.h"
#include "views/lutron/LutronCardList.h"
#include "views/lutron/LutronLinkCard.h"

namespace orbisane::views::lutron {

LutronLinksTab::LutronLinksTab(const LutronLinksTabTexts& texts, Links links, QWidget* parent)
    : QScrollArea(parent), texts_(texts), links_(std::move(links)) {
  add_ = accentButton(texts.addText);
  add_->setObjectName(texts.addName);
  add_->setIcon(theme::icon("add", Qt::white, 18));
  // In a dialog a push button is otherwise auto-default, and Enter in a field could press it.
  add_->setAutoDefault(false);
  connect(add_, &QPushButton::clicked, this, [this] {
    if (links_.add) links_.add();
  });
  const LutronCardListParts parts = fillLutronCardList(
      this, {texts.listName, texts.note, texts.emptyName, QString()}, {add_}, Qt::AlignTop);
  empty_ = parts.empty;
  cards_ = parts.cards;
}

void LutronLinksTab::showSettings(const LutronSettings& settings) {
  const std::vector<std::string> ids = links_.ids(settings);
  removeCardsOutside(ids);
  std::set<std::string> placed;  // a second link of one id shares the first's card
  int position = 0;
  for (const std::string& id : ids) {
    if (!placed.insert(id).second) continue;
    // A new id gives a null entry, and the reference stores the new card in the map.
    LutronLinkCard*& card = cardById_[id];
    if (card == nullptr) card = links_.card(id);
    card->showSettings(settings);
    // A new card has index -1 and is inserted; one already in place is left alone. Position counts
    // placed cards only, so ids a, b, a fill 0 and 1.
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
