/*
 * Shows the monitored network as a tree with an editor beside it, plus a tab that adds discovered
 * devices. nodes_ and the index selected_ are the state that the list, the editor and the Discover
 * tab are all refreshed from. An edit copies nodes_, changes the copy, stores it, reports it
 * through onChange_ and then updates the widgets. Edits and moves go through changeNodes, which
 * keeps the editor's widgets, while adding, removing and selecting end in selectAt, which builds a
 * new editor. Typed texts are kept apart in buffers_, so what the user typed outlives both a
 * rebuild and input that the node itself does not take.
 */
#include "views/network/NetworkMonitorDialog.h"

#include <algorithm>
#include <iterator>

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/NetworkMonitorTexts.h"
#include "models/NetworkTreeEdits.h"
#include "services/GatewayLink.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/PlainTextToolTip.h"
#include "views/controls/ToggleSwitch.h"
#include "views/network/NetworkDiscoverTab.h"
#include "views/network/NetworkTreeList.h"
#include "views/previews/NetworkDiagramPreview.h"

namespace orbisane::views::network {

namespace {

constexpr int kWidth = 980;
constexpr int kHeight = 680;
constexpr int kListWidth = 400;
// The port a node gets when its check is switched from ping to TCP and it has no port yet.
constexpr int kTcpDefaultPort = 80;
// No parent id is made of this one control character: the choices are filled on the first refresh.
const std::optional<std::string> kNoChoicesYet = std::string("\x1f");

constexpr const char* kIntro =
    "Draw the network the gateway watches: the router, the switches and access points, and what is plugged "
    "into them. Use Discover to find the devices on the network instead of typing them.";
constexpr const char* kNoAddressText =
    "A node without an address cannot be pinged. The gateway judges it by the devices behind it: it is up "
    "while one of them answers, and down when two or more of them are all down.";

// The add menu: entry key, text, type of the new node.
struct AddEntry {
  const char* key;
  const char* text;
  const char* type;
};
// The key tells entries apart, not the type: "switch" and "switch-no-ip" both make a node of type
// "switch", and addNode treats them differently only in the name it gives.
constexpr AddEntry kAddEntries[] = {
    {"router", "Router / Internet gateway", "router"},
    {"switch", "Switch (has an IP address)", "switch"},
    {"switch-no-ip", "Switch (no IP address)", "switch"},
    {"access-point", "Wi-Fi access point", "access-point"},
    {"other", "Other device", "other"},
};

QString name(const std::string& prefix) { return QString::fromStdString("network-monitor-dialog-" + prefix); }
QString qtext(const std::string& text) { return QString::fromStdString(text); }

// Notes may hold node names, which may come from the host names of discovered devices: plain text.
QLabel* note(const QString& objectName, const QString& text, const char* colour) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // A null colour leaves the label's own colour, so a caller can still style the label afterwards,
  // for instance with muteLabel.
  if (colour) label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour));
  return label;
}

QComboBox* dropDown(const QString& objectName) {
  auto* box = new QComboBox;
  box->setObjectName(objectName);
  styleFieldInput(box);
  return box;
}

// A type that is not in the table gets the short label of the table's last entry, so any text
// stored as a type can be shown.
std::string shortTypeLabel(const std::string& type) {
  const NetworkNodeType* known = networkNodeType(type);
  return std::string((known ? *known : kNetworkNodeTypes.back()).shortLabel());
}

// The node's name for the tooltip, the hint and the "Plugged into" choices.
std::string shownName(const NetworkNode& node) { return node.displayName(); }

// Sets no text: the constructor gives the Discover button its text, and refreshList gives the tree
// button one with the node count.
QPushButton* segment(const QString& objectName, const QString& icon) {
  auto* button = new QPushButton;
  button->setObjectName(objectName);
  button->setCheckable(true);
  button->setIcon(theme::icon(icon, QColor(0x30, 0x32, 0x3B), 18));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      "QPushButton { border: 1px solid #D5D8E0; border-radius: 6px; padding: 6px 14px; background: white; }"
      "QPushButton:checked { background: #EEEBFE; border-color: #5A3FF0; color: #5A3FF0; }");
  return button;
}

}  // namespace

