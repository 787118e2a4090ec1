/*
 * Builds the window for a Philips Hue bridge in three steps: choose its address, manage the
 * devices in the project, and tick new ones from what the bridge lists. User actions change
 * state_, the show methods rebuild rows from it, and handBack() follows a change to the settings.
 * Calls to the gateway go through runner_, whose busy flag and message showRunner() puts on
 * screen. The constructor builds the sections before its first show calls, because those use the
 * buttons and row layouts that the sections create.
 */
#include "views/hue/HueDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/HueClient.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/RowsTogether.h"

namespace orbisane::views::hue {

namespace {

constexpr const char* kRed = "#DC2626";
constexpr const char* kGreen = "#16A34A";
constexpr const char* kNoAddress = "Type the address of the bridge first, or find it.";
constexpr const char* kUnreachable =
    "Not reachable: the bridge lists this light but cannot reach it (an old entry, or the lamp is off). "
    "Delete it in the Hue app if it is not used.";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QLabel* iconLabel(const QString& name, const QColor& color) {
  auto* label = new QLabel;
  label->setPixmap(theme::iconPixmap(name, 20, color));
  return label;
}

QPushButton* iconButton(const QString& text, const QString& iconName, const char* objectName) {
  QPushButton* button = plainButton(text);
  button->setIcon(theme::icon(iconName, theme::accentColor()));
  button->setObjectName(objectName);
  return button;
}

QString kindIcon(const std::string& kind) {
  if (kind == "light") return "lightbulb";
  if (kind == "group") return "meeting_room";
  if (kind == "scene") return "palette";
  if (kind == "sensor") return "sensors";
  if (kind == "switch") return "toggle_on";
  return "devices";
}

// Takes the label from kHueKinds and falls back to the raw kind text, so a device of an unlisted
// kind still has something to show.
QString kindLabel(const std::string& kind) {
  for (const auto& [known, label] : kHueKinds) {
    if (known == kind) return qs(std::string(label));
  }
  return qs(kind);
}

// The last return takes every kind not tested above, so a new entry in kHueKinds needs its own
// branch here to get its own heading.
QString kindHeading(std::string_view kind) {
  if (kind == "light") return "Lights";
  if (kind == "group") return "Rooms and zones";
  if (kind == "scene") return "Scenes";
  if (kind == "sensor") return "Sensors";
  return "Switches and dimmers";
}

// The dot appears only between two parts: with a model and no id the result is the model alone.
// With neither it is empty, and foundRow() then leaves the line out.
QString foundSubtitle(const HueFoundBridge& bridge) {
  QStringList parts;
  if (!bridge.model.empty()) parts << qs(bridge.model);
  if (!bridge.bridgeId.empty()) parts << qs(bridge.bridgeId);
  return parts.join("  \u00B7  ");
}

}  // namespace

HueDialog::HueDialog(const HueDialogRequest& request, QWidget* parent)
    : GatewayServiceDialog(
          {"hue", "Philips Hue", "lightbulb", QSize(940, 700), true,
           "Connect the gateway to your Hue bridge, then choose the lights, rooms, scenes, sensors and "
           "switches to use. The pairing key stays on the gateway; it is not saved in the project."},
          request, parent) {
  auto* content = new QWidget;
  auto* sections = new QVBoxLayout(content);
  sections->addWidget(bridgeSection());
  sections->addWidget(devicesSection());
  sections->addWidget(offersSection());
  sections->addStretch(1);
  addScrolledBody(content);
  addFooter([this] { save(); });
  showDevices();
  showOffers();
  showRunner();
}

// ---- The sections -------------------------------------------------------------------------------

QWidget* HueDialog::bridgeSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(sectionHeading("1. The bridge"));
  host_ = new QLineEdit(qs(state_.settings().bridge().host()));
  host_->setObjectName("hue-host");
  host_->setPlaceholderText("192.168.1.50");
  styleFieldInput(host_);
  // textEdited fires when the user types but not on setText(), so code that fills the field has to
  // call typedHost() itself, as foundRow() does.
  connect(host_, &QLineEdit::textEdited, this, &HueDialog::typedHost);
  column->addWidget(captionedField("Bridge address", host_));
  auto* buttons = new QHBoxLayout;
  findButton_ = iconButton("Find bridges", "radar", "hue-find");
  pairButton_ = iconButton("Pair", "link", "hue-pair");
  connect(findButton_, &QPushButton::clicked, this, &HueDialog::find);
  connect(pairButton_, &QPushButton::clicked, this, &HueDialog::pair);
  buttons->addWidget(findButton_);
  buttons->addWidget(pairButton_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addWidget(mutedLabel(
      "To pair: press the round button on top of the bridge, then press Pair here within 30 seconds. Do this "
      "once."));
  // Stays empty until a search has answered; showFound() fills it.
  foundRows_ = new QVBoxLayout;
  column->addLayout(foundRows_);
  return section;
}

QWidget* HueDialog::devicesSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  addProjectDevices(column);
  return section;
}

