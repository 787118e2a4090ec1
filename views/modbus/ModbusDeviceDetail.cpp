/*
 * Shows one Modbus device for editing, with its own settings on top and a card for each datapoint
 * and command below. device_ holds the current record: an edit makes a changed copy, and apply()
 * stores it, brings the widgets into line and reports it through hooks_.changed. The card lists
 * run parallel to the device's item lists, so place i in one belongs to place i in the other, and
 * a removal must take out both. Cards start as empty frames of an estimated height;
 * buildShownCards() gives them their forms once they are near the visible part.
 */
#include "views/modbus/ModbusDeviceDetail.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/ModbusDeviceProfile.h"
#include "models/ModbusDeviceRules.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/modbus/ModbusCardForms.h"

namespace orbisane::views::modbus {

namespace {

const QColor kGrey(0x6B, 0x70, 0x80);
const QColor kRed(0xDC, 0x26, 0x26);
const QColor kGreen(0x16, 0xA3, 0x4A);
constexpr int kFormWidth = kModbusCardWidth + 2;
// The estimates need not be exact: a built card takes its real height, and buildShownCards() then
// looks again at which cards are in view.
constexpr int kDatapointCardHeight = 430;  // a card's place until it is built
constexpr int kCommandCardHeight = 190;
constexpr int kBuildMargin = 120;  // cards this close to the part in view are built too

QString qs(const std::string& text) { return QString::fromStdString(text); }

forms::FormLayout wrapping() {
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  return layout;
}

QToolButton* iconButton(const QString& glyph, const QString& tip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(theme::icon(glyph, kGrey, 20));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// A part of a card that the detail makes, named by the card's form.
forms::Control partControl(std::function<QWidget*(forms::FieldEditor&)> build) {
  return forms::customControl(std::move(build), {}, false);
}

// A null line empties the label; showTestReadLine() takes the empty text as the sign to hide the
// row.
void showLine(QLabel* label, const ModbusTestReadLine* line) {
  label->setText(line != nullptr ? qs(line->text) : QString());
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, line != nullptr && line->failed ? kRed : kGreen);
  label->setPalette(palette);
}

}  // namespace

ModbusDeviceDetail::ModbusDeviceDetail(const ModbusDevice& device, bool tcp, Hooks hooks, QWidget* parent)
    : QWidget(parent), device_(device), tcp_(tcp), hooks_(std::move(hooks)) {
  setObjectName(qs("modbus-device-form-" + device.id()));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 0, 16, 16);
  column->setSpacing(12);
  deviceForm_ = new forms::FormView(wrapping(), {}, this);
  deviceForm_->setFixedWidth(kFormWidth);
  showDeviceForm();
  column->addWidget(deviceForm_);
  buildSections(column);
  column->addStretch(1);
  // buildSections() has to come first, since it makes the columns and labels used here. The
  // constructor does not go through apply(), so hooks_.changed is not called for the device as it
  // was given. No card has a form yet; that waits until the widget is shown.
  placeCards();
  showCounts();
}

ModbusDeviceDetail::~ModbusDeviceDetail() = default;

void ModbusDeviceDetail::showDeviceForm() {
  const forms::Control profile = forms::customControl([this](forms::FieldEditor& editor) -> QWidget* {
    QWidget* box = buildProfileBox(editor.host(), editor.objectName());
    editor.watchTouches(box);
    return box;
  });
  // The form hands back a whole device with the edited field changed, datapoints and commands
  // included. It therefore has to be shown again after every edit made elsewhere, or the next
  // typed name would bring back the old lists.
  forms::showForm<ModbusDevice>(*deviceForm_, forms::FormKey{"modbus-device", device_.id(), {}},
                                modbusDeviceForm(tcp_, profile), device_,
                                [this](const ModbusDevice& next, SaveRule) { apply(next, false); });
}

