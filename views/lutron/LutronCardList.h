#pragma once

#include <vector>

#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The scrolling list of a tab of the Lutron dialog (its devices, its KNX outputs and keys): the tab's
// buttons in a row with a note beside them, the muted line that says why the list is empty, and the
// column of cards.
namespace orbisane::views::lutron {

struct LutronCardListTexts {
  QString listName;   // the scroll area's name
  QString note;       // beside the buttons
  QString emptyName;  // the line shown while the list is empty
  QString emptyText;  // its text until the tab says otherwise
};

// What the tab fills and shows anew.
struct LutronCardListParts {
  QLabel* empty = nullptr;
  QVBoxLayout* cards = nullptr;
};

// Builds the list in `scroll`, with the buttons (each at `buttonAlignment` in the row) in their order.
LutronCardListParts fillLutronCardList(QScrollArea* scroll, const LutronCardListTexts& texts,
                                       const std::vector<QPushButton*>& buttons,
                                       Qt::Alignment buttonAlignment = {});

}  // namespace orbisane::views::lutron
