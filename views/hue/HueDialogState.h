#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/HueCatalog.h"
#include "models/HueFoundBridge.h"
#include "models/HueSettings.h"
#include "orbisane_app_export.h"

namespace orbisane::views::hue {

// What the Hue dialog edits and shows, apart from its widgets: its own copy of the settings, the
// bridges of the last find, the catalog of the last read and the resource ids ticked for adding. Ticks
// and the test for a resource already in the project go by the resource id alone, across kinds.
class ORBISANE_APP_EXPORT HueDialogState {
 public:
  explicit HueDialogState(HueSettings settings) : settings_(std::move(settings)) {}

  const HueSettings& settings() const { return settings_; }
  const std::vector<HueFoundBridge>& found() const { return found_; }
  const std::optional<HueCatalog>& catalog() const { return catalog_; }
  const std::set<std::string>& ticked() const { return ticked_; }

  // The first bridge (the default one when there is none) with the trimmed host, ahead of the others.
  void setHost(const std::string& text);
  void setFound(std::vector<HueFoundBridge> found) { found_ = std::move(found); }
  // A new catalog empties the ticks.
  void setCatalog(HueCatalog catalog);

  // Shown ticked: already in the project, or ticked for adding.
  bool shownTicked(const std::string& resourceId) const;
  // Only a resource not yet in the project can be ticked or unticked.
  void tick(const std::string& resourceId, bool on);

  // Adds every ticked offer not yet in the project, in catalog order (the first of several offers with
  // one resource id), gives a project without a bridge the typed host as its bridge and empties the
  // ticks. False, and nothing done, without a catalog.
  bool addTicked(const std::string& typedHost);

  // The trimmed text as the device's name; an empty one keeps the name. The key never changes.
  void renameDevice(const std::string& id, const std::string& text);
  void setDeviceEnabled(const std::string& id, bool enabled);
  void removeDevice(const std::string& id);

 private:
  template <class Change>
  void changeDevices(const std::string& id, Change change);

  HueSettings settings_;
  std::vector<HueFoundBridge> found_;
  std::optional<HueCatalog> catalog_;
  std::set<std::string> ticked_;
};

}  // namespace orbisane::views::hue
