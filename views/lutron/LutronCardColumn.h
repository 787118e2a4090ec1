#pragma once

#include <map>
#include <string>

#include <QBoxLayout>
#include <QWidget>

// The column of cards of the Lutron dialog's lists (devices, links), one card per id.
namespace orbisane::views::lutron {

// Takes a card out of sight at once and deletes it once the event that may come from it (its own
// remove button) is over.
inline void retireCard(QWidget* card) {
  card->hide();
  card->setParent(nullptr);
  card->deleteLater();
}

// Takes out of the column, and retires, each card whose id `kept` does not hold.
template <class Card, class Kept>
void retireCardsOutside(std::map<std::string, Card*>& cards, QBoxLayout* column, const Kept& kept) {
  for (auto it = cards.begin(); it != cards.end();) {
    if (kept.contains(it->first)) {
      ++it;
      continue;
    }
    column->removeWidget(it->second);
    retireCard(it->second);
    it = cards.erase(it);
  }
}

}  // namespace orbisane::views::lutron
