#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/TreeRow.h"

namespace orbisane::views::inspector {

class TreeRowList;

// What both trees of the inspector share: their scrolling row list, which keeps the collapsed nodes
// and the highlight, and the keys of their expanders (a prefix of the tree and the node id).
class ORBISANE_APP_EXPORT InspectorTree : public QWidget {
  Q_OBJECT
 public:
  const TreeRows& rows() const;
  const std::optional<std::string>& highlightedNodeId() const;
  TreeRowList* list() const { return list_; }
  // The box of the expander with that key in the list's viewport; empty when no shown row has it.
  QRect toggleRect(const std::string& key) const;

 protected:
  // The list is named listName; a toggled expander builds the rows again.
  InspectorTree(bool indentByGuides, double highlightOpacity, const char* listName, std::string togglePrefix,
                TreeTap onTap, QWidget* parent);
  virtual void rebuild() = 0;

  TreeRowList* list_ = nullptr;

 private:
  std::string togglePrefix_;
};

}  // namespace orbisane::views::inspector
