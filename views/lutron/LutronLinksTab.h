#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QScrollArea>
#include <QString>

#include "models/LutronSettings.h"
#include "orbisane_app_export.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisane::views::lutron {

class LutronLinkCard;

// The texts and names of a KNX tab.
struct LutronLinksTabTexts {
  QString listName;  // the tab's scrolling list
  QString addName;   // its add button
  QString addText;
  QString note;       // beside the add button
  QString emptyName;  // the line shown while there is no link
  QString noDevice;   // that line while there is no device to link
  QString noLink;     // that line while there are devices to link
};

// A KNX tab of the Lutron dialog: the add button (disabled while there is no device to link) with its
// note, the line that says why the list is empty, and one card per link in list order. A card stays
// while its link does (its fields keep their text), a new link gets a new card, a removed one's card
// goes.
class ORBISANE_APP_EXPORT LutronLinksTab : public QScrollArea {
  Q_OBJECT
 public:
  struct Links {
    std::function<std::vector<std::string>(const LutronSettings&)> ids;  // of the links, in order
    std::function<bool(const LutronSettings&)> linkable;                 // a device can be linked
    std::function<LutronLinkCard*(const std::string& id)> card;          // a new card of the link
    std::function<void()> add;
  };

  LutronLinksTab(const LutronLinksTabTexts& texts, Links links, QWidget* parent = nullptr);

  void showSettings(const LutronSettings& settings);

 private:
  void removeCardsOutside(const std::vector<std::string>& ids);

  LutronLinksTabTexts texts_;
  Links links_;
  QPushButton* add_ = nullptr;
  QLabel* empty_ = nullptr;
  QVBoxLayout* cards_ = nullptr;
  std::map<std::string, LutronLinkCard*> cardById_;
};

}  // namespace orbisane::views::lutron
