/*
 * Declares the rows of the gateway properties grid once and derives the visible grid from them.
 * categories filters the declared rows by the current settings and groups them; grid then flattens
 * those groups into entries for the chosen view mode. Groups and entries point at the rows held by
 * all() instead of copying them, so that list must stay unchanged once it is built. The current
 * settings decide which rows and notice appear, while the collapsed set matters in the categorized
 * view alone.
 */
#include "models/GatewayPropertyRows.h"

#include <algorithm>

namespace orbisane {

namespace {

using G = GatewaySeed;
using E = GatewayEditor;

// These texts double as keys: categories groups rows by them and grid looks them up in the
// collapsed set, so a changed name no longer matches a set that holds the old one.
constexpr std::string_view kGateway = "Gateway Properties";
constexpr std::string_view kGps = "Location (GPS)";
constexpr std::string_view kNetwork = "Network";
constexpr std::string_view kAccess = "Access";

GatewayPropertyRow text(std::string_view category, std::string_view label, std::string_view key,
                        std::string G::*member, std::string_view hint, bool monospace,
                        std::string_view help) {
  // The values follow the member order of GatewayPropertyRow; the two false values after monospace
  // are masked and timeServerOnly. The row keeps views of the texts, so callers must pass texts
  // that outlive it, such as literals.
  return {category, label, key, E::Text, member, hint, monospace, false, false, help};
}

GatewayPropertyRow choice(std::string_view label, std::string_view key, E editor, std::string_view category,
                          std::string_view help) {
  // Rows with their own editor have no text member, so code that edits through `text` must look at
  // the editor or test for nullptr first.
  return {category, label, key, editor, nullptr, {}, false, false, false, help};
}

GatewayPropertyRow timeServerAddress(std::string_view label, std::string_view key, std::string G::*member,
                                     std::string_view hint, std::string_view help) {
  GatewayPropertyRow row = text(kNetwork, label, key, member, hint, true, help);
  // Makes categories leave this row out while the time server is off.
  row.timeServerOnly = true;
  return row;
}

GatewayPropertyRow deployToken() {
  GatewayPropertyRow row = text(kNetwork, "Deploy Token", "deployToken", &G::deployToken,
                                "Paste from the gateway's Cloud page", false,
                                "This gateway's own real deploy token - paste it from the gateway's admin "
                                "page (Cloud tab > Deploy Pairing) once, and Deploy will use it "
                                "automatically from then on instead of asking for it every time.");
  row.masked = true;
  return row;
}

std::vector<GatewayPropertyRow> declaredRows() {
  // Keep the rows of a category next to each other, because categories compares a row with the
  // last group only and a split category would appear twice. Labels should stay distinct too:
  // helpFor returns the help of the first row that matches.
  return {
      text(kGateway, "System Name", "systemName", &G::systemName, "MSHOME", false,
           "The friendly name shown for this gateway throughout the app - Project Manager, the Server tree, "
           "and any connected panels all display this rather than a raw device address."),
      text(kGateway, "Location", "location", &G::location, "Villa / site name", false,
           "A short, human-readable label for where this gateway is physically installed (e.g. a villa or "
           "site name) - purely informational, doesn't affect networking or automations."),
      text(kGps, "Latitude", "latitude", &G::latitude, "e.g., 25.2048", true,
           "This installation's geographic latitude - drives location-aware automations like prayer times "
           "and sunrise/sunset-based schedules. Auto-filled if the project was created from a city pick in "
           "the wizard."),
      text(kGps, "Longitude", "longitude", &G::longitude, "e.g., 55.2708", true,
           "This installation's geographic longitude - used together with Latitude for the same "
           "location-aware automations."),
      text(kGps, "Timezone", "timezone", &G::timezone, "e.g., UTC+4", true,
           "The IANA timezone (e.g. \"Asia/Dubai\") this gateway uses for its own clock, scheduling, and the "
           "Time Server's broadcasts below."),
      text(kNetwork, "Local IP Address", "localIp", &G::localIp, "192.168.1.2", true,
           "This gateway's address on the local network - client apps on the same network (or the same "
           "Wi-Fi) connect to it directly using this address."),
      text(kNetwork, "Public / NAT IP", "publicIp", &G::publicIp, "e.g., 203.0.113.42", true,
           "There's no automatic detection for this yet - if the site uses Local + Remote and you want "
           "remote viewers to reach this gateway directly (not through the cloud), forward the gateway's "
           "ports on the site's router and enter the router's own public IP here by hand."),
      text(kNetwork, "KNX Individual Address", "knxAddress", &G::knxAddress, "15.15.250", true,
           "This gateway's own address on the KNX bus (area.line.device) - only relevant if the gateway "
           "itself sends or receives KNX telegrams as a bus device, separate from the group addresses it "
           "controls."),
      choice("Cloud Connection Policy", "cloudPolicy", E::CloudPolicy, kNetwork,
             "If \"Local + Cloud\" is selected, whenever the local connection fails, the client apps will "
             "try to connect to the server through the cloud instead. If \"Local + Remote\" is selected, "
             "whenever the local connection fails, the apps will try to reach the gateway directly through "
             "its forwarded remote port before falling back further."),
      deployToken(),
      choice("Time Server", "timeServerEnabled", E::TimeServer, kNetwork,
             "Whether this gateway broadcasts its current date and time over KNX (using the group addresses "
             "below) for other bus devices to synchronize to."),
      timeServerAddress("Date", "dateGroupAddress", &G::dateGroupAddress, "e.g., 0/0/31",
                        "The KNX group address this gateway sends its current date telegram on, while Time "
                        "Server is Enabled."),
      timeServerAddress("Time", "timeGroupAddress", &G::timeGroupAddress, "e.g., 0/0/32",
                        "The KNX group address this gateway sends its current time telegram on, while Time "
                        "Server is Enabled."),
      timeServerAddress("Date & Time", "dateTimeGroupAddress", &G::dateTimeGroupAddress, "e.g., 0/0/30",
                        "The KNX group address this gateway sends a single combined date-and-time telegram "
                        "on, while Time Server is Enabled - some bus devices expect this combined form "
                        "instead of separate Date/Time telegrams."),
      choice("Users", "users", E::Users, kAccess,
             "The app users allowed to sign in to this gateway from a phone, tablet, or wall panel, each "
             "with their own password, SIP extension, and idle-return behavior."),
  };
}

}  // namespace

const std::vector<GatewayPropertyRow>& GatewayPropertyRows::all() {
  // Built on the first call and kept until the program ends, which is why the row pointers handed
  // out by categories and grid remain valid.
  static const std::vector<GatewayPropertyRow> rows = declaredRows();
  return rows;
}

const std::vector<std::string_view>& GatewayPropertyRows::cloudPolicies() {
  // Uses the same constant as the notice test in categories, so the choice and the test cannot
  // drift apart.
  static const std::vector<std::string_view> policies = {"Local", "Local + Cloud", kLocalPlusRemote, "Cloud"};
  return policies;
}

std::vector<GatewayPropertyCategory> GatewayPropertyRows::categories(const GatewaySeed& shown) {
  std::vector<GatewayPropertyCategory> result;
  for (const GatewayPropertyRow& row : all()) {
    // Checked before a group is opened, so a category whose rows are all hidden would get no
    // header. With the time server off, 12 of the 15 rows remain, 6 of them under Network.
    if (row.timeServerOnly && !shown.timeServerEnabled) continue;
    if (result.empty() || result.back().name != row.category) result.push_back({row.category, {}, false});
    result.back().rows.push_back(&row);
    // The policy row was just added to the last group, so the flag lands on the category that
    // contains it.
    if (row.editor == E::CloudPolicy && shown.cloudPolicy == kLocalPlusRemote)
      result.back().remoteNotice = true;
  }
  return result;
}

std::vector<GatewayGridEntry> GatewayPropertyRows::grid(const GatewaySeed& shown, GatewayViewMode mode,
                                                        const std::set<std::string, std::less<>>& collapsed) {
  using Kind = GatewayGridEntry::Kind;
  std::vector<GatewayGridEntry> entries;
  // The groups are temporary, but the entries outlive them: they copy the name view and the
  // pointer to a row in all(). With nothing collapsed, the time server on and "Local + Remote"
  // chosen, the categorized view has 4 headers, 15 rows and 1 notice, 20 entries in total.
  for (const GatewayPropertyCategory& category : categories(shown)) {
    const bool folded = collapsed.contains(category.name);
    if (mode == GatewayViewMode::Categorized)
      entries.push_back({Kind::Header, category.name, nullptr, folded});
    // A collapsed category keeps its header and loses its rows, and with them the notice. The
    // other two modes have no headers to expand again, so they ignore the collapsed set.
    if (mode == GatewayViewMode::Categorized && folded) continue;
    for (const GatewayPropertyRow* row : category.rows) {
      entries.push_back({Kind::Row, category.name, row, false});
      const bool noticeHere =
          mode == GatewayViewMode::Categorized && category.remoteNotice && row->editor == E::CloudPolicy;
      // Follows the policy row directly, and carries that row's pointer too.
      if (noticeHere) entries.push_back({Kind::Notice, category.name, row, false});
    }
  }
  if (mode == GatewayViewMode::Alphabetical) {
    // The comparison may read `row` unchecked because headers, whose pointer is null, are added in
    // the categorized mode only. A space sorts before letters, so "Time Server" comes before
    // "Timezone", and "Date" comes before the longer "Date & Time".
    std::stable_sort(
        entries.begin(), entries.end(), [](const GatewayGridEntry& a, const GatewayGridEntry& b) {
          return a.row->label < b.row->label;  // byte order of UTF-8: the order of the character codes
        });
  }
  return entries;
}

std::string_view GatewayPropertyRows::helpFor(std::string_view title) {
  for (const GatewayPropertyRow& row : all()) {
    // The match is exact, so "Location" finds its row, while the category title "Location (GPS)"
    // falls through to the general text.
    if (row.label == title) return row.help;
  }
  return "These settings describe the physical gateway, network addresses, KNX address, and cloud connection "
         "policy.";
}

}  // namespace orbisane
