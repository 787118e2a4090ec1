#pragma once

#include <string>
#include <vector>

#include "models/AppleTvFound.h"
#include "models/AppleTvSettings.h"
#include "orbisane_app_export.h"

namespace orbisane::views::appletv {

// What the Apple TV dialog edits and shows, apart from its widgets: its own copy of the settings and
// the TVs of the last discovery.
class ORBISANE_APP_EXPORT AppleTvDialogState {
 public:
  explicit AppleTvDialogState(AppleTvSettings settings) : settings_(std::move(settings)) {}

  const AppleTvSettings& settings() const { return settings_; }
  const std::vector<AppleTvFound>& found() const { return found_; }
  void setFound(std::vector<AppleTvFound> found) { found_ = std::move(found); }

  // Adds the found TV under a new id and key, enabled; false, and nothing done, when a TV with its
  // gateway id is in the project already.
  bool add(const AppleTvFound& found);
  // The trimmed text as the TV's name; an empty one keeps the name. The key never changes.
  void rename(const std::string& id, const std::string& text);
  void setEnabled(const std::string& id, bool enabled);
  void remove(const std::string& id);
  // The TV of the project with the id, as it stands; none when there is no such TV.
  const AppleTvDevice* device(const std::string& id) const;

 private:
  template <class Change>
  void change(const std::string& id, Change apply);

  AppleTvSettings settings_;
  std::vector<AppleTvFound> found_;
};

}  // namespace orbisane::views::appletv
