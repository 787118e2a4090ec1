// The form of the network monitor in the Server tree: how often and how strictly the gateway checks
// the nodes, the internet check with its addresses, and the button that opens the tree dialog.
#include "views/network/NetworkMonitorPropertiesForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "data/NetworkMonitorTexts.h"
#include "models/NetworkMonitorSettings.h"
#include "services/GatewayLink.h"
#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/network/NetworkMonitorDialog.h"

namespace orbisane::views::network {

namespace {

using R = NetworkMonitorSettings;

constexpr const char* kIntervalHelp =
    "How often the gateway checks every node of the tree (a ping, or a connection to a TCP port). Shorter is "
    "quicker to notice a failure, but a very short time keeps a big network busy.";
constexpr const char* kThresholdHelp =
    "A node is reported down only after this many checks in a row failed, so one lost ping does not raise an "
    "alarm. It is reported up again on the first check that works.";
constexpr const char* kInternetHelp =
    "The gateway pings these public addresses to tell whether the internet works. The internet counts as "
    "down only when every address fails, so one address being offline does not matter.";
constexpr const char* kTargetsHelp =
    "Public IP addresses to ping, separated by commas. 1.1.1.1 (Cloudflare) and 8.8.8.8 (Google) are the "
    "defaults. Use an address, not a name.";
constexpr const char* kTreeHelp =
    "The router, the switches, the access points and the devices plugged into them. A switch without an IP "
    "address is allowed: the gateway judges it by the devices behind it. Discover finds the devices for you.";
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The Network Monitor checks every node of your network tree "
    "from the gateway, tells which one is down and which ones are only unreachable because of it "
    "(everything behind a failed switch), checks the internet, and keeps a log of the failures. Deploy the "
    "project after any change.";
constexpr const char* kTargetsNote =
    "Only IPv4 addresses work here (like 1.1.1.1). Anything else is ignored, and the defaults are used if "
    "nothing valid is left.";

std::vector<forms::Option> intervalOptions() {
  std::vector<forms::Option> options;
  for (const auto& [seconds, shown] : kCheckIntervals) options.push_back({Json(seconds), shown});
  return options;
}

std::vector<forms::Option> thresholdOptions() {
  std::vector<forms::Option> options;
  for (const int count : kFailThresholds) options.push_back({Json(count), failedChecksText(count)});
  return options;
}

// A stored value outside the menu (from a hand-edited file) shows in the menu's own words.
std::string shownInterval(const Json& value) { return std::to_string(value.get<int>()) + " seconds"; }
std::string shownThreshold(const Json& value) { return failedChecksText(value.get<int>()); }

Json targetsOf(const QString& text) {
  Json targets = Json::array();
  for (const std::string& piece : splitInternetTargets(text.toStdString())) targets.push_back(piece);
  return targets;
}

QString joinedTargets(const Json& value) {
  QStringList texts;
  if (value.is_array()) {
    for (const Json& target : value) texts << QString::fromStdString(target.get<std::string>());
  }
  return texts.join(", ");
}

// The text field of the addresses: its text is made once from the stored targets and then kept as
// typed; every change stores the pieces between runs of commas and white space.
forms::Control targetsField() {
  return forms::customControl([](forms::FieldEditor& editor) -> QWidget* {
    auto* field = new QLineEdit(joinedTargets(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    field->setPlaceholderText(QString::fromStdString(editor.info().hint));
    styleFieldInput(field);
    QObject::connect(field, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.report(targetsOf(text)); });
    return field;
  });
}

bool internetOn(const R& settings) { return settings.internetEnabled(); }

bool showsTargetsNote(const R& settings) {
  const auto& targets = settings.internetTargets();
  return settings.internetEnabled() && std::any_of(targets.begin(), targets.end(), [](const std::string& t) {
           return !text::trim(t).empty() && !isIPv4Address(t);
         });
}

forms::Control targetsNote() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        auto* label = new QLabel(kTargetsNote, editor.host());
        label->setObjectName(editor.objectName());
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(kAmberText));
        return label;
      },
      {}, false);
}

// The gateway as edited in the gateway properties: its address and deploy token as typed there.
GatewayLink gatewayOf(const forms::FormContext& context) { return GatewayLink::of(context.gatewaySettings); }

QString treeButtonText(std::size_t count) {
  return "Network tree and devices (" + QString::number(count) + ")";
}

// The outlined button that opens the tree dialog; each node list the dialog hands back replaces the
// nodes of the settings (the form's base record, which is the settings as they were when the dialog
// opened plus the dialog's own earlier lists).
forms::Control treeButton(const forms::LiveFormContext& context, OpenNetworkTree openTree) {
  return forms::listEditorButton(
      context,
      [](const forms::FormContext& now) { return treeButtonText(now.engines.networkMonitor.nodes().size()); },
      [&context, openTree](QWidget* window, forms::FieldEditor& editor) {
        if (!openTree) return;
        openTree(
            context.current().engines.networkMonitor.nodes(), gatewayOf(context.current()),
            [report = editor.lastingReport()](const std::vector<NetworkNode>& nodes) {
              report(field_json::write(nodes));
            },
            window);
      },
      theme::icon("account_tree", QColor(0x30, 0x32, 0x3B), 18));
}

forms::FormTable<R> networkMonitorTable(const forms::LiveFormContext& context,
                                        const OpenNetworkTree& openTree) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      row(&R::intervalSec, "Check every", dropdown(intervalOptions(), shownInterval), kIntervalHelp),
      row(&R::failThreshold, "Down after", dropdown(thresholdOptions(), shownThreshold), kThresholdHelp),
      row(&R::internetEnabled, "Internet check", enabledDropdown(), kInternetHelp),
      row(&R::internetTargets, "Internet addresses", targetsField(), kTargetsHelp)
          .hint("1.1.1.1, 8.8.8.8")
          .shownWhen(internetOn),
      FormRow<R>(part("internetTargetsNote", "Internet addresses", targetsNote(), kTargetsHelp))
          .shownWhen(showsTargetsNote),
      row(&R::nodes, "Network tree", treeButton(context, openTree), kTreeHelp).named("tree"),
  };
}

}  // namespace

forms::PropertyFormFactory networkMonitorForm(OpenNetworkTree openTree) {
  return forms::engineFormWith<&EngineBlockHolders::networkMonitor>(
      {"network-monitor-properties", "Network Monitor", kGeneralHelp}, networkMonitorTable,
      std::move(openTree));
}

// The network monitor's form of the properties pane: its tree button opens the tree dialog.
namespace {

void openTreeDialog(const std::vector<NetworkNode>& nodes, const GatewayLink& gateway,
                    std::function<void(const std::vector<NetworkNode>&)> apply, QWidget* parent) {
  NetworkMonitorDialog dialog(nodes, gateway, std::move(apply), parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("NetworkMonitorPropertiesForm",
                                                    [] { return networkMonitorForm(openTreeDialog); });

}  // namespace

}  // namespace orbisane::views::network
