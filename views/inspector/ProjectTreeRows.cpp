/*
 * Turns the project's separate lists of panels, pages and objects into one sequence of rows with
 * depths, and works out which rows must be open for a selection to show. buildProjectTreeRows
 * first groups the lists by parent id in a ProjectIndex, then walks down from the project while a
 * RowWriter appends rows and tells the walk whether to descend. followSelection goes the other
 * way, from a node id up to its ancestors. The list pointers in the inputs are dereferenced
 * without a null test, so callers must set them.
 */
#include "views/inspector/ProjectTreeRows.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "models/ObjectTypeDescriptor.h"
#include "views/inspector/InspectorNodeIds.h"

namespace orbisane::views::inspector {

namespace {

constexpr std::string_view kUnknownTypeIcon = "extension";
constexpr std::string_view kProjectIcon = "home";
constexpr std::string_view kPanelIcon = "dashboard";
constexpr std::string_view kPageIcon = "description";

// The lists of the project grouped for one walk: objects by page id (panel-level objects carry the
// panel's id), pages by panel id in ascending index (list order among equal indexes).
struct ProjectIndex {
  // Keys are string views and values plain pointers: the index owns nothing and must not outlive
  // the lists or see them change.
  std::unordered_map<std::string_view, std::vector<const SmartObject*>> objectsByPage;
  std::unordered_map<std::string_view, std::vector<const PageSpec*>> pagesByPanel;

  explicit ProjectIndex(const ProjectTreeInputs& inputs) {
    for (const SmartObjectPtr& object : *inputs.objects)
      objectsByPage[object->pageId].push_back(object.get());
    for (const PageSpec& page : *inputs.pages) pagesByPanel[page.panelId()].push_back(&page);
    for (auto& [panel, pages] : pagesByPanel) {
      // Stable, so pages A, B and C with indexes 1, 0 and 1 come out as B, A, C.
      std::stable_sort(pages.begin(), pages.end(),
                       [](const PageSpec* a, const PageSpec* b) { return a->index() < b->index(); });
    }
  }

  // A parent without children gets a reference to one shared empty list, so callers can loop
  // without a test and the lookup never inserts a key.
  template <class Map>
  static const typename Map::mapped_type& in(const Map& map, std::string_view key) {
    static const typename Map::mapped_type none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
  }
  const std::vector<const SmartObject*>& objectsOn(std::string_view id) const {
    return in(objectsByPage, id);
  }
  const std::vector<const PageSpec*>& pagesOf(std::string_view id) const { return in(pagesByPanel, id); }
};

class RowWriter {
 public:
  RowWriter(TreeRows& rows, const CollapsedSet& collapsed) : rows_(rows), collapsed_(collapsed) {}

  // Appends the row; true when its children follow.
  bool add(std::string nodeId, std::string text, std::string_view icon, int depth, bool hasChildren) {
    const TreeRow& row =
        appendTreeRow(rows_, collapsed_, std::move(nodeId), std::move(text), icon, depth, hasChildren);
    // False for a leaf whatever its expanded flag says, and for a collapsed node, whose children
    // the caller then skips.
    return row.hasChildren && row.expanded;
  }

  // Objects are leaves of the tree, so the result of add is not needed.
  void addObjects(const std::vector<const SmartObject*>& objects, int depth) {
    for (const SmartObject* object : objects) {
      add(node_ids::functionNode(object->id), objectRowText(*object), functionTreeTypeIcon(object->type),
          depth, false);
    }
  }