QWidget* HueDialog::offersSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(sectionHeading("3. Add from the bridge"));
  auto* buttons = new QHBoxLayout;
  loadButton_ = iconButton("Read the bridge", "download", "hue-load");
  // Created without a caption because showOffers() sets the text, with the current number of
  // ticks, each time it runs.
  addTicked_ = accentButton(QString());
  addTicked_->setObjectName("hue-add-ticked");
  connect(loadButton_, &QPushButton::clicked, this, &HueDialog::load);
  connect(addTicked_, &QPushButton::clicked, this, &HueDialog::addTicked);
  buttons->addWidget(loadButton_);
  buttons->addWidget(addTicked_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  offerRows_ = new QVBoxLayout;
  column->addLayout(offerRows_);
  return section;
}

// ---- Showing the state --------------------------------------------------------------------------

void HueDialog::showRunner() {
  // The three buttons that start a gateway request are switched off together, so none of them can
  // start a second one while the first is running. The add button stays out of this, as it only
  // changes local state.
  const bool busy = runner_->busy();
  findButton_->setEnabled(!busy);
  pairButton_->setEnabled(!busy);
  loadButton_->setEnabled(!busy);
  showMessage(runner_->message(), runner_->messageIsError());
}

void HueDialog::showFound() {
  clearRows(foundRows_);
  std::vector<QWidget*> rows;
  for (const HueFoundBridge& bridge : state_.found()) rows.push_back(foundRow(bridge));
  addRowsTogether(foundRows_, rows);
}

