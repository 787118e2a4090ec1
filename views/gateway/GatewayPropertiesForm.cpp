/*
 * Builds the editable property grid of a gateway's settings from one declared table of rows.
 * Loading fills the form state and rebuilds the grid; a user's change travels back through
 * edited() to report(), which hands on only the fields that differ from the settings last loaded
 * or reported. The view buttons, the category headers and the users dialog change the form state
 * and then rebuild the grid. The table stays the same across rebuilds, while the arranged lines in
 * grid_ say which of its rows are on screen. The form is registered by name, so the properties
 * pane can create it once and refresh it with later settings.
 */
#include "views/gateway/GatewayPropertiesForm.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/CloudPolicies.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/gateway/UsersDialog.h"

namespace orbisane::views::gateway {

namespace {

using G = GatewaySeed;
using forms::FormRow;
using forms::part;
using forms::row;
using forms::section;

constexpr int kCaptionColumnWidth = 170;

// One button of the toolbar: the name becomes its object name, the text its label and the tip its
// tooltip.
struct ViewToggle {
  GatewayViewMode mode;
  const char* name;
  const char* text;
  const char* tip;
};

// The toolbar adds its buttons in this order, left to right.
constexpr ViewToggle kViewToggles[] = {
    {GatewayViewMode::Categorized, "gateway-view-categorized", "Categories", "Categorized"},
    {GatewayViewMode::Alphabetical, "gateway-view-alphabetical", "A-Z", "Alphabetical"},
    {GatewayViewMode::DeclarationOrder, "gateway-view-declaration-order", "Order", "Declaration order"},
};

// The options carry JSON booleans rather than their captions, so the value picked fits the boolean
// field directly; the two options cover both values the field can have.
forms::Control timeServerChoice() {
  return propertyChoice({{Json(true), "Enabled"}, {Json(false), "Disabled"}});
}

// Shared by the Date, Time and Date & Time rows, so the three appear and disappear together when
// the time server is switched.
bool timeServerOn(const G& shown) { return shown.timeServerEnabled(); }

// The key of a grid line's row in the built form.
std::string headerKey(const std::string& category) { return "category:" + category; }

}  // namespace

// The order here counts: a row belongs to the section above it, and the declaration order view
// follows the table. The notice stands right after the policy row it explains. The users row has
// no field of GatewaySeed behind it; its callbacks capture this form and read form_.users when
// called, so the table must not outlive the form.
forms::FormTable<GatewaySeed> GatewayPropertiesForm::declaredRows() {
  const forms::Control text = propertyText();
  const forms::Control mono = propertyText(true);
  return {
      section("Gateway Properties"),
      row(&G::systemName, "System Name", text,
          "The friendly name shown for this gateway throughout the app - Project Manager, the Server tree, "
          "and "
          "any connected panels all display this rather than a raw device address.")
          .hint("MSHOME"),
      row(&G::location, "Location", text,
          "A short, human-readable label for where this gateway is physically installed (e.g. a villa or "
          "site "
          "name) - purely informational, doesn't affect networking or automations.")
          .hint("Villa / site name"),
      section("Location (GPS)"),
      row(&G::latitude, "Latitude", mono,
          "This installation's geographic latitude - drives location-aware automations like prayer times and "
          "sunrise/sunset-based schedules. Auto-filled if the project was created from a city pick in the "
          "wizard.")
          .hint("e.g., 25.2048"),
      row(&G::longitude, "Longitude", mono,
          "This installation's geographic longitude - used together with Latitude for the same "
          "location-aware "
          "automations.")
          .hint("e.g., 55.2708"),
      row(&G::timezone, "Timezone", mono,
          "The IANA timezone (e.g. \"Asia/Dubai\") this gateway uses for its own clock, scheduling, and the "
          "Time "
          "Server's broadcasts below.")
          .hint("e.g., UTC+4"),
      section("Network"),
      row(&G::localIp, "Local IP Address", mono,
          "This gateway's address on the local network - client apps on the same network (or the same Wi-Fi) "
          "connect to it directly using this address.")
          .hint("192.168.1.2"),
      row(&G::publicIp, "Public / NAT IP", mono,
          "There's no automatic detection for this yet - if the site uses Local + Remote and you want remote "
          "viewers to reach this gateway directly (not through the cloud), forward the gateway's ports on "
          "the "
          "site's router and enter the router's own public IP here by hand.")
          .hint("e.g., 203.0.113.42"),
      row(&G::knxAddress, "KNX Individual Address", mono,
          "This gateway's own address on the KNX bus (area.line.device) - only relevant if the gateway "
          "itself "
          "sends or receives KNX telegrams as a bus device, separate from the group addresses it controls.")
          .hint("15.15.250"),
      row(&G::cloudPolicy, "Cloud Connection Policy", propertyChoice,
          "If \"Local + Cloud\" is selected, whenever the local connection fails, the client apps will try "
          "to "
          "connect to the server through the cloud instead. If \"Local + Remote\" is selected, whenever the "
          "local connection fails, the apps will try to reach the gateway directly through its forwarded "
          "remote port before falling back further."),
      FormRow<G>(part("remoteAccessNotice", "", remoteAccessNotice())).shownWhen([](const G& shown) {
        // Compares with the same constant the policy is stored as; editing the policy to or from
        // this value changes the arranged lines, which makes edited() rebuild the grid.
        return shown.cloudPolicy() == kLocalPlusRemotePolicy;
      }),
      row(&G::deployToken, "Deploy Token", propertyText(false, true),
          "This gateway's own real deploy token - paste it from the gateway's admin page (Cloud tab > Deploy "
          "Pairing) once, and Deploy will use it automatically from then on instead of asking for it every "
          "time.")
          .hint("Paste from the gateway's Cloud page"),
      row(&G::timeServerEnabled, "Time Server", timeServerChoice(),
          "Whether this gateway broadcasts its current date and time over KNX (using the group addresses "
          "below) "
          "for other bus devices to synchronize to."),
      row(&G::dateGroupAddress, "Date", mono,
          "The KNX group address this gateway sends its current date telegram on, while Time Server is "
          "Enabled.")
          .hint("e.g., 0/0/31")
          .shownWhen(timeServerOn),
      row(&G::timeGroupAddress, "Time", mono,
          "The KNX group address this gateway sends its current time telegram on, while Time Server is "
          "Enabled.")
          .hint("e.g., 0/0/32")
          .shownWhen(timeServerOn),
      row(&G::dateTimeGroupAddress, "Date & Time", mono,
          "The KNX group address this gateway sends a single combined date-and-time telegram on, while Time "
          "Server is Enabled - some bus devices expect this combined form instead of separate Date/Time "
          "telegrams.")
          .hint("e.g., 0/0/30")
          .shownWhen(timeServerOn),
      section("Access"),
      part("users", "Users",
           usersSummaryButton([this] { return form_.users.size(); }, [this] { openUsersDialog(); }),
           "The app users allowed to sign in to this gateway from a phone, tablet, or wall panel, each with "
           "their own password, SIP extension, and idle-return behavior."),
  };
}

// Load comes last among the building steps, because rebuilding the grid needs the toolbar's
// buttons, the table and gridView_ to exist already.
GatewayPropertiesForm::GatewayPropertiesForm(std::optional<GatewaySeed> seed, GatewayFormCallbacks callbacks,
                                             QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)), table_(declaredRows()) {
  setObjectName("gateway-properties-form");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(buildToolbar());
  scroll_ = new QScrollArea;
  scroll_->setObjectName("gateway-property-grid");
  scroll_->setWidgetResizable(true);
  // A scroll bar that is always there keeps the width of the rows steady when collapsing a
  // category or hiding rows makes the content shorter than the view.
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  forms::FormLayout grid;
  grid.rowGap = 0;
  grid.captionWidth = kCaptionColumnWidth;
  grid.rowMargins = QMargins(8, 2, 8, 2);
  gridView_ = new forms::FormView(grid);
  rows->addWidget(gridView_);
  // Takes up the spare height, so a short grid stays at the top instead of spreading its rows.
  rows->addStretch(1);
  scroll_->setWidget(content);
  layout->addWidget(scroll_, 1);
  load(seed);
  // The first help once the first frame is drawn.
  QTimer::singleShot(0, this, [this] {
    // The flag keeps this first help from being reported twice. Having the form as the timer's
    // context drops the call if the form is destroyed before the event loop gets to it.
    if (form_.firstHelpReported) return;
    form_.firstHelpReported = true;
    reportHelp(rowOf("systemName"));
  });
}

