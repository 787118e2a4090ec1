#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "models/GatewaySeed.h"

namespace orbisane {

// The rows of the gateway properties grid, declared once: category, label (also the help title),
// editor, hint, help text and the gateway setting each one edits.
enum class GatewayEditor { Text, CloudPolicy, TimeServer, Users };

enum class GatewayViewMode { Categorized, Alphabetical, DeclarationOrder };

struct GatewayPropertyRow {
  std::string_view category;
  std::string_view label;
  std::string_view key;  // the GatewaySeed key
  GatewayEditor editor = GatewayEditor::Text;
  std::string GatewaySeed::*text = nullptr;  // the text a Text row edits
  std::string_view hint;
  bool monospace = false;
  bool masked = false;          // shown as dots with a control that reveals it
  bool timeServerOnly = false;  // only while the time server is enabled
  std::string_view help;
};

struct GatewayPropertyCategory {
  std::string_view name;
  std::vector<const GatewayPropertyRow*> rows;
  bool remoteNotice = false;  // the remote-access notice under the Cloud Connection Policy row
};

// Which rows a grid shows: one entry per header or row (and the notice), in display order.
struct GatewayGridEntry {
  enum class Kind { Header, Row, Notice };
  Kind kind;
  std::string_view category;                // of a header
  const GatewayPropertyRow* row = nullptr;  // of a row
  bool collapsed = false;                   // of a header
};

class GatewayPropertyRows {
 public:
  static constexpr std::string_view kLocalPlusRemote = "Local + Remote";

  // Every row in declaration order.
  static const std::vector<GatewayPropertyRow>& all();
  static const std::vector<std::string_view>& cloudPolicies();

  // The four categories with the rows the settings show: the Date, Time and Date & Time rows only
  // while the time server is enabled, the notice only while the policy is "Local + Remote".
  static std::vector<GatewayPropertyCategory> categories(const GatewaySeed& shown);
  // The grid of the view mode: categorized (headers, the rows of expanded categories, the notice),
  // alphabetical (every row by label in character-code order) or in declaration order.
  static std::vector<GatewayGridEntry> grid(const GatewaySeed& shown, GatewayViewMode mode,
                                            const std::set<std::string, std::less<>>& collapsed);

  // The help text of a title: the row's, or the gateway's general text for any other title.
  static std::string_view helpFor(std::string_view title);
};

}  // namespace orbisane
