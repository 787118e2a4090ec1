#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "models/AddObjectCatalogue.h"
#include "models/CreatePageResult.h"
#include "orbisane_app_export.h"

class QLineEdit;
class QScrollArea;
class QTabBar;

namespace orbisane::views {

// The modal "Add Object" dialog: every kind of the add-object catalogue as a tile, grouped in tabs and
// searchable, plus "Page". A tile asks the editor to add an object of its type (or, for "Page", opens
// the create-page dialog) and closes the dialog. It keeps no project data; nothing is remembered for
// the next opening.
class ORBISANE_APP_EXPORT AddObjectDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 560;

  AddObjectDialog(std::function<void(const std::string& type)> onAdd,
                  std::function<void(const CreatePageResult& result)> onCreatePage,
                  QWidget* parent = nullptr);

  // The groups offered, fixed when the dialog opens: those of the catalogue with a type.
  const std::vector<MenuGroupSpec>& wiredGroups() const { return wiredGroups_; }

  // A tile was picked.
  void handleTap(const MenuItemSpec& entry);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildLayout();
  QLineEdit* buildSearchField();
  QTabBar* buildTabBar();
  // Shows the groups and tiles for the current search text and tab.
  void refreshBody();
  QWidget* groupSection(const MenuGroupSpec& group);
  QWidget* noMatchText() const;

  std::function<void(const std::string&)> onAdd_;
  std::function<void(const CreatePageResult&)> onCreatePage_;
  std::vector<MenuGroupSpec> wiredGroups_;
  QString searchText_;
  int tabIndex_ = 0;  // 0: "All objects"; k: the k-th offered group
  QLineEdit* searchField_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  QScrollArea* body_ = nullptr;
};

}  // namespace orbisane::views
