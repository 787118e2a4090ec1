#include "views/hue/HueDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "services/HueClient.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"
#include "views/controls/ToggleSwitch.h"
#include "views/gateway/GatewayCallRunner.h"

namespace orbisane::views::hue {

namespace {

constexpr const char* kRed = "#DC2626";
constexpr const char* kGreen = "#16A34A";
constexpr const char* kNoAddress = "Type the address of the bridge first, or find it.";
constexpr const char* kUnreachable =
    "Not reachable: the bridge lists this light but cannot reach it (an old entry, or the lamp is off). "
    "Delete it in the Hue app if it is not used.";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QLabel* plainText(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);  // names and texts of the gateway show as they are
  label->setWordWrap(true);
  return label;
}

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

// Takes a widget out of the dialog at once and deletes it once the event that may come from it is over.
void retire(QWidget* widget) {
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

void clear(QBoxLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) retire(widget);
    delete item;
  }
}

QString kindIcon(const std::string& kind) {
  if (kind == "light") return "lightbulb";
  if (kind == "group") return "meeting_room";
  if (kind == "scene") return "palette";
  if (kind == "sensor") return "sensors";
  if (kind == "switch") return "toggle_on";
  return "devices";
}

QString kindLabel(const std::string& kind) {
  for (const auto& [known, label] : kHueKinds) {
    if (known == kind) return qs(std::string(label));
  }
  return qs(kind);
}

QString kindHeading(std::string_view kind) {
  if (kind == "light") return "Lights";
  if (kind == "group") return "Rooms and zones";
  if (kind == "scene") return "Scenes";
  if (kind == "sensor") return "Sensors";
  return "Switches and dimmers";
}

QString foundSubtitle(const HueFoundBridge& bridge) {
  QStringList parts;
  if (!bridge.model.empty()) parts << qs(bridge.model);
  if (!bridge.bridgeId.empty()) parts << qs(bridge.bridgeId);
  return parts.join("  \u00B7  ");
}

QWidget* scrolled(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName("hue-scroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace

HueDialog::HueDialog(const HueDialogRequest& request, QWidget* parent)
    : QDialog(parent ? parent : request.parent),
      state_(request.settings),
      gateway_(request.gateway),
      onChanged_(request.onChanged) {
  setObjectName("hue-dialog");
  setWindowTitle("Philips Hue");
  setFixedSize(940, 700);
  styleAsWhiteDialog(this);
  runner_ = new GatewayCallRunner(this, [this] { showRunner(); });
  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(dialogTitleRow("Philips Hue", theme::icon("lightbulb", theme::accentColor()), "Close",
                                   [this] { reject(); }));
  if (auto* close = findChild<QToolButton*>()) close->setObjectName("hue-close");
  column->addWidget(
      plainText("Connect the gateway to your Hue bridge, then choose the lights, rooms, scenes, sensors and "
                "switches to "
                "use. The pairing key stays on the gateway; it is not saved in the project."));
  auto* content = new QWidget;
  auto* sections = new QVBoxLayout(content);
  sections->addWidget(bridgeSection());
  sections->addWidget(devicesSection());
  sections->addWidget(offersSection());
  sections->addStretch(1);
  column->addWidget(scrolled(content), 1);
  message_ = plainText(QString());
  message_->setObjectName("hue-message");
  message_->hide();
  column->addWidget(message_);
  column->addWidget(footer());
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
  foundRows_ = new QVBoxLayout;
  column->addLayout(foundRows_);
  return section;
}

QWidget* HueDialog::devicesSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  devicesHeading_ = sectionHeading(QString());
  column->addWidget(devicesHeading_);
  deviceRows_ = new QVBoxLayout;
  column->addLayout(deviceRows_);
  return section;
}

QWidget* HueDialog::offersSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(sectionHeading("3. Add from the bridge"));
  auto* buttons = new QHBoxLayout;
  loadButton_ = iconButton("Read the bridge", "download", "hue-load");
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

QWidget* HueDialog::footer() {
  auto* bar = new QWidget;
  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("hue-cancel");
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("hue-save");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, &HueDialog::save);
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  return bar;
}