QWidget* ModbusDeviceDetail::buildProfileBox(QWidget* host, const QString& objectName) {
  profile_ = new QComboBox(host);
  profile_->setObjectName(objectName);
  styleFieldInput(profile_);
  // Filled and set before the signals are connected. The first entry added to an empty combo box
  // becomes the current one, and with the handler in place that alone would load a profile over
  // the device's datapoints.
  for (const auto& [id, label] : modbusProfileOptions()) profile_->addItem(qs(label), qs(id));
  showProfile();
  // A pick of another entry sends currentIndexChanged and then activated; a pick of the entry
  // shown sends activated alone. Going from entry 0 to 2, the first handler notes 2 and loads it,
  // and the second finds 2 noted, resets it to -1 and stops, so the profile loads once. Picking 2
  // again finds -1 and loads it anew.
  connect(profile_, &QComboBox::currentIndexChanged, this, [this](int index) {
    profileReported_ = index;
    pickProfile(index);
  });
  // Choosing the entry shown loads that profile again.
  connect(profile_, &QComboBox::activated, this, [this](int index) {
    if (profileReported_ == index) {
      profileReported_ = -1;
      return;
    }
    pickProfile(index);
  });
  return profile_;
}

void ModbusDeviceDetail::showProfile() {
  if (profile_ == nullptr) return;
  // The index is set here to follow the device, not as a choice of the user. Unblocked, the change
  // would reach pickProfile() and replace the datapoints and commands.
  const QSignalBlocker quiet(profile_);
  profile_->setCurrentIndex(profile_->findData(qs(modbusProfileChoiceOf(device_))));
}

void ModbusDeviceDetail::pickProfile(int index) {
  // -1 means that no entry is current, and then nothing is loaded.
  if (index < 0) return;
  loadProfile(profile_->itemData(index).toString().toStdString());
}

void ModbusDeviceDetail::loadProfile(const std::string& profileId) {
  if (profileId == kCustomModbusDriverId) {
    showProfile();  // the device keeps its driver, and the drop-down shows it
    return;
  }
  // Every datapoint and command is made anew, and so is every card.
  for (const Card& card : datapointCards_) retireWidget(card.frame);
  for (const Card& card : commandCards_) retireWidget(card.frame);
  // placeCards() matches cards to items by number only. With five old and five new datapoints it
  // would keep all five old cards, forms included, so the lists are emptied before apply().
  datapointCards_.clear();
  commandCards_.clear();
  apply(loadModbusProfile(device_, profileId), true);
}

// The label goes back through count, a reference to the caller's member, and gets its text later
// in showCounts(). The row is made without a parent; adding it to the column puts it under this
// widget.
QWidget* ModbusDeviceDetail::sectionHeading(const QString& name, const QString& addName,
                                            const QString& addTip, std::function<void()> add,
                                            QLabel*& count) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 8, 0, 0);
  count = mutedLabel(QString(), 0.85);
  count->setObjectName(name);
  QFont font = count->font();
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  count->setFont(font);
  line->addWidget(count);
  QToolButton* button = iconButton("add", addTip, row);
  button->setObjectName(addName);
  connect(button, &QToolButton::clicked, this, std::move(add));
  line->addWidget(button);
  line->addStretch(1);
  return row;
}

void ModbusDeviceDetail::buildSections(QVBoxLayout* column) {
  column->addWidget(sectionHeading(
      "modbus-device-datapoints-heading", "modbus-device-add-datapoint", "Add Datapoint",
      [this] { addDatapoint(); }, datapointCount_));
  noDatapoints_ = mutedLabel("No datapoints yet.");
  noDatapoints_->setObjectName("modbus-device-no-datapoints");
  column->addWidget(noDatapoints_);
  // The datapoint cards have a layout of their own, so placeCards() can append to its end and
  // still stay above the command section.
  datapointColumn_ = new QVBoxLayout;
  datapointColumn_->setSpacing(10);
  column->addLayout(datapointColumn_);
  column->addWidget(sectionHeading(
      "modbus-device-commands-heading", "modbus-device-add-command", "Add Command", [this] { addCommand(); },
      commandCount_));
  noCommands_ = mutedLabel("No commands yet.");
  noCommands_->setObjectName("modbus-device-no-commands");
  column->addWidget(noCommands_);
  commandColumn_ = new QVBoxLayout;
  commandColumn_->setSpacing(10);
  column->addLayout(commandColumn_);
}

namespace {

// A card's rounded grey border, drawn by the card itself.
class CardFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  // The half pixel inset puts the centre of the one pixel line on pixel centres: a card 100 wide
  // is drawn from 0.5 to 99.5, inside its edges. QFrame's own painting is not called, so this
  // border is all that is drawn.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xD5, 0xD8, 0xE2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }
};

}  // namespace

