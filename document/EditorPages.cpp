// Pages and panels of the editing state: the active panel and page, the canvas page, and the
// operations on pages and on the panels' theme.
#include <algorithm>

#include "core/Identifiers.h"
#include "document/EditorShellPageState.h"

namespace orbisane::document {

namespace {

// The pages of a panel by ascending index; pages with the same index keep their list order.
std::vector<PageSpec> pagesOfPanel(const std::vector<PageSpec>& pages, const std::string& panelId) {
  std::vector<PageSpec> result;
  std::copy_if(pages.begin(), pages.end(), std::back_inserter(result),
               [&](const PageSpec& page) { return page.panelId() == panelId; });
  std::stable_sort(result.begin(), result.end(),
                   [](const PageSpec& a, const PageSpec& b) { return a.index() < b.index(); });
  return result;
}

// A new page goes after every page of its panel, whatever gaps earlier removals left.
int nextPageIndex(const std::vector<PageSpec>& pages, const std::string& panelId) {
  // Starting from 0 gives a panel without pages the index 0. With indexes 0, 2 and 5 on the panel
  // the result is 6, so gaps are not filled.
  int next = 0;
  for (const PageSpec& page : pages) {
    if (page.panelId() == panelId) next = std::max(next, page.index() + 1);
  }
  return next;
}

// The page that becomes active when the active page is removed: among the panel's other pages by
// ascending index, the one at the position that the removed page's index names (clamped to the
// list). Without gaps in the indexes that is the page after it, or the one before it when it was
// the last. None when it was the panel's only page.
std::optional<std::string> neighbourOfRemovedPage(const std::vector<PageSpec>& pages,
                                                  const PageSpec& removed) {
  std::vector<PageSpec> others = pagesOfPanel(pages, removed.panelId());
  std::erase_if(others, [&](const PageSpec& page) { return page.id() == removed.id(); });
  if (others.empty()) return std::nullopt;
  // The return above keeps this at 0 or more, as std::clamp needs a lower bound that does not
  // exceed the upper one. With pages A, B, C at 0, 1, 2, removing B leaves A and C and picks
  // position 1, which is C; removing C clamps 2 to 1 and picks B.
  const int last = static_cast<int>(others.size()) - 1;
  return others[static_cast<std::size_t>(std::clamp(removed.index(), 0, last))].id();
}

}  // namespace

// Gives null both when no panel is active and when the active id matches no panel in the list. The
// pointer leads into panels, so it must not be kept across a change of that list.
const PanelSpec* EditorShellPageState::activePanel() const {
  if (!activePanelId) return nullptr;
  const auto found = std::find_if(panels.begin(), panels.end(),
                                  [&](const PanelSpec& panel) { return panel.id() == *activePanelId; });
  return found == panels.end() ? nullptr : &*found;
}

// Searches the pages of every panel by id alone, without checking that the page belongs to the
// active panel.
const PageSpec* EditorShellPageState::activePage() const {
  if (!activePageId) return nullptr;
  const auto found = std::find_if(pages.begin(), pages.end(),
                                  [&](const PageSpec& page) { return page.id() == *activePageId; });
  return found == pages.end() ? nullptr : &*found;
}

std::vector<PageSpec> EditorShellPageState::pagesForActivePanel() const {
  if (!activePanelId) return {};
  return pagesOfPanel(pages, *activePanelId);
}

std::optional<NavigationPage> EditorShellPageState::canvasPage() const {
  const PanelSpec* panel = activePanel();
  if (panel == nullptr) return std::nullopt;
  const PageSpec* page = activePage();
  // Without an active page the panel's own id stands in for the page id: objects whose pageId is
  // the panel id lie directly on the panel. removePanelContent relies on the same rule.
  const std::string& pageId = page ? page->id() : panel->id();
  NavigationPage canvas;
  const std::vector<std::size_t>& onPage = objects.positionsOn(pageId);
  canvas.objects.reserve(onPage.size());
  for (const std::size_t index : onPage) canvas.objects.push_back(objects[index]);
  return canvas;
}

DesignSize EditorShellPageState::designSizeFor(const PanelSpec& panel) { return panel.designSize(); }

// Refuses only when a panel is active without an active page. With no active panel it returns true
// and shows nothing, so true does not prove that activePanel gives a panel.
bool EditorShellPageState::hasPageToPlaceObjects() {
  if (activePanel() == nullptr || activePage() != nullptr) return true;
  if (pagesForActivePanel().empty()) {
    showMessage("Create a Page first, then add widgets inside that Page.", 3000);
  } else {
    showMessage("Select a page first, then add widgets inside it.", 3000);
  }
  return false;
}

std::string EditorShellPageState::objectCountText(std::size_t count, const std::string& verb) {
  if (count == 1) return "Object " + verb + ".";
  return std::to_string(count) + " objects " + verb + ".";
}

void EditorShellPageState::createPage(const CreatePageResult& result) {
  if (!activePanelId) {
    showMessage("Create or select a panel first.", 2000);
    return;
  }
  appendPageToActivePanel(result);
  changed();
  saveNow();
}

// Reads activePanelId unchecked, so callers test it first. It only alters the state: calling
// changed and saving is left to them, which lets a remote page and its objects reach the view in
// one update.
std::string EditorShellPageState::appendPageToActivePanel(const CreatePageResult& values) {
  using P = PageSpec;
  PageSpec page = P{}.with(&P::id, newPageId())
                      .with(&P::panelId, *activePanelId)
                      .with(&P::name, values.name)
                      .with(&P::fontType, values.fontType)
                      .with(&P::fontSize, values.fontSize)
                      .with(&P::index, nextPageIndex(pages, *activePanelId))
                      .with(&P::isPopup, values.isPopup)
                      .with(&P::popupSizePercent, values.popupSizePercent);
  // The id is taken before the page is moved into the list, since the moved-from page can no
  // longer be relied on for it.
  activePageId = page.id();
  pages.push_back(std::move(page));
  return *activePageId;
}

void EditorShellPageState::removePage(const std::string& pageId) {
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const PageSpec& page) { return page.id() == pageId; });
  if (found == pages.end()) return;
  const PageSpec removed = *found;
  const std::optional<std::string> neighbour = neighbourOfRemovedPage(pages, removed);
  const SmartObject* selected = selectedObject();
  // Decided before the erasures below; afterwards the selected object may be gone and the pointer
  // must not be followed.
  const bool selectedGoes = selected != nullptr && selected->pageId == pageId;

  pages.erase(found);
  objects.eraseIf([&](const SmartObject& object) { return object.pageId == pageId; });
  if (selectedGoes) selection.primary.reset();
  // If a different page was active, it stays so. When the removed page was the panel's only one,
  // neighbour is empty and canvasPage falls back to the objects on the panel itself.
  if (activePageId == pageId) activePageId = neighbour;
  changed();
  saveNow();
}