QWidget* HueDialog::foundRow(const HueFoundBridge& bridge) {
  auto* row = new QPushButton;
  row->setObjectName(qs("hue-found-" + bridge.host));
  row->setCursor(Qt::PointingHandCursor);
  row->setStyleSheet(
      "QPushButton { text-align: left; background: white; border: 1px solid #E2E5EB; border-radius: 8px; }"
      "QPushButton:hover { background: #F4F5F8; }");
  auto* line = new QHBoxLayout(row);
  line->addWidget(iconLabel("router", theme::accentColor()));
  auto* texts = new QVBoxLayout;
  texts->addWidget(wrappedPlainText(qs(bridge.host + "   " + bridge.name)));
  const QString subtitle = foundSubtitle(bridge);
  if (!subtitle.isEmpty()) {
    QLabel* details = mutedLabel(subtitle);
    // The model and id come from the found bridge, so plain text keeps the label from reading them
    // as markup.
    details->setTextFormat(Qt::PlainText);
    texts->addWidget(details);
  }
  line->addLayout(texts, 1);
  if (bridge.paired) {
    QLabel* chip = wrappedPlainText("Paired");
    chip->setWordWrap(false);
    chip->setStyleSheet(
        QString("QLabel { color: %1; border: 1px solid %1; border-radius: 9px; padding: 1px 8px; }")
            .arg(kGreen));
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addWidget(chip, 0, Qt::AlignVCenter);
  }
  // Lets clicks on the icon, texts and chip fall through to the button that holds them. This must
  // come after the layouts are filled and joined, since findChildren() sees only widgets that
  // already belong to the row.
  for (QWidget* child : row->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A QPushButton computes its size hint from its own text and icon, not from a layout inside it,
  // so without this minimum the row could be too low for its lines.
  row->setMinimumHeight(row->layout()->sizeHint().height());
  // The handler keeps its own copy of the address, because the next search replaces the list that
  // the bridge reference points into.
  const QString host = qs(bridge.host);
  connect(row, &QPushButton::clicked, this, [this, host] {
    host_->setText(host);
    typedHost(host);
  });
  return row;
}

void HueDialog::showDevices() {
  const auto& devices = state_.settings().devices();
  // The leading 2 is the step number and the figure in brackets is the device count: with five
  // devices the heading reads "2. In the project (5)".
  showDeviceRows("2. In the project (" + QString::number(devices.size()) + ")",
                 "Nothing yet. Read the bridge below and add what you want to use.", devices.size(),
                 [&](std::size_t i) { return deviceRow(devices[i]); });
}

// The icon shows the kind by its shape and the enabled flag by its colour, grey when off, which is
// why switchDevice() has to redraw the rows.
QWidget* HueDialog::deviceRow(const HueDevice& device) {
  return projectDeviceRow(device,
                          {.lead = iconLabel(kindIcon(device.kind()),
                                             device.enabled() ? theme::accentColor() : QColor("#9CA3AF")),
                           .afterName = mutedLabel(kindLabel(device.kind()))});
}

void HueDialog::showOffers() {
  clearRows(offerRows_);
  const std::optional<HueCatalog>& catalog = state_.catalog();
  // Without a catalog there is nothing to tick, so the add button is hidden and the method stops
  // after clearing the old rows.
  addTicked_->setVisible(catalog.has_value());
  addTicked_->setText("Add ticked (" + QString::number(state_.ticked().size()) + ")");
  addTicked_->setEnabled(!state_.ticked().empty());
  if (!catalog) return;
  std::vector<QWidget*> rows;
  for (const auto& [kind, label] : kHueKinds) {
    std::vector<const HueOffer*> shown;
    // Two passes put reachable offers first and keep catalog order within each group. If A is
    // unreachable and B and C are reachable, the rows come out as B, C, A.
    for (const bool reachable : {true, false}) {
      for (const HueOffer& offer : catalog->offers) {
        if (offer.kind == kind && offer.reachable == reachable) shown.push_back(&offer);
      }
    }
    // A kind with no offers gets no heading either.
    if (shown.empty()) continue;
    rows.push_back(sectionHeading(kindHeading(kind).toUpper()));
    for (const HueOffer* offer : shown) rows.push_back(offerRow(*offer));
  }
  addRowsTogether(offerRows_, rows);
}

QWidget* HueDialog::offerRow(const HueOffer& offer) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* box = new QCheckBox(buttonTextAsIs(qs(offer.name)));
  box->setObjectName(qs("hue-offer-" + offer.resourceId));
  // Set before the signal is connected. Otherwise checking the box here would call showOffers(),
  // which builds this row again and would repeat without end.
  box->setChecked(state_.shownTicked(offer.resourceId));
  // A resource already in the project shows as ticked but locked; it leaves the project through
  // removeDevice(), not by unticking. Reachability plays no part, so an unreachable light can
  // still be ticked.
  box->setEnabled(!state_.settings().hasResource(offer.resourceId));
  const std::string resourceId = offer.resourceId;
  connect(box, &QCheckBox::toggled, this, [this, resourceId](bool on) {
    state_.tick(resourceId, on);
    // Rebuilding the rows updates the count on the add button and any other offer that shares this
    // resource id.
    showOffers();
  });
  column->addWidget(box);
  if (!offer.reachable) {
    QString text = kUnreachable;
    if (!offer.detail.empty()) text += " (" + qs(offer.detail) + ")";
    QLabel* warning = wrappedPlainText(text);
    warning->setObjectName(qs("hue-offer-unreachable-" + offer.resourceId));
    warning->setStyleSheet(QString("QLabel { color: %1; }").arg(kRed));
    column->addWidget(warning);
  } else if (!offer.detail.empty()) {
    QLabel* detail = mutedLabel(qs(offer.detail));
    detail->setTextFormat(Qt::PlainText);
    column->addWidget(detail);
  }
  return row;
}

