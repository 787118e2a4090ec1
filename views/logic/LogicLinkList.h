#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace orbisane::views::logic {

// One row of a block's link list: the wire, its title and its subtitle (none when empty).
struct LogicLink {
  std::string wireId;
  std::string title;
  std::string subtitle;
  bool operator==(const LogicLink&) const = default;
};

// A list of wires into or out of a block: one dense row per wire, keyed by the prefix and the wire's id,
// which selects the wire when tapped and removes it with its delete icon ("<key>-delete"); the grey
// empty text when there is none.
class ORBISANE_APP_EXPORT LogicLinkList : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(const std::string& wireId)> select;
    std::function<void(const std::string& wireId)> remove;
  };

  LogicLinkList(std::string keyPrefix, const QString& emptyText, Actions actions, QWidget* parent = nullptr);

  // Shows the links; the rows are made anew only when they changed.
  void showLinks(std::vector<LogicLink> links);

 private:
  QWidget* makeRow(const LogicLink& link);

  std::string keyPrefix_;
  Actions actions_;
  QVBoxLayout* rows_ = nullptr;
  QLabel* empty_ = nullptr;
  std::vector<LogicLink> shown_;
  std::vector<QWidget*> rowWidgets_;
};

}  // namespace orbisane::views::logic
