/*
 * Holds the picker's working command and parameters and turns each change into a report carrying
 * the whole map. The constructor looks the command up and completes the parameters of a page
 * navigation; firstReport then tells whether that completion changed what was stored. Later edits
 * copy the map, change the copy and pass it to take, which stores it and builds the report, while
 * selectCommand starts from fresh parameters instead. updatePanel and updatePage each write both
 * the panel key and the page key.
 */
#include "models/CommandPickerState.h"

#include <algorithm>
#include <utility>

namespace orbisane {

namespace {

constexpr std::string_view kFunctionId = "functionId";
constexpr std::string_view kPageId = "pageId";
constexpr std::string_view kClosePopup = "closePopup";

const Json* member(const Json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &*found;
}

std::string textOf(const Json& map, std::string_view key) {
  const Json* value = member(map, key);
  return value ? parameterText(*value) : std::string();
}

bool hasPanel(const std::vector<PanelSpec>& panels, const std::string& id) {
  return std::any_of(panels.begin(), panels.end(), [&](const PanelSpec& panel) { return panel.id() == id; });
}

// The id of the panel's page of the lowest index; empty when it has none.
std::string firstPageId(const std::vector<PageSpec>& pages, std::string_view panelId) {
  const std::vector<const PageSpec*> ordered = panelPagesByIndex(pages, panelId);
  return ordered.empty() ? std::string() : ordered.front()->id();
}

// Whether the key's value differs between the maps, a missing key differing from any value.
bool differs(const Json& one, const Json& other, std::string_view key) {
  const Json* a = member(one, key);
  const Json* b = member(other, key);
  // At least one pointer is null here, so a != b holds only when exactly one map has the key; a
  // key missing from both counts as equal.
  if (a == nullptr || b == nullptr) return a != b;
  return *a != *b;
}

// Ignores what was stored before: a navigation starts on the first panel and its page of the
// lowest index, any other command gets just its catalogue keys.
Json freshParameters(const SystemCommandDefinition& definition, const std::vector<PageSpec>& pages,
                     const std::vector<PanelSpec>& panels) {
  Json fresh = Json::object();
  if (isPageNavigationCommand(definition.id)) {
    const std::string panelId = panels.empty() ? std::string() : panels.front().id();
    fresh[std::string(kFunctionId)] = panelId;
    fresh[std::string(kPageId)] = panels.empty() ? std::string() : firstPageId(pages, panelId);
    fresh[std::string(kClosePopup)] = "0";
    return fresh;
  }
  for (const std::string& key : definition.parameterKeys) fresh[key] = key == "soundId" ? "alarm" : "";
  return fresh;
}

}  // namespace

bool isPageNavigationCommand(std::optional<std::string_view> commandId) {
  return commandId && (*commandId == "change-ui-page-all" || *commandId == "change-ui-page-client");
}

// The pointers lead into the given vector, so they hold only while it lives and is not resized.
std::vector<const PageSpec*> panelPagesByIndex(const std::vector<PageSpec>& pages, std::string_view panelId) {
  std::vector<const PageSpec*> found;
  for (const PageSpec& page : pages) {
    if (page.panelId() == panelId) found.push_back(&page);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const PageSpec* a, const PageSpec* b) { return a->index() < b->index(); });
  return found;
}

Json completePageNavigationParameters(const Json& parameters, const std::vector<PageSpec>& pages,
                                      const std::vector<PanelSpec>& panels) {
  if (panels.empty()) return parameters;
  std::string panelId = textOf(parameters, kFunctionId);
  // The panel has to be settled before the page, because the stored page is checked against the
  // pages of this panel only.
  if (!hasPanel(panels, panelId)) panelId = panels.front().id();
  const std::vector<const PageSpec*> panelPages = panelPagesByIndex(pages, panelId);
  std::string pageId = textOf(parameters, kPageId);
  const bool onPanel = std::any_of(panelPages.begin(), panelPages.end(),
                                   [&](const PageSpec* page) { return page->id() == pageId; });
  // With a stored page that lies on another panel, and panel pages of index 2 and 0, the page of
  // index 0 is taken.
  if (!onPanel) pageId = panelPages.empty() ? std::string() : panelPages.front()->id();
  Json completed = parameters.is_object() ? parameters : Json::object();
  completed[std::string(kFunctionId)] = panelId;
  completed[std::string(kPageId)] = pageId;
  if (!completed.contains(kClosePopup)) completed[std::string(kClosePopup)] = "0";
  return completed;
}