// Makes only the frame. The form stays null, which is how buildShownCards() tells a card still to
// be built, and the minimum height holds its place in the scrolled column meanwhile.
ModbusDeviceDetail::Card ModbusDeviceDetail::cardFrameOf(const std::string& name, int estimatedHeight) {
  Card card;
  card.frame = new CardFrame;
  card.frame->setObjectName(QString::fromStdString(name));
  card.frame->setMinimumHeight(estimatedHeight);
  auto* column = new QVBoxLayout(card.frame);
  column->setContentsMargins(10, 8, 10, 10);
  return card;
}

void ModbusDeviceDetail::buildDatapointCard(Card& card, const ModbusDatapoint& point) {
  card.form = new forms::FormView(wrapping(), {}, card.frame);
  card.form->setFixedWidth(kFormWidth);
  fillDatapointCard(card, point);
  card.frame->layout()->addWidget(card.form);
  // The estimate is no longer needed, and would keep a card with few visible rows at 430.
  card.frame->setMinimumHeight(0);
}

// Puts the datapoint's form into the card, for the first build and again when the publish switch
// turns. The handlers keep the frame pointer and look up its place when they run. A place would go
// stale, since removing card 0 turns place 2 into 1, and so would a reference to the Card, since
// the vector can move its elements as it grows.
void ModbusDeviceDetail::fillDatapointCard(Card& card, const ModbusDatapoint& point) {
  const std::string id = point.id();
  const QFrame* frame = card.frame;
  ModbusDatapointCardParts parts;
  parts.remove = partControl([this, frame](forms::FieldEditor& editor) -> QWidget* {
    QToolButton* button = iconButton("delete", "Remove Datapoint", editor.host());
    button->setObjectName(editor.objectName());
    connect(button, &QToolButton::clicked, this, [this, frame] {
      if (const auto at = placeOf(datapointCards_, frame)) removeDatapointAt(*at);
    });
    return button;
  });
  parts.testRead = partControl([this, frame](forms::FieldEditor& editor) -> QWidget* {
    QPushButton* button = plainButton("Test Read");
    button->setParent(editor.host());
    button->setObjectName(editor.objectName());
    button->setIcon(theme::icon("bolt", kGrey, 18));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, frame] {
      // The datapoint is taken from device_ at the click, so the test read uses the edits made
      // since the card was built.
      const std::optional<std::size_t> at = placeOf(datapointCards_, frame);
      if (at && *at < device_.datapoints().size() && hooks_.testRead)
        hooks_.testRead(device_.datapoints()[*at]);
    });
    return button;
  });
  parts.status = partControl([this, id](forms::FieldEditor& editor) -> QWidget* {
    auto* label = new QLabel(editor.host());
    label->setObjectName(editor.objectName());
    label->setTextFormat(Qt::PlainText);  // texts of the gateway show as they are
    label->setWordWrap(true);
    label->setFont(theme::interfaceFont(11));
    // The line is asked for while the label is built, so a card that comes into view after its
    // test read still shows the result.
    showLine(label, hooks_.testReadLine ? hooks_.testReadLine(id) : nullptr);
    return label;
  });
  parts.statusShown = [this](const ModbusDatapoint& shown) {
    return hooks_.testReadLine && hooks_.testReadLine(shown.id()) != nullptr;
  };
  // The same key would keep the fields as they stand, so each fill counts up the second part, for
  // example from dp1#3 to dp1#4, and the fields are made anew from the point. The first part stays
  // the same because showTestReadLine() finds the result label by that prefix.
  forms::showForm<ModbusDatapoint>(
      *card.form, forms::FormKey{"modbus-datapoint-" + id, id + "#" + std::to_string(card.fills++), {}},
      modbusDatapointCardForm(std::move(parts)), point,
      [this, frame](const ModbusDatapoint& next, SaveRule) { updateDatapoint(frame, next); });
}

void ModbusDeviceDetail::buildCommandCard(Card& card, const ModbusCommand& command) {
  card.form = new forms::FormView(wrapping(), {}, card.frame);
  card.form->setFixedWidth(kFormWidth);
  const std::string id = command.id();
  const QFrame* frame = card.frame;
  const forms::Control remove = partControl([this, frame](forms::FieldEditor& editor) -> QWidget* {
    QToolButton* button = iconButton("delete", "Remove Command", editor.host());
    button->setObjectName(editor.objectName());
    connect(button, &QToolButton::clicked, this, [this, frame] {
      if (const auto at = placeOf(commandCards_, frame)) removeCommandAt(*at);
    });
    return button;
  });
  // No fill counter is needed in this key, as a command card gets its form once and is not filled
  // again.
  forms::showForm<ModbusCommand>(
      *card.form, forms::FormKey{"modbus-command-" + id, id, {}}, modbusCommandCardForm(remove), command,
      [this, frame](const ModbusCommand& next, SaveRule) { updateCommand(frame, next); });
  card.frame->layout()->addWidget(card.form);
  card.frame->setMinimumHeight(0);
}