// Builds both tabs first and fills them last, because refreshList writes to widgets of the tree
// tab and of the Discover tab, and buildEditor puts its widget into the column that buildTreeTab
// makes.
NetworkMonitorDialog::NetworkMonitorDialog(std::vector<NetworkNode> nodes, const GatewayLink& gateway,
                                           NodesChanged onChange, QWidget* parent)
    : QDialog(parent), nodes_(std::move(nodes)), onChange_(std::move(onChange)) {
  setObjectName("network-monitor-dialog");
  setWindowTitle("Network tree and devices");
  setModal(true);
  resize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  // An empty list leaves selected_ without a value; otherwise the dialog opens with the first node
  // in the editor.
  if (!nodes_.empty()) selected_ = 0;

  QVBoxLayout* column = dialogColumn(this, 12);
  column->addWidget(dialogTitleRow("Network tree and devices", QIcon(), "Close", [this] { reject(); }));
  column->addWidget(note(name("intro"), kIntro, nullptr));

  auto* segments = new QHBoxLayout;
  treeSegment_ = segment(name("tab-tree"), "account_tree");
  discoverSegment_ = segment(name("tab-discover"), "radar");
  discoverSegment_->setText("Discover");
  auto* group = new QButtonGroup(this);
  // The button ids 0 and 1 must match the order in which the pages are added to tabs_, since
  // showTab uses the same number as the page index.
  group->addButton(treeSegment_, 0);
  group->addButton(discoverSegment_, 1);
  // idClicked comes only from the user's clicks, so the setChecked calls in showTab do not lead
  // back here.
  connect(group, &QButtonGroup::idClicked, this, [this](int tab) { showTab(tab); });
  segments->addWidget(treeSegment_);
  segments->addWidget(discoverSegment_);
  segments->addStretch(1);
  column->addLayout(segments);

  tabs_ = new QStackedWidget;
  auto* treePage = new QWidget;
  buildTreeTab(treePage);
  tabs_->addWidget(treePage);
  auto* discoverPage = new QWidget;
  discoverPage->setObjectName(name("discover-page"));
  auto* discoverColumn = new QVBoxLayout(discoverPage);
  discoverColumn->setContentsMargins(0, 0, 0, 0);
  // The first callback hands out a reference to nodes_, so the tab reads the list as it is at each
  // call. The spelled-out return type matters: without it the lambda would return a copy.
  discover_ = new NetworkDiscoverTab(
      gateway, [this]() -> const std::vector<NetworkNode>& { return nodes_; },
      [this](std::vector<NetworkNode> made) { addDiscovered(std::move(made)); });
  discoverColumn->addWidget(discover_);
  // Closing stops the poll; a reply that comes later changes nothing.
  connect(this, &QDialog::finished, discover_, &NetworkDiscoverTab::dialogClosed);
  tabs_->addWidget(discoverPage);
  column->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName(name("cancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName(name("save"));
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  column->addLayout(buttons);

  showTab(0);
  refreshList();
  // Runs even when nothing is selected, because it then shows the "Pick a node" text.
  buildEditor();
}

// Lays out the list on the left and an empty host on the right. The captions stay blank here, as
// refreshList writes them, and buildEditor fills the host.
void NetworkMonitorDialog::buildTreeTab(QWidget* page) {
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  auto* left = new QWidget;
  left->setFixedWidth(kListWidth);
  auto* leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  auto* header = new QHBoxLayout;
  countCaption_ = fieldCaption({});
  countCaption_->setObjectName(name("count"));
  addButton_ = new QToolButton;
  addButton_->setObjectName(name("add"));
  addButton_->setText("Add a node");
  addButton_->setIcon(theme::icon("add", QColor(0x30, 0x32, 0x3B), 18));
  addButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // InstantPopup opens the menu on a plain click; the button has no action of its own.
  addButton_->setPopupMode(QToolButton::InstantPopup);
  showToolTipAsPlainText(addButton_);  // it names the selected node
  auto* menu = new QMenu(addButton_);
  menu->setObjectName(name("add-menu"));
  for (const AddEntry& entry : kAddEntries) {
    QAction* action = menu->addAction(entry.text);
    action->setObjectName(name(std::string("add-") + entry.key));
    connect(action, &QAction::triggered, this, [this, key = std::string(entry.key)] { addNode(key); });
  }
  addButton_->setMenu(menu);
  header->addWidget(countCaption_);
  header->addStretch(1);
  header->addWidget(addButton_);
  leftColumn->addLayout(header);
  addHint_ = note(name("add-hint"), {}, nullptr);
  muteLabel(addHint_);
  leftColumn->addWidget(addHint_);

  // Page 0 is the text for an empty tree and page 1 the list. refreshList picks between them by
  // these numbers, so the order of the two addWidget calls counts.
  listArea_ = new QStackedWidget;
  auto* empty = new QWidget;
  auto* emptyColumn = new QVBoxLayout(empty);
  emptyColumn->addStretch(1);
  QLabel* emptyText = note(name("empty"), "The tree is empty.", nullptr);
  emptyText->setAlignment(Qt::AlignCenter);
  emptyColumn->addWidget(emptyText);
  QPushButton* discover = plainButton("Discover the network");
  discover->setObjectName(name("discover-network"));
  connect(discover, &QPushButton::clicked, this, [this] { showTab(1); });
  emptyColumn->addWidget(discover, 0, Qt::AlignHCenter);
  emptyColumn->addStretch(1);
  listArea_->addWidget(empty);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  list_ = new NetworkTreeList;
  scroll->setWidget(list_);
  listArea_->addWidget(scroll);
  // The list reports places rather than ids, so each of two nodes that share an id can be selected
  // or dragged by itself.
  connect(list_, &NetworkTreeList::selectedNode, this,
          [this](std::optional<std::size_t> index) { selectAt(index); });
  connect(list_, &NetworkTreeList::droppedNode, this,
          [this](std::size_t index, const std::optional<std::string>& parentId) { move(index, parentId); });
  leftColumn->addWidget(listArea_, 1);
  row->addWidget(left);

  editorHost_ = new QWidget;
  editorColumn_ = new QVBoxLayout(editorHost_);
  editorColumn_->setContentsMargins(0, 0, 0, 0);
  row->addWidget(editorHost_, 1);
}

// The buttons are set here as well as by clicks, because addNode, addDiscovered and the empty
// tree's button also change the tab.
void NetworkMonitorDialog::showTab(int tab) {
  tabs_->setCurrentIndex(tab);
  treeSegment_->setChecked(tab == 0);
  discoverSegment_->setChecked(tab == 1);
}

// The bounds check turns an index past the end of nodes_ into "no selection". The pointer leads
// into nodes_ and must not be used after nodes_ is replaced.
const NetworkNode* NetworkMonitorDialog::selectedNode() const {
  return selected_ && *selected_ < nodes_.size() ? &nodes_[*selected_] : nullptr;
}

std::optional<std::string> NetworkMonitorDialog::selectedId() const {
  const NetworkNode* node = selectedNode();
  return node != nullptr ? std::optional(node->id()) : std::nullopt;
}

// Brings everything outside the editor in line with nodes_ and selected_. It must run after each
// change of either, since the count, the hint for new nodes and the list's highlight depend on
// them.
void NetworkMonitorDialog::refreshList() {
  const QString count = QString::number(nodes_.size());
  treeSegment_->setText("Network tree (" + count + ")");
  countCaption_->setText("Nodes (" + count + ")");
  const NetworkNode* node = selectedNode();
  addButton_->setToolTip(node ? "Add a node under " + qtext(shownName(*node))
                              : "Add a node at the top level");
  addHint_->setText(node ? "New nodes go under " + qtext(shownName(*node)) + "."
                         : "New nodes go at the top level.");
  listArea_->setCurrentIndex(nodes_.empty() ? 0 : 1);
  list_->setNodes(nodes_, node ? selected_ : std::nullopt);
  discover_->refresh();  // which devices are in the tree may have changed
}

// Without an id the search matches nothing, so it ends in selectAt with no place and clears the
// selection.
void NetworkMonitorDialog::select(std::optional<std::string> id) {
  const auto found = std::find_if(nodes_.begin(), nodes_.end(),
                                  [&id](const NetworkNode& node) { return id && node.id() == *id; });
  selectAt(found == nodes_.end() ? std::nullopt
                                 : std::optional(static_cast<std::size_t>(found - nodes_.begin())));
}

// Always builds a new editor, also when the place is the same as before: after a removal or an
// insertion the same index may stand for another node.
void NetworkMonitorDialog::selectAt(std::optional<std::size_t> place) {
  selected_ = place;
  refreshList();
  buildEditor();
}

// For changes that leave the selected node at its index, because selected_ is not touched. It
// calls refreshEditor instead of buildEditor, so the field being typed in survives with its focus
// and cursor; this runs on each accepted keystroke.
void NetworkMonitorDialog::changeNodes(std::vector<NetworkNode> next) {
  nodes_ = std::move(next);
  if (onChange_) onChange_(nodes_);
  refreshList();
  refreshEditor();
}

// The change gets the present node and returns the new one, which replaces it at the same index.
// With nothing selected, nothing is reported.
void NetworkMonitorDialog::editSelected(const std::function<NetworkNode(const NetworkNode&)>& change) {
  if (selectedNode() == nullptr) return;
  std::vector<NetworkNode> next = nodes_;
  next[*selected_] = change(next[*selected_]);
  changeNodes(std::move(next));
}

// Serves both a drop in the list and the "Plugged into" box. When movedNetworkNodeAt returns no
// list, nodes_ stays as it is and onChange_ is not called.
void NetworkMonitorDialog::move(std::size_t place, const std::optional<std::string>& parentId) {
  if (std::optional<std::vector<NetworkNode>> moved = movedNetworkNodeAt(nodes_, place, parentId)) {
    // The parent check in refreshEditor alone would miss this: dragging some other node under the
    // selected one leaves the selected node's parent the same, yet that node must leave the
    // choices.
    parentChoicesFor_ = kNoChoicesYet;  // what lies below the selected node may have changed
    changeNodes(*std::move(moved));
  }
}

// Drops the typed texts, then the node, then selects the id that the removal names. The selection
// comes last because selected_ still holds the index from the old list until then.
void NetworkMonitorDialog::removeSelected() {
  const NetworkNode* gone = selectedNode();
  if (gone == nullptr) return;
  // The texts typed for the nodes of its id go: the places they were kept under move.
  const std::string id = gone->id();
  // With two nodes of one id, their texts have the counts 0 and 1. Removing the first makes the
  // second one count 0, and it would then show the texts typed for the removed node, so the texts
  // of both go.
  std::erase_if(buffers_, [&id](const auto& entry) { return std::get<0>(entry.first) == id; });
  NetworkNodeRemoval removal = removedNetworkNodeAt(nodes_, *selected_);
  nodes_ = std::move(removal.nodes);
  if (onChange_) onChange_(nodes_);
  select(removal.selected);
}

// Appends a node below the selected one, or at the top level without a selection, and opens it in
// the editor. An unknown key does nothing.
void NetworkMonitorDialog::addNode(const std::string& entry) {
  const auto found = std::find_if(std::begin(kAddEntries), std::end(kAddEntries),
                                  [&](const AddEntry& e) { return e.key == entry; });
  if (found == std::end(kAddEntries)) return;
  std::string nodeName = entry == "router"         ? std::string("Router")
                         : entry == "switch-no-ip" ? switchWithoutAddressName(nodes_)
                                                   : automaticNetworkNodeName(nodes_, found->type);
  // selectedId() must be read before select moves the selection to the new node, or the parent
  // would be lost.
  const NetworkNode node = NetworkNode{}
                               .with(&NetworkNode::id, newNetworkNodeId())
                               .with(&NetworkNode::name, std::move(nodeName))
                               .with(&NetworkNode::type, std::string(found->type))
                               .with(&NetworkNode::parentId, selectedId());
  std::vector<NetworkNode> next = nodes_;
  next.push_back(node);
  nodes_ = std::move(next);
  if (onChange_) onChange_(nodes_);
  // The tree page is shown first, so the user sees the new node selected even when the call came
  // while Discover was open.
  showTab(0);
  select(node.id());
}

// The nodes keep the parents they come with; unlike addNode, the selection plays no part. An empty
// list returns early, since front() needs an element, and leaves the tab and the selection alone.
void NetworkMonitorDialog::addDiscovered(std::vector<NetworkNode> made) {
  if (made.empty()) return;
  // The id is copied now, because the nodes in made are moved from two steps later.
  const std::string first = made.front().id();
  std::vector<NetworkNode> next = nodes_;
  next.insert(next.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  nodes_ = std::move(next);
  if (onChange_) onChange_(nodes_);
  showTab(0);
  select(first);
}

// Counts the nodes before the selected one that share its id. In a list with the ids a, b, a and
// the third selected, the count is 1, so the key is ("a", 1, field) and differs from the first
// node's ("a", 0, field). A node must be selected, as the pointer is used unchecked.
std::tuple<std::string, std::size_t, NetworkMonitorDialog::Field> NetworkMonitorDialog::bufferKey(
    Field field) const {
  const NetworkNode& node = *selectedNode();
  const auto before = std::count_if(nodes_.begin(), nodes_.begin() + static_cast<std::ptrdiff_t>(*selected_),
                                    [&node](const NetworkNode& other) { return other.id() == node.id(); });
  return {node.id(), static_cast<std::size_t>(before), field};
}

// Needs a selected node. The text is taken from the node only once; from then on the kept text
// wins, so it can differ from the stored value, for example by the spaces around an address.
QString& NetworkMonitorDialog::buffer(Field field) {
  const NetworkNode& node = *selectedNode();
  const auto key = bufferKey(field);
  auto found = buffers_.find(key);
  if (found != buffers_.end()) return found->second;
  QString value;
  switch (field) {
    case Field::Name: value = qtext(node.name()); break;
    case Field::Ip: value = qtext(node.ip()); break;
    case Field::Port: value = QString::number(node.port()); break;
    case Field::Mac: value = qtext(node.mac()); break;
  }
  return buffers_.emplace(key, value).first->second;
}

// Makes a line edit whose text lives in buffers_. It may only be called with a node selected,
// which buildEditor makes sure of by returning early otherwise.
QLineEdit* NetworkMonitorDialog::bufferedField(Field field, const QString& objectName, const QString& hint,
                                               const std::function<void(const QString&)>& onEdit) {
  auto* edit = wholeTextField();
  edit->setObjectName(objectName);
  edit->setPlaceholderText(hint);
  styleFieldInput(edit);
  // The port's text is made when the port is first shown (refreshEditor); once made, each editor of
  // the node shows it again.
  if (field != Field::Port || buffers_.count(bufferKey(field))) edit->setText(buffer(field));
  // textEdited is sent for typing but not for setText, so filling the field never counts as an
  // edit. The typed text is stored before onEdit runs, because onEdit may refresh the editor or
  // refuse the value.
  connect(edit, &QLineEdit::textEdited, this, [this, field, onEdit](const QString& text) {
    if (selectedNode() != nullptr) buffer(field) = text;
    onEdit(text);
  });
  return edit;
}

// Replaces the editor with a fresh one for the selected node. The widgets are made and connected
// first, and refreshEditor at the end puts in the node's values.
void NetworkMonitorDialog::buildEditor() {
  if (editor_) {
    editor_->hide();
    editorColumn_->removeWidget(editor_);
    // Deleted later, not at once: a click on Remove leads here through removeSelected, and the
    // button that is still sending its signal belongs to this old editor.
    editor_->deleteLater();
  }
  editor_ = new QWidget;
  // Doubles as the sign that no fields exist. Without a selection it stays null, and refreshEditor
  // then keeps off the other pointers, which may still lead to the old editor's widgets.
  monitored_ = nullptr;
  editorColumn_->addWidget(editor_);
  auto* column = new QVBoxLayout(editor_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  if (selectedNode() == nullptr) {
    QLabel* none = note(name("no-selection"), "Pick a node on the left to edit it.", nullptr);
    muteLabel(none);
    column->addWidget(none);
    column->addStretch(1);
    return;
  }
  auto* top = new QHBoxLayout;
  monitored_ = new ToggleSwitch;
  monitored_->setObjectName(name("enabled"));
  // The text beside the switch is not set here; it follows through editSelected, changeNodes and
  // refreshEditor.
  connect(monitored_, &QAbstractButton::toggled, this, [this](bool on) {
    editSelected([on](const NetworkNode& n) { return n.with(&NetworkNode::enabled, on); });
  });
  monitoredText_ = new QLabel;
  monitoredText_->setObjectName(name("enabled-text"));
  QPushButton* remove = destructiveButton("Remove");
  remove->setObjectName(name("remove"));
  connect(remove, &QPushButton::clicked, this, [this] { removeSelected(); });
  top->addWidget(monitored_);
  top->addWidget(monitoredText_);
  top->addStretch(1);
  top->addWidget(remove);
  column->addLayout(top);
  childrenNote_ = note(name("children-note"), {}, nullptr);
  muteLabel(childrenNote_);
  column->addWidget(childrenNote_);

  column->addWidget(captionedField(
      "Name", bufferedField(Field::Name, name("name"), "Switch 1", [this](const QString& text) {
        editSelected([text](const NetworkNode& n) { return n.with(&NetworkNode::name, text.toStdString()); });
      })));
  type_ = dropDown(name("type"));
  // Filled before the signal is connected, because adding the first item to an empty box changes
  // its current index and would write that type into the node.
  for (const NetworkNodeType& type : kNetworkNodeTypes)
    type_->addItem(qtext(std::string(type.label)), qtext(std::string(type.key)));
  connect(type_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const std::string key = type_->itemData(index).toString().toStdString();
    editSelected([key](const NetworkNode& n) { return n.with(&NetworkNode::type, key); });
  });
  column->addWidget(captionedField("Type", type_));

  column->addWidget(captionedField(
      "IP address", bufferedField(Field::Ip, name("ip"), "leave empty for a switch that has no address",
                                  [this](const QString& text) {
                                    // The node gets the trimmed address while the field keeps the
                                    // text as typed, so a space at the end does not vanish under
                                    // the cursor.
                                    const std::string trimmed = text::trim(text.toStdString());
                                    editSelected([trimmed](const NetworkNode& n) {
                                      return n.with(&NetworkNode::ip, trimmed);
                                    });
                                  })));
  invalidIpNote_ =
      note(name("ip-invalid"), "That is not a valid IPv4 address, so the gateway will ignore it.", kRedText);
  duplicateIpNote_ = note(name("ip-duplicate"), "Another node already uses this address.", kAmberText);
  column->addWidget(invalidIpNote_);
  column->addWidget(duplicateIpNote_);

  checkWith_ = dropDown(name("check-with"));
  // The order fixes the meaning of the index: 0 is ping and 1 is TCP, here, in the handler below
  // and in fillCheckWith. The items go in before connect so that filling the box edits nothing.
  checkWith_->addItems({"Ping", "A TCP port (for devices that do not answer a ping)"});
  connect(checkWith_, &QComboBox::currentIndexChanged, this, [this](int index) {
    editSelected([index](const NetworkNode& n) {
      // The node has no separate flag for the kind of check: port 0 means ping and a port above 0
      // means TCP. Choosing index 1 turns port 0 into 80 and leaves 8080 as it is.
      return n.with(&NetworkNode::port, index == 0 ? 0 : n.port() > 0 ? n.port() : kTcpDefaultPort);
    });
  });
  checkWithPart_ = captionedField("Check with", checkWith_);
  column->addWidget(checkWithPart_);
  port_ = bufferedField(Field::Port, name("port"), "80", [this](const QString& text) {
    bool number = false;
    const int port = QString::fromStdString(text::trim(text.toStdString())).toInt(&number, 10);
    // Half-typed or impossible ports do not reach the node. After "80" became "80x", or for an
    // empty field or "70000", the node keeps its last valid port and only the typed text changes.
    if (!number || port < 1 || port > 65535) return;
    editSelected([port](const NetworkNode& n) { return n.with(&NetworkNode::port, port); });
  });
  portPart_ = captionedField("TCP port", port_);
  column->addWidget(portPart_);
  noAddressNote_ = note(name("no-address"), kNoAddressText, nullptr);
  muteLabel(noAddressNote_);
  column->addWidget(noAddressNote_);

  parent_ = dropDown(name("parent-id"));
  // Has to be a value that equals no real parent. An empty optional would not do, since it stands
  // for the top level, and the choices of a top-level node would then never be filled.
  parentChoicesFor_ = kNoChoicesYet;
  connect(parent_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The "Top level" item carries an empty text as its data, which becomes "no parent" here; the
    // other items carry a node's id.
    const QString id = parent_->itemData(index).toString();
    if (selectedNode() != nullptr)
      move(*selected_, id.isEmpty() ? std::nullopt : std::optional(id.toStdString()));
  });
  column->addWidget(captionedField("Plugged into", parent_));

  column->addWidget(captionedField(
      "MAC address (information only)",
      bufferedField(Field::Mac, name("mac"), "aa:bb:cc:dd:ee:ff", [this](const QString& text) {
        const std::string trimmed = text::trim(text.toStdString());
        editSelected([trimmed](const NetworkNode& n) { return n.with(&NetworkNode::mac, trimmed); });
      })));
  column->addStretch(1);
  // Last, because it writes to all the fields made above.
  refreshEditor();
}

// Copies the selected node's state into the existing widgets and shows or hides the parts that
// depend on it. It leaves the name, address and MAC fields alone, as rewriting them would disturb
// the typing that caused the refresh.
void NetworkMonitorDialog::refreshEditor() {
  const NetworkNode* node = selectedNode();
  if (node == nullptr || monitored_ == nullptr) return;
  {
    // Without the blocker, setChecked could send toggled, which would edit the node again, report
    // a change nobody made and come back into this method. The boxes below are blocked for the
    // same reason.
    const QSignalBlocker quiet(monitored_);
    monitored_->setChecked(node->enabled());
  }
  monitoredText_->setText(node->enabled() ? "Monitored" : "Not monitored (stays in the tree, grey)");
  // Counts direct children only, not everything further below. A top-level node has no parent id
  // and so matches no node.
  const auto plugged = std::count_if(nodes_.begin(), nodes_.end(),
                                     [&](const NetworkNode& n) { return n.parentId() == node->id(); });
  childrenNote_->setVisible(plugged > 0);
  childrenNote_->setText("The " + QString::number(plugged) +
                         " plugged into it move up one level if you remove it.");
  {
    const QSignalBlocker quiet(type_);
    // findData gives -1 for a type that is not in the box; the first entry is shown then, and the
    // stored type stays untouched because the signal is blocked.
    type_->setCurrentIndex(std::max(0, type_->findData(qtext(node->type()))));
  }
  const std::string& ip = node->ip();
  const bool hasAddress = !ip.empty();
  invalidIpNote_->setVisible(hasAddress && !isIPv4Address(ip));
  duplicateIpNote_->setVisible(hasAddress &&
                               std::any_of(nodes_.begin(), nodes_.end(), [&](const NetworkNode& n) {
                                 return n.id() != node->id() && text::trim(n.ip()) == text::trim(ip);
                               }));
  fillCheckWith(*node);
  // A node without an address shows no check settings at all, even if it still holds a port.
  const bool tcp = hasAddress && node->port() > 0;
  checkWithPart_->setVisible(hasAddress);
  // Creates the port's text at the moment a port above 0 is first there to show. Made earlier, for
  // a pinged node, it would have been "0".
  if (tcp && !buffers_.count(bufferKey(Field::Port))) port_->setText(buffer(Field::Port));
  portPart_->setVisible(tcp);
  noAddressNote_->setVisible(!hasAddress);
  // Only a move changes the choices: the other nodes' names and places stay while this one is edited.
  if (parentChoicesFor_ != node->parentId()) fillParentChoices(*node);
}

void NetworkMonitorDialog::fillCheckWith(const NetworkNode& node) {
  const QSignalBlocker quiet(checkWith_);
  checkWith_->setCurrentIndex(node.port() > 0 ? 1 : 0);
}

// "Top level (nothing above it)", then every node that is neither this one nor below it.
void NetworkMonitorDialog::fillParentChoices(const NetworkNode& node) {
  // clear, addItem and setCurrentIndex each may change the current index; unblocked, that would
  // reach the handler in buildEditor and move the node.
  const QSignalBlocker quiet(parent_);
  parentChoicesFor_ = node.parentId();
  parent_->clear();
  parent_->addItem("Top level (nothing above it)", QString());
  const std::vector<std::string> below = networkSubtreeIds(nodes_, node.id());
  for (const NetworkNode& other : nodes_) {
    // Plugging a node into itself or into something below it would close a loop in the tree, so
    // those nodes are not offered.
    if (std::find(below.begin(), below.end(), other.id()) != below.end()) continue;
    // The visible text may occur twice, so the id goes along as the item's data, and both the
    // handler and the search below work with that.
    parent_->addItem(qtext(shownName(other) + "  (" + shortTypeLabel(other.type()) + ")"), qtext(other.id()));
  }
  // Index 0 is the top level. A parent id that is not among the choices gives -1 and is also shown
  // as the top level, without changing the node.
  const int current = node.parentId() ? parent_->findData(qtext(*node.parentId())) : 0;
  parent_->setCurrentIndex(std::max(0, current));
}

}  // namespace orbisane::views::network
