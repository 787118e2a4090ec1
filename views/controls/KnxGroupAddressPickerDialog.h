#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDialog>

#include "models/KnxGroupAddressTree.h"
#include "orbisane_app_export.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace orbisane::views {

// The group-address browser: the imported addresses as a tree of main groups, middle groups and
// addresses with their names, a search over address, name and datapoint type, the details of the
// selected address, and "Set" (or a double click on an address) to return it. Closing it otherwise
// returns nothing. The tree and the group names are those of the moment it opened.
class ORBISANE_APP_EXPORT KnxGroupAddressPickerDialog : public QDialog {
  Q_OBJECT
 public:
  KnxGroupAddressPickerDialog(std::vector<KnxGroupAddress> addresses, const std::string& initialText,
                              KnxGroupNameMap names, QWidget* parent = nullptr);

  const std::optional<KnxGroupAddress>& selected() const { return selected_; }
  const std::set<std::string>& expanded() const { return expanded_; }
  const std::optional<std::string>& result() const { return result_; }

  // A tap on a row: a group row opens or closes (not while searching), an address row is selected.
  void tap(const KnxTreeNode& node);
  // Returns the address and closes the dialog.
  void set(const KnxGroupAddress& address);

 private:
  void buildLayout();
  QWidget* buildRow(const KnxTreeNode& node);
  void showRows();
  void showDetails();

  std::vector<KnxGroupAddress> addresses_;
  KnxGroupNameMap names_;
  KnxGroupAddressTree tree_;
  std::string query_;
  std::set<std::string> expanded_;
  std::optional<KnxGroupAddress> selected_;
  std::optional<std::string> result_;
  QLineEdit* search_ = nullptr;
  QWidget* rows_ = nullptr;
  QLabel* empty_ = nullptr;
  QWidget* details_ = nullptr;
};

// Opens the browser modally over the place it is asked from, with the current group names, and
// waits: the chosen address, or none.
ORBISANE_APP_EXPORT std::optional<std::string> showKnxGroupAddressPicker(
    QWidget* parent, const std::string& currentText, const std::vector<KnxGroupAddress>& addresses);

}  // namespace orbisane::views