GatewayPropertiesForm::~GatewayPropertiesForm() = default;

// Settings equal to those last loaded or reported are skipped, so when the user's own edit comes
// back on a refresh the controls are not rebuilt under the cursor.
void GatewayPropertiesForm::showSeed(const std::optional<GatewaySeed>& seed) {
  if (seed == known_) return;
  load(seed);
}

void GatewayPropertiesForm::load(const std::optional<GatewaySeed>& seed) {
  form_.load(seed);
  known_ = seed;
  // The baseline is the snapshot after loading, not the seed, so values the form fills in by
  // itself do not count as a change by the user. Because known_ keeps the raw seed, those values
  // still show up in the difference once a real edit is reported.
  reported_ = form_.currentSnapshot();
  rebuildGrid();
}

QWidget* GatewayPropertiesForm::buildToolbar() {
  auto* bar = new QWidget;
  bar->setObjectName("gateway-view-toolbar");
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(8, 4, 8, 0);
  for (const ViewToggle& toggle : kViewToggles) {
    auto* button = new QToolButton;
    button->setObjectName(toggle.name);
    button->setText(toggle.text);
    button->setToolTip(toggle.tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    // The mode is copied into the handler. It listens to clicked, which setChecked does not emit,
    // so marking the buttons in rebuildGrid() cannot start another rebuild.
    connect(button, &QToolButton::clicked, this, [this, mode = toggle.mode] { setViewMode(mode); });
    viewButtons_.emplace_back(toggle.mode, button);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  return bar;
}

void GatewayPropertiesForm::rebuildGrid() {
  // Each button toggles on its own, so pressing the one already active would uncheck it; setting
  // all of them from the view mode restores the mark and clears the previous one.
  for (auto& [mode, button] : viewButtons_) button->setChecked(mode == form_.viewMode);
  // The lines must be arranged before gridRows() and nameGridRows() run, since both walk grid_.
  grid_ = arrangeGrid(table_, form_.shown, form_.viewMode, form_.collapsed);
  // The counter gives each build a key different from the one before, so a rebuilt grid is not
  // taken for the form already shown.
  forms::showForm(*gridView_, forms::FormKey{"gateway-property", std::to_string(++builds_)}, gridRows(),
                  form_.shown, [this](const GatewaySeed& next, SaveRule) { edited(next); });
  // Has to follow showForm, because it looks up the row widgets by the keys of the rows just
  // built.
  nameGridRows();
}

// The table of the lines the grid shows: the rows, notices and headers that open their categories.
forms::FormTable<GatewaySeed> GatewayPropertiesForm::gridRows() {
  forms::FormTable<GatewaySeed> rows;
  for (const GridEntry& entry : grid_) {
    if (entry.kind != GridEntry::Kind::Header) {
      rows.push_back(table_[entry.row]);
      continue;
    }
    // The key is made by headerKey(), the same way nameGridRows() finds the widget again. The name
    // is captured by value because the toggle leads to a rebuild that replaces grid_, and the
    // entry with it.
    rows.push_back(part(headerKey(entry.category), entry.category,
                        categoryHeader(entry.category, entry.collapsed,
                                       [this, name = entry.category] { toggleCategory(name); })));
  }
  return rows;
}

// Names each line of the grid ("gateway-row-" and the field's key, "gateway-category-" and the
// category, the notice) and makes a press on a row report its help.
void GatewayPropertiesForm::nameGridRows() {
  for (const GridEntry& entry : grid_) {
    // Valid for headers too, whose row index points at their section in the table; only notices
    // and rows use it.
    const forms::FieldInfo& info = table_[entry.row].info;
    switch (entry.kind) {
      case GridEntry::Kind::Header:
        gridView_->rowWidget(headerKey(entry.category))
            ->setObjectName("gateway-category-" + QString::fromStdString(entry.category));
        break;
      case GridEntry::Kind::Notice:
        gridView_->rowWidget(info.key)->setObjectName("gateway-remote-access-notice");
        break;
      case GridEntry::Kind::Row: {
        QWidget* line = gridView_->rowWidget(info.key);
        line->setObjectName("gateway-row-" + QString::fromStdString(forms::kebabCase(info.key)));
        // The captured index points into table_, not grid_, so it names the same setting whatever
        // the view mode or the collapsed categories.
        watchPresses(line, [this, row = entry.row] { reportHelp(row); });
        break;
      }
    }
  }
}

// A change of the user: handed on, and the grid built again when it shows other lines now (the time
// server's addresses, the remote-access notice).
void GatewayPropertiesForm::edited(const GatewaySeed& next) {
  // The new settings are stored first, since both the report and the arrangement read them. Typing
  // a System Name leaves the lines equal, so the field stays in place; switching the time server
  // off with its category expanded drops three address rows, so the grid is rebuilt.
  form_.shown = next;
  report();
  if (arrangeGrid(table_, form_.shown, form_.viewMode, form_.collapsed) != grid_) rebuildGrid();
}

void GatewayPropertiesForm::setViewMode(GatewayViewMode mode) {
  form_.viewMode = mode;
  rebuildGrid();
}

// A name in the set means collapsed, so the first toggle adds it and the next removes it. The name
// belongs to the callback of the header pressed, so it is last read before the rebuild.
void GatewayPropertiesForm::toggleCategory(const std::string& name) {
  if (const auto found = form_.collapsed.find(name); found != form_.collapsed.end()) {
    form_.collapsed.erase(found);
  } else {
    form_.collapsed.emplace(name);
  }
  rebuildGrid();
}

void GatewayPropertiesForm::openUsersDialog() {
  if (!callbacks_.editUsers) return;
  // The callback edits form_.users in place and is expected to return once editing is over, as the
  // modal dialog does. Reporting then sends nothing if the users are unchanged, and the rebuild
  // brings the summary's count up to date.
  callbacks_.editUsers(form_.users, this);
  report();
  rebuildGrid();
}

// Gives an index into the table, section rows included: Gateway Properties is at 0, so System Name
// is at 1. An unknown key gives 0.
std::size_t GatewayPropertiesForm::rowOf(std::string_view fieldKey) const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_[i].info.key == fieldKey) return i;
  }
  return 0;
}

