#pragma once

#include <map>
#include <string>

#include <QBoxLayout>
#include <QWidget>

#include "views/controls/RetiredWidget.h"

// The column of cards of the Lutron dialog's lists (devices, links), one card per id.
namespace orbisane::views::lutron {

// Takes out of the column, and retires, each card whose id `kept` does not hold.
template <class Card, class Kept>
void retireCardsOutside(std::map<std::string, Card*>& cards, QBoxLayout* column, const Kept& kept) {
  for (auto it = cards.begin(); it != cards.end();) {
    if (kept.contains(it->first)) {
      ++it;
      continue;
    }
    column->removeWidget(it->second);
    retireWidget(it->second);
    it = cards.erase(it);
  }
}

}  // namespace orbisane::views::lutron
