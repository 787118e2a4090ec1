#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "views/controls/RetiredWidget.h"

namespace orbisane::views::ir {

// The cards of a list of items, one per item in list order, kept by the item's id (and its place
// among items of the same id) for as long as the item stays: a kept card is shown the item's newer
// record and keeps its fields as typed; a card whose item is gone goes with everything typed in it.
template <class Card>
class IrCardList {
 public:
  explicit IrCardList(QVBoxLayout* layout, int firstIndex = 0) : layout_(layout), first_(firstIndex) {}

  template <class Item, class Make>
  void show(const std::vector<Item>& items, Make make) {
    std::map<std::string, QPointer<Card>> kept;
    std::map<std::string, int> seen;
    int index = first_;
    for (const Item& item : items) {
      const std::string key = item.id() + "#" + std::to_string(seen[item.id()]++);
      QPointer<Card> card = cards_.count(key) != 0 ? cards_[key] : QPointer<Card>();
      if (card) {
        card->showItem(item);
      } else {
        card = make(item);
      }
      if (layout_->indexOf(card) != index) {
        layout_->removeWidget(card);
        layout_->insertWidget(index, card);
        card->show();  // at once, not once the events are handled
      }
      kept[key] = card;
      cards_.erase(key);
      ++index;
    }
    for (auto& [key, card] : cards_) {
      if (card) retireWidget(card);
    }
    cards_ = std::move(kept);
  }

 private:
  QVBoxLayout* layout_;
  int first_;
  std::map<std::string, QPointer<Card>> cards_;
};

// The change that puts the record made on a card's form in place of the item the card shows, and of no
// other item: items of one id (a file without ids, or with an id twice) are each their own.
template <class Item>
auto replacingShown(const Item& shown, const Item& next) {
  return [&shown, &next](const Item& item) { return item == shown ? next : item; };
}

// Runs update now and after every refresh of the dialog, for as long as the widget lives.
template <class Dialog>
void followDialog(Dialog& dialog, QWidget* widget, const std::function<void()>& update) {
  update();
  QObject::connect(&dialog, &Dialog::refreshed, widget, update);
}

}  // namespace orbisane::views::ir
