#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include <QDialog>

#include "models/LutronImportItem.h"
#include "models/LutronSettings.h"
#include "orbisane_app_export.h"

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orbisane::views::lutron {

// Lists what the project XML holds, one row per item ("lutron-import-item-<index>") with a tick box,
// the kind's icon, the name and a line with the kind, the Integration ID, the number of buttons and
// whether the project already has it. Everything that is not an area and not in the project yet
// starts ticked. "Add ticked (n)" closes it with the ticked items in list order. Rows are made as the
// list is scrolled to them, so that a project of any size opens at once.
class ORBISANE_APP_EXPORT LutronImportChooser : public QDialog {
  Q_OBJECT
 public:
  LutronImportChooser(std::vector<LutronImportItem> items, const LutronSettings& settings,
                      QWidget* parent = nullptr);

  // The ticked items in list order.
  std::vector<LutronImportItem> chosen() const;
  const std::set<std::size_t>& ticked() const { return ticked_; }

 private:
  void addRows(std::size_t count);
  QWidget* rowOf(std::size_t index);
  void showCount();

  std::vector<LutronImportItem> items_;
  std::vector<bool> present_;
  std::set<std::size_t> ticked_;
  std::size_t made_ = 0;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  QPushButton* add_ = nullptr;
};

}  // namespace orbisane::views::lutron