// ---- Cards built as they come into view -----------------------------------------------------------

QScrollArea* ModbusDeviceDetail::enclosingScroll() {
  // Looked up on first need rather than in the constructor, because the widget may be put into its
  // scroll area later. The area found is kept, so its scroll bar is connected only once; while
  // there is none, each call searches again.
  if (scroll_ != nullptr) return scroll_;
  for (QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(above)) {
      scroll_ = area;
      connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildShownCards(); });
      break;
    }
  }
  return scroll_;
}

void ModbusDeviceDetail::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  buildShownCardsLater();
}

void ModbusDeviceDetail::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  buildShownCardsLater();
}

void ModbusDeviceDetail::buildShownCardsLater() {
  // Several show and resize events in a row lead to one build, run when control is back in the
  // event loop. The flag is cleared before the build so that buildShownCards() can ask for another
  // round.
  if (buildPending_) return;
  buildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    buildPending_ = false;
    buildShownCards();
  });
}

// Gives a form to each card that lies near the visible part and has none yet. Hidden widgets are
// left alone, since showEvent() asks for a build later. The steps are to lay out at full height,
// find the visible part in this widget's coordinates, and build the cards that meet it.
void ModbusDeviceDetail::buildShownCards() {
  if (!isVisible()) return;
  // Laid out at its full height, as the scrolled pane will hold it, so that each card is at its place.
  layout()->activate();
  if (height() < sizeHint().height()) {
    resize(width(), sizeHint().height());
    layout()->activate();
  }
  // Without a scroll area the whole widget counts as visible, and all cards are built.
  QRect shown = rect();
  if (QScrollArea* area = enclosingScroll()) {
    QWidget* view = area->viewport();
    shown = QRect(mapFrom(view, QPoint(0, 0)), view->size());
  }
  // With a viewport 600 high scrolled to 500, the part from 500 to 1100 grows to 380 to 1220, so a
  // card is usually ready before it scrolls in.
  shown.adjust(0, -kBuildMargin, 0, kBuildMargin);
  bool built = false;
  const auto buildNear = [&](std::vector<Card>& cards, const auto& items, auto build) {
    for (std::size_t i = 0; i < cards.size() && i < items.size(); ++i) {
      Card& card = cards[i];
      // The frames are direct children of this widget, as nested layouts add no widget between, so
      // their geometry is in the same coordinates as the visible part.
      if (card.form != nullptr || card.frame->isHidden() || !card.frame->geometry().intersects(shown))
        continue;
      build(card, items[i]);
      built = true;
    }
  };
  buildNear(datapointCards_, device_.datapoints(),
            [this](Card& card, const ModbusDatapoint& point) { buildDatapointCard(card, point); });
  buildNear(commandCards_, device_.commands(),
            [this](Card& card, const ModbusCommand& command) { buildCommandCard(card, command); });
  // The rounds come to an end, because another follows only when a card was built, and a card with
  // a form is passed over.
  if (built) buildShownCardsLater();  // the built cards took their own heights: more may be in view now
}

// Brings the result line of a datapoint up to date without an edit, so the row is shown or hidden
// here directly. Cards without a form are passed over, as they fetch the line when they are built.
// The loop does not stop at the first match, so datapoints that share an id all get the line.
void ModbusDeviceDetail::showTestReadLine(const std::string& pointId) {
  const std::vector<ModbusDatapoint>& points = device_.datapoints();
  for (std::size_t i = 0; i < datapointCards_.size() && i < points.size(); ++i) {
    forms::FormView* form = datapointCards_[i].form;
    if (points[i].id() != pointId || form == nullptr) continue;
    auto* label = form->findChild<QLabel*>(qs("modbus-datapoint-" + pointId + "-test-read-result"));
    if (label == nullptr) continue;
    showLine(label, hooks_.testReadLine ? hooks_.testReadLine(pointId) : nullptr);
    if (QWidget* row = form->rowWidget("test-read-result")) row->setVisible(!label->text().isEmpty());
  }
}