// Replaces the record at its place in the list; an unknown id changes nothing and starts no save.
// Unlike adding or removing a page, an edit goes through the delayed autosave.
void EditorShellPageState::updatePage(const std::string& pageId, const FieldEdits& edits) {
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const PageSpec& page) { return page.id() == pageId; });
  if (found == pages.end()) return;
  *found = withEdits(*found, edits);
  changed();
  scheduleAutosave();
}

// Leaves the panel's own record in panels, and makes no other panel active in its place.
void EditorShellPageState::removePanelContent(const std::string& panelId) {
  // Objects are matched through their pageId, so the ids of the panel's pages are gathered first:
  // onRemovedPanel still needs them in eraseIf, when the pages themselves are already gone.
  std::vector<std::string> pageIds;
  for (const PageSpec& page : pages) {
    if (page.panelId() == panelId) pageIds.push_back(page.id());
  }
  const auto onRemovedPanel = [&](const SmartObject& object) {
    return object.pageId == panelId ||
           std::find(pageIds.begin(), pageIds.end(), object.pageId) != pageIds.end();
  };
  const SmartObject* selected = selectedObject();
  const bool selectedGoes = selected != nullptr && onRemovedPanel(*selected);

  std::erase_if(pages, [&](const PageSpec& page) { return page.panelId() == panelId; });
  objects.eraseIf(onRemovedPanel);
  if (selectedGoes) selection.primary.reset();
  if (activePanelId == panelId) {
    activePanelId.reset();
    activePageId.reset();
  }
  changed();
  saveNow();
}

void EditorShellPageState::updatePanelTheme(const std::string& panelId, const std::string& theme,
                                            std::optional<std::string> canvasColor,
                                            std::optional<std::string> headerColor,
                                            std::optional<std::string> fontColor) {
  const auto found = std::find_if(panels.begin(), panels.end(),
                                  [&](const PanelSpec& panel) { return panel.id() == panelId; });
  if (found == panels.end()) return;
  // The theme and the colours are one setting of the whole project: every other panel follows.
  const PanelSpec changedPanel = found->copyWith(theme, canvasColor, headerColor, fontColor);
  for (PanelSpec& panel : panels) {
    // The edited panel is recognised by its address, which works because the loop assigns elements
    // in place and never resizes the list. The others take the values read back from changedPanel,
    // not the arguments.
    panel = &panel == &*found ? changedPanel
                              : panel.copyWith(changedPanel.theme(), changedPanel.canvasColor(),
                                               changedPanel.headerColor(), changedPanel.fontColor());
  }
  changed();
  saveNow();
}

// activePanelId has to be set first, because firstPageOfActivePanel reads it. A panel without
// pages ends up with no active page.
void EditorShellPageState::selectPanel(const std::string& panelId) {
  activePanelId = panelId;
  activePageId = firstPageOfActivePanel();
  selection.primary.reset();
  changed();
}

// Leaves activePanelId as it is, so the id should be that of a page from pagesForActivePanel.
void EditorShellPageState::selectPage(const std::string& pageId) {
  activePageId = pageId;
  selection.primary.reset();
  changed();
}

}  // namespace orbisane::document