// The index is one of table_, and at() checks its range.
void GatewayPropertiesForm::reportHelp(std::size_t row) {
  const forms::FieldInfo& info = table_.at(row).info;
  if (callbacks_.onHelp) {
    callbacks_.onHelp({QString::fromStdString(info.caption), QString::fromStdString(info.help)});
  }
}

void GatewayPropertiesForm::report() {
  GatewaySeed snapshot = form_.currentSnapshot();
  // Stops calls that changed nothing, such as a users dialog closed without an edit.
  if (snapshot == reported_) return;
  // Against the settings last loaded or reported, which the project holds: what the form fills in on
  // loading travels with the first edit, and nothing else the project holds is touched.
  const FieldEdits edits = fieldEditsBetween(known_.value_or(GatewaySeed{}), snapshot);
  // Both baselines move on before the callback runs, so a refresh set off from inside it already
  // finds the settings equal in showSeed(). Without a loaded seed, the first difference is taken
  // against a default GatewaySeed.
  reported_ = snapshot;
  known_ = snapshot;  // handed back on the next refresh: no reload
  if (callbacks_.edited && !edits.empty()) callbacks_.edited(edits);
}

GatewayFormCallbacks gatewayFormCallbacks(const forms::PropertyFormSite& site) {
  GatewayFormCallbacks callbacks;
  callbacks.edited = site.edit.gateway;
  callbacks.onHelp = site.onHelp;
  // The edit and help callbacks are copied, but panels and pages are captured by reference: the
  // dialog sees them as they stand when it opens, and they must live as long as the form holding
  // these callbacks.
  callbacks.editUsers = [&panels = site.panels, &pages = site.pages](std::vector<SimpleUser>& users,
                                                                     QWidget* parent) {
    UsersDialog dialog(users, panels, pages, parent);
    dialog.exec();
  };
  return callbacks;
}

// The gateway form of the properties pane: made once for the pane and handed the project's gateway
// settings on refresh.
namespace {

// Registration happens as a side effect of initialising this constant. The refresh function passes
// on only the saved settings, so the form keeps the callbacks of the site it was created with; it
// holds a plain pointer and may be called only while the form exists.
const bool registered = forms::registerPropertyForm("GatewayPropertiesForm", [] {
  return [](const forms::PropertyFormSite& site) {
    auto* form = new GatewayPropertiesForm(site.savedGateway, gatewayFormCallbacks(site));
    return forms::PropertyForm{
        form, [form](const forms::PropertyFormSite& next) { form->showSeed(next.savedGateway); }};
  };
});

}  // namespace

}  // namespace orbisane::views::gateway