namespace {

// The card of the first item of the id; none without one.
template <class Card, class Item>
const Card* cardOfId(const std::vector<Card>& cards, const std::vector<Item>& items, const std::string& id) {
  for (std::size_t i = 0; i < cards.size() && i < items.size(); ++i)
    if (items[i].id() == id) return &cards[i];
  return nullptr;
}

}  // namespace

// The pointer is only compared, not followed, so a frame whose card has left the list simply gives
// no place, and the callers then do nothing.
std::optional<std::size_t> ModbusDeviceDetail::placeOf(const std::vector<Card>& cards, const QFrame* frame) {
  const auto found =
      std::find_if(cards.begin(), cards.end(), [frame](const Card& card) { return card.frame == frame; });
  if (found == cards.end()) return std::nullopt;
  return static_cast<std::size_t>(found - cards.begin());
}

QFrame* ModbusDeviceDetail::datapointCard(const std::string& id) const {
  const Card* card = cardOfId(datapointCards_, device_.datapoints(), id);
  return card == nullptr ? nullptr : card->frame;
}

QFrame* ModbusDeviceDetail::datapointCardAt(std::size_t place) const {
  return place < datapointCards_.size() ? datapointCards_[place].frame : nullptr;
}

QFrame* ModbusDeviceDetail::commandCard(const std::string& id) const {
  const Card* card = cardOfId(commandCards_, device_.commands(), id);
  return card == nullptr ? nullptr : card->frame;
}

// Datapoints are searched first, so an id used by both a datapoint and a command is answered for
// the datapoint. An unknown id gives false.
bool ModbusDeviceDetail::cardBuilt(const std::string& id) const {
  if (const Card* point = cardOfId(datapointCards_, device_.datapoints(), id)) return point->form != nullptr;
  const Card* command = cardOfId(commandCards_, device_.commands(), id);
  return command != nullptr && command->form != nullptr;
}

// ---- Edits ---------------------------------------------------------------------------------------

void ModbusDeviceDetail::addDatapoint() {
  std::vector<ModbusDatapoint> points = device_.datapoints();
  // The ids in use come from the hook, since this widget knows only its own device; without the
  // hook the set is empty.
  points.push_back(
      newModbusDatapoint(device_, hooks_.idsInUse ? hooks_.idsInUse() : std::set<std::string>{}));
  // A list with an added item no longer matches the loaded profile, so the driver becomes the
  // custom one and the drop-down follows in apply(). The new point is last, so placeCards() keeps
  // the present cards and makes one more.
  apply(device_.with(&ModbusDevice::datapoints, std::move(points))
            .with(&ModbusDevice::driverId, std::string(kCustomModbusDriverId)),
        true);
}

void ModbusDeviceDetail::addCommand() {
  std::vector<ModbusCommand> commands = device_.commands();
  commands.push_back(
      newModbusCommand(device_, hooks_.idsInUse ? hooks_.idsInUse() : std::set<std::string>{}));
  apply(device_.with(&ModbusDevice::commands, std::move(commands))
            .with(&ModbusDevice::driverId, std::string(kCustomModbusDriverId)),
        true);
}

void ModbusDeviceDetail::removeDatapointAt(std::size_t place) {
  std::vector<ModbusDatapoint> points = device_.datapoints();
  if (place >= points.size() || place >= datapointCards_.size()) return;
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(place));
  // The card has to go before apply(), at the same place as its datapoint. Otherwise placeCards()
  // would drop the last card instead: after removing the first of three points, the cards of
  // points 0 and 1 would stand for points 1 and 2.
  retireWidget(datapointCards_[place].frame);
  datapointCards_.erase(datapointCards_.begin() + static_cast<std::ptrdiff_t>(place));
  apply(device_.with(&ModbusDevice::datapoints, std::move(points))
            .with(&ModbusDevice::driverId, std::string(kCustomModbusDriverId)),
        true);
}

void ModbusDeviceDetail::removeCommandAt(std::size_t place) {
  std::vector<ModbusCommand> commands = device_.commands();
  if (place >= commands.size() || place >= commandCards_.size()) return;
  commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(place));
  // As with datapoints, the matching card leaves its list first, so the cards that remain still
  // line up with their commands.
  retireWidget(commandCards_[place].frame);
  commandCards_.erase(commandCards_.begin() + static_cast<std::ptrdiff_t>(place));
  apply(device_.with(&ModbusDevice::commands, std::move(commands))
            .with(&ModbusDevice::driverId, std::string(kCustomModbusDriverId)),
        true);
}

