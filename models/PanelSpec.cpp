/*
 * Builds the re-themed copy of a panel and instantiates its table record.
 */
#include "models/PanelSpec.h"

#include "models/TableRecordDefinitions.h"

namespace orbisane {

PanelSpec PanelSpec::copyWith(std::string newTheme, std::optional<std::string> newCanvasColor,
                              std::optional<std::string> newHeaderColor,
                              std::optional<std::string> newFontColor) const {
  PanelSpec copy = with(&PanelSpec::theme, std::move(newTheme));
  // Each step starts from the copy made so far; starting from this panel again would lose the new
  // theme and any colour already replaced.
  if (newCanvasColor) copy = copy.with(&PanelSpec::canvasColor, std::move(newCanvasColor));
  if (newHeaderColor) copy = copy.with(&PanelSpec::headerColor, std::move(newHeaderColor));
  if (newFontColor) copy = copy.with(&PanelSpec::fontColor, std::move(newFontColor));
  return copy;
}

template class TableRecord<PanelSpec>;

}  // namespace orbisane
