#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "views/controls/RetiredWidget.h"

class QWidget;

// The cards of an editor that shows one card per item in list order: a card, not its item's id, tells
// which item it shows, since a project file may hold two items under one id. `widgetOf` gives a card's
// widget: a member of the card, or the card itself where the cards are widgets.
namespace orbisane::views {

inline QWidget* cardWidget(QWidget* card) { return card; }

// The place of the card whose widget this is; none for a widget that is no card.
template <class Card, class WidgetOf = QWidget* (*)(QWidget*)>
std::optional<std::size_t> placeOfCard(const std::vector<Card>& cards, const QWidget* widget,
                                       WidgetOf widgetOf = cardWidget) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (std::invoke(widgetOf, cards[i]) == widget) return i;
  }
  return std::nullopt;
}

// Takes the item and the card of the widget out of their lists and retires the widget. False for a
// widget that is no card.
template <class Item, class Card, class WidgetOf = QWidget* (*)(QWidget*)>
bool removeCardAndItem(std::vector<Item>& items, std::vector<Card>& cards, QWidget* widget,
                       WidgetOf widgetOf = cardWidget) {
  const std::optional<std::size_t> at = placeOfCard(cards, widget, widgetOf);
  if (!at) return false;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(*at));
  cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(*at));
  retireWidget(widget);
  return true;
}

// Puts next in place of the item of the widget's card. False when the widget is no card or the item
// is already next.
template <class Item, class Card, class WidgetOf = QWidget* (*)(QWidget*)>
bool replaceItemOfCard(std::vector<Item>& items, const std::vector<Card>& cards, const QWidget* widget,
                       const Item& next, WidgetOf widgetOf = cardWidget) {
  const std::optional<std::size_t> at = placeOfCard(cards, widget, widgetOf);
  if (!at || items[*at] == next) return false;
  items[*at] = next;
  return true;
}

}  // namespace orbisane::views
