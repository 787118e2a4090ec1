#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "models/KnxGroupAddress.h"
#include "orbisane_app_export.h"

class QFrame;
class QKeyEvent;
class QLineEdit;
class QListView;
class QToolButton;

namespace orbisane::views {

class KnxAddressSuggestionModel;

// The one field for a KNX group address: a one-line text field in which the address is typed freely,
// with the imported addresses that fit the text listed under it while it has the focus, and the
// browse button at its right end that opens the group-address browser. Without imported addresses it
// is a plain text field. The arrow keys (and page keys) move the highlight through the open list,
// Enter takes the highlighted suggestion and Escape closes the list. Every edit, a chosen suggestion and a
// browsed address are reported through onChange with the field's whole text; nothing is checked here.
class ORBISANE_APP_EXPORT KnxAddressField : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kListWidth = 320;
  static constexpr int kListHeight = 220;

  // key: the name of the text field; hint: shown while it is empty.
  KnxAddressField(const QString& key, const QString& hint, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  void setAddresses(std::vector<KnxGroupAddress> addresses);
  // Shares a list that is not changed afterwards, as the project's scope hands it to every field; the
  // list the field already has changes nothing.
  void setAddresses(std::shared_ptr<const std::vector<KnxGroupAddress>> addresses);
  const std::vector<KnxGroupAddress>& addresses() const;
  // Suggestions that show the address alone (main/middle/sub), without name or datapoint type.
  void setSuggestionsAddressOnly(bool addressOnly);

  // The browse button; none while there are no imported addresses.
  QToolButton* browseButton() const;
  // The list of suggestions (a panel under the field), shown while the field has the focus and
  // something fits its text.
  QFrame* suggestionList() const { return list_; }
  // The one view of the suggestions in that panel; its model's rows carry the suggestions' keys.
  QListView* suggestionView() const { return view_; }
  // Puts the address into the field and reports it, as choosing a suggestion or browsing does.
  void choose(const QString& address);
  // Opens the browser with the field's text; a returned address is put into the field.
  void browse();

  std::function<void(const QString&)> onChange;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildList();
  void showSuggestions();
  void hideSuggestions();
  void placeBrowseButton();
  bool keyInList(const QKeyEvent& key);
  void moveHighlight(int step);

  QLineEdit* edit_ = nullptr;
  QToolButton* browse_ = nullptr;
  QFrame* list_ = nullptr;
  QListView* view_ = nullptr;
  KnxAddressSuggestionModel* model_ = nullptr;
  bool choosing_ = false;
};

}  // namespace orbisane::views