// ---- What the user does -------------------------------------------------------------------------

void HueDialog::typedHost(const QString& text) {
  state_.setHost(text.toStdString());
  handBack();
}

void HueDialog::find() {
  // A search needs no address, so it does not go through beginAtHost() as pairing and reading do.
  runner_->search(
      HueClient::discover(gateway_, runner_->requestScope()), "Looking for Hue bridges on the network...",
      "No Hue bridge answered. Type its address, or check that it is on the same network as the gateway.",
      [this](std::vector<HueFoundBridge> found) {
        state_.setFound(std::move(found));
        showFound();
      },
      " Tap one to use it.");
}

// Begins a call to the bridge at the typed address; none, with the message that asks for one, when
// no address is typed.
std::optional<QString> HueDialog::beginAtHost() {
  // Begun before the address is checked, so the empty case must call finish() itself. When an
  // address is returned, the reply handler of the caller does that.
  runner_->begin();
  const QString host = host_->text().trimmed();
  if (host.isEmpty()) {
    runner_->setMessage(kNoAddress, true);
    runner_->finish();
    return std::nullopt;
  }
  return host;
}

void HueDialog::pair() {
  const std::optional<QString> host = beginAtHost();
  if (!host) return;
  runner_->setMessage("Pairing...");
  // The content of the reply is not used; its arrival is what counts as paired.
  runner_->await(HueClient::pair(gateway_, *host, runner_->requestScope()), [this](const Json&) {
    runner_->setMessage("Paired. Read the bridge to choose what to use.");
    runner_->finish();
  });
}

void HueDialog::load() {
  const std::optional<QString> host = beginAtHost();
  if (!host) return;
  runner_->setMessage("Reading the bridge...");
  runner_->await(HueClient::resources(gateway_, *host, runner_->requestScope()), [this](HueCatalog catalog) {
    // Counted before the catalog is moved into the state, after which the local one can no longer
    // be relied on.
    const std::size_t count = catalog.offers.size();
    state_.setCatalog(std::move(catalog));
    // Storing a catalog has emptied the ticks, so this redraw also brings the button back to "Add
    // ticked (0)".
    showOffers();
    if (count == 0)
      runner_->setMessage("The bridge has nothing to list.", true);
    else
      runner_->setMessage(QString::number(count) + " found on the bridge.");
    runner_->finish();
  });
}

void HueDialog::addTicked() {
  // False means no catalog has been read, so nothing changed and there is nothing to redraw.
  // Otherwise both lists change: the devices grow, and the added offers become locked.
  if (!state_.addTicked(host_->text().toStdString())) return;
  showDevices();
  showOffers();
  handBack();
}

void HueDialog::save() {
  // Ticks that were not yet added are added now, so saving does not lose them. This comes before
  // accept() so that the new devices are handed back before the window closes.
  if (!state_.ticked().empty()) addTicked();
  accept();
}

// Does not rebuild the device rows, unlike switching or removing a device.
void HueDialog::renameDevice(const std::string& id, const std::string& name) {
  state_.renameDevice(id, name);
  handBack();
}

void HueDialog::switchDevice(const std::string& id, bool on) {
  state_.setDeviceEnabled(id, on);
  handBack();
  showDevices();
}

void HueDialog::removeDevice(const std::string& id) {
  state_.removeDevice(id);
  showDevices();
  // The offers are redrawn too, because a removed resource can be ticked again.
  showOffers();
  handBack();
}

}  // namespace orbisane::views::hue