 private:
  TreeRows& rows_;
  const CollapsedSet& collapsed_;
};

// Finds the first match. The branch is picked at compile time: pointer-like items with an id
// field, or values with an id() accessor, as pages have.
template <class List, class Id>
auto findById(const List& list, const Id& id) {
  return std::find_if(list.begin(), list.end(), [&](const auto& item) {
    if constexpr (requires { item->id; }) {
      return item->id == id;
    } else {
      return item.id() == id;
    }
  });
}

}  // namespace

std::string functionTreeTypeLabel(std::string_view type) {
  if (const ObjectTypeDescriptor* described = findInspectedType(type)) {
    return std::string(described->inspector.treeLabel);
  }
  // The fallback for a type without a descriptor: "-motion-sensor-" becomes " motion sensor ", is
  // trimmed to "motion sensor" and ends as "Motion sensor". Spaces between words are kept as they
  // are.
  std::string label(type);
  std::replace(label.begin(), label.end(), '-', ' ');
  const auto first = label.find_first_not_of(' ');
  // Reached for an empty type or one of dashes and spaces alone; the return also keeps label[0]
  // below from touching an empty string.
  if (first == std::string::npos) return "Function";
  label = label.substr(first, label.find_last_not_of(' ') - first + 1);
  // The cast matters because toupper is undefined for negative char values other than EOF.
  label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

std::string_view functionTreeTypeIcon(std::string_view type) {
  const ObjectTypeDescriptor* described = findInspectedType(type);
  return described ? described->inspector.treeIcon : kUnknownTypeIcon;
}

std::string objectRowText(const SmartObject& object) {
  return functionTreeTypeLabel(object.type) + " - " + (object.label.empty() ? "Unnamed" : object.label);
}

TreeRows buildProjectTreeRows(const ProjectTreeInputs& inputs, const CollapsedSet& collapsed) {
  const ProjectIndex index(inputs);
  TreeRows rows;
  // One row for the project plus one per list item: 2 panels, 3 pages and 10 objects reserve 16.
  // Collapsed nodes leave part of it unused.
  rows.reserve(1 + inputs.panels->size() + inputs.pages->size() + inputs.objects->size());
  RowWriter writer(rows, collapsed);
  // The walk ends here when the project row is collapsed or there are no panels. Pages and objects
  // are reached through a panel, so those whose parent id matches nothing get no row.
  if (!writer.add(std::string(node_ids::kProjectRoot), inputs.projectName.value_or("Project"), kProjectIcon,
                  0, !inputs.panels->empty())) {
    return rows;
  }
  for (const PanelSpec& panel : *inputs.panels) {
    const auto& panelObjects = index.objectsOn(panel.id());
    const auto& pages = index.pagesOf(panel.id());
    if (!writer.add(node_ids::panelNode(panel.id()), "Panel - " + panel.name(), kPanelIcon, 1,
                    !pages.empty() || !panelObjects.empty())) {
      continue;
    }
    writer.addObjects(panelObjects, 2);
    for (const PageSpec* page : pages) {
      const auto& pageObjects = index.objectsOn(page->id());
      if (writer.add(node_ids::pageNode(page->id()), "Page - " + page->name(), kPageIcon, 2,
                     !pageObjects.empty())) {
        writer.addObjects(pageObjects, 3);
      }
    }
  }
  return rows;
}

std::optional<HighlightFollow> followSelection(const std::string& nodeId, const ProjectTreeInputs& inputs) {
  using namespace node_ids;
  const std::string root(kProjectRoot);
  if (hasPrefix(nodeId, kFunctionPrefix)) {
    const SmartObject* object = inputs.objects->find(idAfter(nodeId, kFunctionPrefix));
    if (object == nullptr) return std::nullopt;
    const std::string& pageId = object->pageId;
    const auto page = findById(*inputs.pages, pageId);
    // An object lying directly on a panel carries the panel's id as its page id, so an id that no
    // page has is taken as a panel's. An object on page p1 of panel a expands the root, a and p1;
    // one directly on a expands the root and a.
    if (page == inputs.pages->end()) return HighlightFollow{nodeId, {root, panelNode(pageId)}};
    return HighlightFollow{nodeId, {root, panelNode(page->panelId()), pageNode(page->id())}};
  }
  // A panel's one ancestor is the root, so the prefix is enough and no list is searched.
  if (hasPrefix(nodeId, kPanelPrefix)) return HighlightFollow{nodeId, {root}};
  if (hasPrefix(nodeId, kPagePrefix)) {
    const auto page = findById(*inputs.pages, idAfter(nodeId, kPagePrefix));
    if (page == inputs.pages->end()) return std::nullopt;
    return HighlightFollow{nodeId, {root, panelNode(page->panelId())}};
  }
  return std::nullopt;
}

}  // namespace orbisane::views::inspector