std::string parameterText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// commandId_ is declared before command_, so the lookup reads the member already filled, not the
// argument that was moved from. parameters_ is set in the body because it needs pages_ and
// panels_, which are declared after it.
CommandPickerState::CommandPickerState(std::optional<std::string> initialCommandId, Json initialParameters,
                                       std::vector<PageSpec> pages, std::vector<PanelSpec> panels)
    : commandId_(std::move(initialCommandId)),
      command_(getSystemCommandDefinition(commandId_)),
      initialParameters_(std::move(initialParameters)),
      pages_(std::move(pages)),
      panels_(std::move(panels)) {
  parameters_ = startingParameters(commandId_, initialParameters_, pages_, panels_);
}

Json CommandPickerState::startingParameters(const std::optional<std::string>& commandId,
                                            const Json& parameters, const std::vector<PageSpec>& pages,
                                            const std::vector<PanelSpec>& panels) {
  if (isPageNavigationCommand(commandId)) return completePageNavigationParameters(parameters, pages, panels);
  return parameters;
}

std::string CommandPickerState::text(std::string_view key) const { return textOf(parameters_, key); }

// Compares with initialParameters_, which no edit updates, so it has to be asked before the first
// change to show only what the completion did.
std::optional<CommandReport> CommandPickerState::firstReport() const {
  if (!command_ || !isPageNavigation()) return std::nullopt;
  for (std::string_view key : {kFunctionId, kPageId, kClosePopup}) {
    // The JSON kind counts too: a stored number 5 that names panel "5" was completed to the text
    // "5", which differs and so gives a report.
    if (differs(parameters_, initialParameters_, key))
      return CommandReport{command_->id, command_->category, parameters_};
  }
  return std::nullopt;
}

CommandReport CommandPickerState::selectCommand(const SystemCommandDefinition& definition) {
  commandId_ = definition.id;
  // Only the address is kept, so the definition must outlive this state or the next selection.
  command_ = &definition;
  parameters_ = freshParameters(definition, pages_, panels_);
  return {definition.id, definition.category, parameters_};
}

std::optional<CommandReport> CommandPickerState::updateParameter(const std::string& key,
                                                                 const std::string& value) {
  Json next = editable();
  next[key] = value;
  return take(std::move(next));
}

std::optional<CommandReport> CommandPickerState::updatePanel(const std::string& panelId) {
  Json next = editable();
  next[std::string(kFunctionId)] = panelId;
  // The old page is dropped even if the new panel has no pages; the key then holds the empty text.
  next[std::string(kPageId)] = firstPageId(pages_, panelId);
  return take(std::move(next));
}

std::optional<CommandReport> CommandPickerState::updatePage(const std::string& pageId) {
  const auto page = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const PageSpec& candidate) { return candidate.id() == pageId; });
  // text reads parameters_, which stays unchanged until take, so an unknown page keeps the current
  // panel.
  const std::string panelId = page != pages_.end() ? page->panelId() : text(kFunctionId);
  Json next = editable();
  next[std::string(kPageId)] = pageId;
  next[std::string(kFunctionId)] = panelId;
  return take(std::move(next));
}

std::optional<CommandReport> CommandPickerState::take(Json parameters) {
  // The map is stored before the command is checked, so an edit under an unknown id still shows in
  // text and only its report is left out.
  parameters_ = std::move(parameters);
  if (!command_) return std::nullopt;
  return CommandReport{command_->id, command_->category, parameters_};
}

Json CommandPickerState::editable() const { return parameters_.is_object() ? parameters_ : Json::object(); }

}  // namespace orbisane