// ---- Showing the state --------------------------------------------------------------------------

void HueDialog::showRunner() {
  const bool busy = runner_->busy();
  findButton_->setEnabled(!busy);
  pairButton_->setEnabled(!busy);
  loadButton_->setEnabled(!busy);
  message_->setText(runner_->message());
  message_->setStyleSheet(QString("QLabel { color: %1; }").arg(runner_->messageIsError() ? kRed : kGreen));
  message_->setVisible(!runner_->message().isEmpty());
}

void HueDialog::showFound() {
  clear(foundRows_);
  for (const HueFoundBridge& bridge : state_.found()) foundRows_->addWidget(foundRow(bridge));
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
  texts->addWidget(plainText(qs(bridge.host + "   " + bridge.name)));
  const QString subtitle = foundSubtitle(bridge);
  if (!subtitle.isEmpty()) {
    QLabel* details = mutedLabel(subtitle);
    details->setTextFormat(Qt::PlainText);
    texts->addWidget(details);
  }
  line->addLayout(texts, 1);
  if (bridge.paired) {
    QLabel* chip = plainText("Paired");
    chip->setWordWrap(false);
    chip->setStyleSheet(
        QString("QLabel { color: %1; border: 1px solid %1; border-radius: 9px; padding: 1px 8px; }")
            .arg(kGreen));
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addWidget(chip, 0, Qt::AlignVCenter);
  }
  for (QWidget* child : row->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->setMinimumHeight(row->layout()->sizeHint().height());
  const QString host = qs(bridge.host);
  connect(row, &QPushButton::clicked, this, [this, host] {
    host_->setText(host);
    typedHost(host);
  });
  return row;
}

void HueDialog::showDevices() {
  nameFields_.detachAll();
  clear(deviceRows_);
  const auto& devices = state_.settings().devices();
  devicesHeading_->setText("2. In the project (" + QString::number(devices.size()) + ")");
  if (devices.empty()) {
    QLabel* empty = mutedLabel("Nothing yet. Read the bridge below and add what you want to use.");
    empty->setObjectName("hue-empty");
    deviceRows_->addWidget(empty);
  }
  for (const HueDevice& device : devices) deviceRows_->addWidget(deviceRow(device));
}

QLineEdit* HueDialog::nameField(const HueDevice& device) {
  const std::string id = device.id();
  return nameFields_.field(id, qs(device.name()), qs("hue-device-name-" + id),
                           [this, id](const QString& text) {
                             state_.renameDevice(id, text.toStdString());
                             emitSettings();
                           });
}

QWidget* HueDialog::deviceRow(const HueDevice& device) {
  auto* row = new QWidget;
  row->setObjectName(qs("hue-device-" + device.id()));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(
      iconLabel(kindIcon(device.kind()), device.enabled() ? theme::accentColor() : QColor("#9CA3AF")));
  QLineEdit* name = nameField(device);
  line->addWidget(name, 1);
  name->show();
  line->addWidget(mutedLabel(kindLabel(device.kind())));
  QLabel* prefix = mutedLabel(qs("hue:" + device.key() + ".\u2026"));
  prefix->setTextFormat(Qt::PlainText);
  line->addWidget(prefix);
  auto* enabled = new ToggleSwitch;
  enabled->setObjectName(qs("hue-device-enabled-" + device.id()));
  enabled->setChecked(device.enabled());
  const std::string id = device.id();
  connect(enabled, &ToggleSwitch::toggled, this, [this, id](bool on) {
    state_.setDeviceEnabled(id, on);
    emitSettings();
    showDevices();
  });
  line->addWidget(enabled);
  auto* remove = new QToolButton;
  remove->setObjectName(qs("hue-device-remove-" + device.id()));
  remove->setIcon(theme::icon("delete", QColor("#6B7280")));
  remove->setToolTip("Remove");
  remove->setAutoRaise(true);
  connect(remove, &QToolButton::clicked, this, [this, id] { removeDevice(id); });
  line->addWidget(remove);
  return row;
}

void HueDialog::showOffers() {
  clear(offerRows_);
  const std::optional<HueCatalog>& catalog = state_.catalog();
  addTicked_->setVisible(catalog.has_value());
  addTicked_->setText("Add ticked (" + QString::number(state_.ticked().size()) + ")");
  addTicked_->setEnabled(!state_.ticked().empty());
  if (!catalog) return;
  for (const auto& [kind, label] : kHueKinds) {
    std::vector<const HueOffer*> shown;
    for (const bool reachable : {true, false}) {
      for (const HueOffer& offer : catalog->offers) {
        if (offer.kind == kind && offer.reachable == reachable) shown.push_back(&offer);
      }
    }
    if (shown.empty()) continue;
    offerRows_->addWidget(sectionHeading(kindHeading(kind).toUpper()));
    for (const HueOffer* offer : shown) offerRows_->addWidget(offerRow(*offer));
  }
}

QWidget* HueDialog::offerRow(const HueOffer& offer) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* box = new QCheckBox(qs(offer.name));
  box->setObjectName(qs("hue-offer-" + offer.resourceId));
  box->setChecked(state_.shownTicked(offer.resourceId));
  box->setEnabled(!state_.settings().hasResource(offer.resourceId));
  const std::string resourceId = offer.resourceId;
  connect(box, &QCheckBox::toggled, this, [this, resourceId](bool on) {
    state_.tick(resourceId, on);
    showOffers();
  });
  column->addWidget(box);
  if (!offer.reachable) {
    QString text = kUnreachable;
    if (!offer.detail.empty()) text += " (" + qs(offer.detail) + ")";
    QLabel* warning = plainText(text);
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

void HueDialog::emitSettings() {
  if (onChanged_) onChanged_(state_.settings());
}

void HueDialog::typedHost(const QString& text) {
  state_.setHost(text.toStdString());
  emitSettings();
}

void HueDialog::find() {
  runner_->begin();
  runner_->setMessage("Looking for Hue bridges on the network...");
  runner_->await(HueClient::discover(gateway_, runner_->requestScope()), [this](std::vector<HueFoundBridge>
                                                                                    found) {
    const std::size_t count = found.size();
    state_.setFound(std::move(found));
    showFound();
    if (count == 0)
      runner_->setMessage(
          "No Hue bridge answered. Type its address, or check that it is on the same network as the gateway.",
          true);
    else
      runner_->setMessage(QString::number(count) + " found. Tap one to use it.");
    runner_->finish();
  });
}

void HueDialog::pair() {
  runner_->begin();
  const QString host = host_->text().trimmed();
  if (host.isEmpty()) {
    runner_->setMessage(kNoAddress, true);
    runner_->finish();
    return;
  }
  runner_->setMessage("Pairing...");
  runner_->await(HueClient::pair(gateway_, host, runner_->requestScope()), [this](const Json&) {
    runner_->setMessage("Paired. Read the bridge to choose what to use.");
    runner_->finish();
  });
}

void HueDialog::load() {
  runner_->begin();
  const QString host = host_->text().trimmed();
  if (host.isEmpty()) {
    runner_->setMessage(kNoAddress, true);
    runner_->finish();
    return;
  }
  runner_->setMessage("Reading the bridge...");
  runner_->await(HueClient::resources(gateway_, host, runner_->requestScope()), [this](HueCatalog catalog) {
    const std::size_t count = catalog.offers.size();
    state_.setCatalog(std::move(catalog));
    showOffers();
    if (count == 0)
      runner_->setMessage("The bridge has nothing to list.", true);
    else
      runner_->setMessage(QString::number(count) + " found on the bridge.");
    runner_->finish();
  });
}

void HueDialog::addTicked() {
  if (!state_.addTicked(host_->text().toStdString())) return;
  showDevices();
  showOffers();
  emitSettings();
}

void HueDialog::save() {
  if (!state_.ticked().empty()) addTicked();
  accept();
}

void HueDialog::removeDevice(const std::string& id) {
  state_.removeDevice(id);
  // A later device given the freed id starts from its own name.
  nameFields_.drop(id);
  showDevices();
  showOffers();
  emitSettings();
}

}  // namespace orbisane::views::hue
