/*
 * Picks the help panel's title and text by testing the selection in a fixed order, the first match
 * winning: no node, gateway node, page, object, anything else.
 */
#include "views/inspector/PropertiesPaneHelp.h"

#include "data/InspectorHelpTexts.h"
#include "views/inspector/PropertiesPaneDerivations.h"

namespace orbisane::views::inspector {

namespace {

// Passes the sizes explicitly, so the entry's texts need no terminating zero.
ReportedHelp shown(const HelpEntry& entry) {
  return {QString::fromUtf8(entry.title.data(), static_cast<qsizetype>(entry.title.size())),
          QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()))};
}

// The help a form reported, else the built-in entry.
ReportedHelp reportedOr(const InspectorSelection& selection, const HelpEntry& entry) {
  return selection.reportedHelp ? *selection.reportedHelp : shown(entry);
}

}  // namespace

ReportedHelp paneHelp(const InspectorSelection& selection, const std::vector<PageSpec>& pages,
                      const ObjectList& objects) {
  // Returns before reportedHelp is looked at; past this line nodeId holds a value, which the
  // toStdString call below needs.
  if (!selection.nodeId) return shown(noSelectionHelp());
  if (const std::optional<HelpEntry> entry = gatewayNodeHelp(selection.nodeId->toStdString())) {
    return reportedOr(selection, *entry);
  }
  if (selectedPage(selection.nodeId, pages) != nullptr) return shown(pageHelp());
  if (const SmartObjectPtr object = selectedObject(selection.nodeId, objects)) {
    return reportedOr(selection, objectTypeHelp(object->type));
  }
  return reportedOr(selection, otherNodeHelp());
}

}  // namespace orbisane::views::inspector