// Stores an edited datapoint at the place of its card, found by frame and not by id, so two points
// with the same id stay apart. The driver is left as it is, unlike when points are added or
// removed.
void ModbusDeviceDetail::updateDatapoint(const QFrame* card, const ModbusDatapoint& next) {
  std::vector<ModbusDatapoint> points = device_.datapoints();
  const std::optional<std::size_t> at = placeOf(datapointCards_, card);
  if (!at || *at >= points.size()) return;
  // Compared before the stored point is overwritten on the next line; afterwards the two would be
  // equal.
  const bool publishTurned = points[*at].publishToKnx() != next.publishToKnx();
  points[*at] = next;
  apply(device_.with(&ModbusDevice::datapoints, std::move(points)), false);
  // The type drop-down beside the address that shows now tells the one KNX type as it stands.
  if (publishTurned) {
    // apply() runs hooks_.changed, which is code from outside this class and may have changed the
    // cards, so the earlier place is not used again.
    const std::optional<std::size_t> still = placeOf(datapointCards_, card);
    if (still && datapointCards_[*still].form != nullptr) fillDatapointCard(datapointCards_[*still], next);
  }
}

// Works like updateDatapoint() but needs no refill, because no field of a command is edited by two
// rows.
void ModbusDeviceDetail::updateCommand(const QFrame* card, const ModbusCommand& next) {
  std::vector<ModbusCommand> commands = device_.commands();
  const std::optional<std::size_t> at = placeOf(commandCards_, card);
  if (!at || *at >= commands.size()) return;
  commands[*at] = next;
  apply(device_.with(&ModbusDevice::commands, std::move(commands)), false);
}

void ModbusDeviceDetail::apply(ModbusDevice next, bool itemsChanged) {
  // Taken before next is moved into device_, while both driver ids can still be read.
  const bool driverChanged = next.driverId() != device_.driverId();
  device_ = std::move(next);
  showDeviceForm();  // the same key: the fields stay as typed, the device is the base of the next edit
  // A caller that changes the number of items must pass true, or the card lists fall out of step
  // with the device. Field edits pass false, which leaves the cards and the text being typed
  // alone.
  if (itemsChanged) {
    placeCards();
    showCounts();
    buildShownCards();
  }
  if (driverChanged || itemsChanged) showProfile();
  // Reported last, so the receiver finds the record, the cards and the drop-down already in
  // agreement.
  if (hooks_.changed) hooks_.changed(device_);
}

// A card per item in the device's order: cards past the last item are dropped, items past the last card
// get theirs (removals and profile loads drop their cards first).
void ModbusDeviceDetail::placeCards() {
  const auto place = [this](std::vector<Card>& cards, const auto& items, QVBoxLayout* column,
                            const std::string& names, int height) {
    while (cards.size() > items.size()) {
      retireWidget(cards.back().frame);
      cards.pop_back();
    }
    // New places get a Card without a frame, and the null frame marks those to be filled by the
    // loop below. Existing cards keep their frames and forms.
    cards.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (cards[i].frame == nullptr) cards[i] = cardFrameOf(names + items[i].id(), height);
    // All frames are taken out and added again in item order, so the column matches the list
    // whatever was there before. A frame just made is not in the column yet, and removing it
    // changes nothing.
    for (const Card& card : cards) column->removeWidget(card.frame);
    for (const Card& card : cards) {
      column->addWidget(card.frame);
      card.frame->show();  // now, so that the layout places it at once
    }
  };
  place(datapointCards_, device_.datapoints(), datapointColumn_, "modbus-datapoint-", kDatapointCardHeight);
  place(commandCards_, device_.commands(), commandColumn_, "modbus-command-", kCommandCardHeight);
}

// Takes the numbers from device_, so it has to run after the new record is stored. The "none yet"
// lines show only while their list is empty.
void ModbusDeviceDetail::showCounts() {
  datapointCount_->setText("DATAPOINTS (" + QString::number(device_.datapoints().size()) + ")");
  commandCount_->setText("COMMANDS (" + QString::number(device_.commands().size()) + ")");
  noDatapoints_->setVisible(device_.datapoints().empty());
  noCommands_->setVisible(device_.commands().empty());
}

}  // namespace orbisane::views::modbus
