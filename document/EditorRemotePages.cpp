// Remote-control pages of the editing state: a new page with the generated keys of an IR device or
// an Apple TV.
#include <memory>

#include "document/EditorShellPageState.h"
#include "models/AppleTvRemote.h"
#include "models/IrRemote.h"

namespace orbisane::document {

namespace {

constexpr int kNoPanelMessageMs = 3000;
constexpr int kCreatedMessageMs = 4000;

std::string remotePageName(const std::string& deviceName) { return deviceName + " remote"; }

std::string createdMessage(const std::string& deviceName, std::size_t count, const std::string& things) {
  return "Created the page \"" + remotePageName(deviceName) + "\" with " + std::to_string(count) + " " +
         things + ".";
}

}  // namespace

void EditorShellPageState::createIrRemote(const IrDevice& device) {
  const std::optional<RemotePageStart> start = beginRemotePage(device.name());
  if (!start) return;
  addRemoteObjects(irRemoteObjects(device, start->pageId, start->designSize),
                   createdMessage(device.name(), device.buttons().size(), "keys"));
}

void EditorShellPageState::createAppletvRemote(const AppleTvDevice& device) {
  const std::optional<RemotePageStart> start = beginRemotePage(device.name());
  if (!start) return;
  std::vector<SmartObject> remoteObjects = appletvRemoteObjects(device, start->pageId, start->designSize);
  // The count is read before the move below gives the list away. A device named Den with 9 objects
  // yields: Created the page "Den remote" with 9 objects.
  const std::string told = createdMessage(device.name(), remoteObjects.size(), "objects");
  addRemoteObjects(std::move(remoteObjects), told);
}

// On success the page is already in the state, but the view has not been told and nothing is
// saved. The caller must go on to addRemoteObjects, which does both once for the page and its
// objects together.
std::optional<EditorShellPageState::RemotePageStart> EditorShellPageState::beginRemotePage(
    const std::string& deviceName) {
  const PanelSpec* panel = activePanel();
  if (panel == nullptr) {
    showMessage("Create or select a panel first.", kNoPanelMessageMs);
    return std::nullopt;
  }
  const DesignSize designSize = designSizeFor(*panel);
  // Taken after the panel check, so a refused call leaves no undo step, and before the objects are
  // added, so undo returns to the list without them.
  pushUndoSnapshot();
  const std::string pageId = appendPageToActivePanel(CreatePageResult{.name = remotePageName(deviceName)});
  return RemotePageStart{pageId, designSize};
}

void EditorShellPageState::addRemoteObjects(std::vector<SmartObject> remoteObjects, const std::string& told) {
  // List order is drawing order, so appending puts the remote in front while its objects keep
  // their order among themselves.
  for (SmartObject& object : remoteObjects)
    objects.push_back(std::make_shared<const SmartObject>(std::move(object)));
  selection.primary.reset();
  selection.further.clear();
  changed();
  saveNowAndTell(told, kCreatedMessageMs);
}

}  // namespace orbisane::document
