#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "data/SystemCommandCatalogue.h"
#include "models/PageSpec.h"
#include "models/PanelSpec.h"

namespace orbisane {

// True for the two page navigation commands ("change-ui-page-all", "change-ui-page-client").
bool isPageNavigationCommand(std::optional<std::string_view> commandId);

// The pages of the panel ordered by their index (pages of one index in project order).
std::vector<const PageSpec*> panelPagesByIndex(const std::vector<PageSpec>& pages, std::string_view panelId);

// The parameters of a page navigation with a panel and one of its pages: "functionId" names a panel
// (else the first), "pageId" one of its pages (else its page of the lowest index, or the empty text),
// and "closePopup" is kept when present, else "0". Without panels the parameters as they are. A value
// that is no map counts as an empty one.
Json completePageNavigationParameters(const Json& parameters, const std::vector<PageSpec>& pages,
                                      const std::vector<PanelSpec>& panels);

// The text a parameter editor shows for a stored value: a text as it is, nothing as the empty text,
// any other value as its JSON text (5 gives "5").
std::string parameterText(const Json& value);

// One report of the picker: a catalogue command and the whole parameter map after the change.
struct CommandReport {
  std::string commandId;
  std::string categoryId;
  Json parameters;
  bool operator==(const CommandReport&) const = default;
};

// The working state of the command picker: the selected command and its parameters. Each operation
// makes a new parameter map and gives the report it calls for (none while the selected id is not in the
// catalogue). Nothing is validated: texts are kept as typed.
class CommandPickerState {
 public:
  // Starts on the stored command and parameters (startingParameters).
  CommandPickerState(std::optional<std::string> initialCommandId, Json initialParameters,
                     std::vector<PageSpec> pages, std::vector<PanelSpec> panels);

  // The stored parameters, completed for a page navigation.
  static Json startingParameters(const std::optional<std::string>& commandId, const Json& parameters,
                                 const std::vector<PageSpec>& pages, const std::vector<PanelSpec>& panels);

  const std::optional<std::string>& commandId() const { return commandId_; }
  // The catalogue's definition of the selected id; nullptr for none or an unknown id.
  const SystemCommandDefinition* command() const { return command_; }
  bool isPageNavigation() const { return isPageNavigationCommand(commandId_); }
  const Json& parameters() const { return parameters_; }
  // The text form of the working value of the key; empty when missing.
  std::string text(std::string_view key) const;
  const std::vector<PageSpec>& pages() const { return pages_; }
  const std::vector<PanelSpec>& panels() const { return panels_; }

  // The one report after the picker's first frame: for a known page navigation whose "functionId",
  // "pageId" or "closePopup" differs from the stored parameters.
  std::optional<CommandReport> firstReport() const;
  // Selects the command, also the one already selected, with fresh parameters.
  CommandReport selectCommand(const SystemCommandDefinition& definition);
  std::optional<CommandReport> updateParameter(const std::string& key, const std::string& value);
  // Another panel and its page of the lowest index.
  std::optional<CommandReport> updatePanel(const std::string& panelId);
  // Another page and the panel it is on (the current one for a page that is not there).
  std::optional<CommandReport> updatePage(const std::string& pageId);

 private:
  // Takes the new map and reports it while the command is known.
  std::optional<CommandReport> take(Json parameters);
  // A copy of the working map to change (an empty map when it is no map).
  Json editable() const;

  std::optional<std::string> commandId_;
  const SystemCommandDefinition* command_ = nullptr;
  Json initialParameters_;
  Json parameters_;
  std::vector<PageSpec> pages_;
  std::vector<PanelSpec> panels_;
};

}  // namespace orbisane
