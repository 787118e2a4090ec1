// The network tree dialog driven as the user drives it: the add menu and its names, dragging rows
// with the refusals and the top-level strip, a press that ends when the rows change under it,
// removing, the node editor's fields with their notes and text kept per node, the "Plugged into"
// choices and a hand-made parent loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "services/GatewayLink.h"
#include "support/FakeGateway.h"
#include "support/WaitUntil.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"
#include "views/network/NetworkMonitorDialog.h"
#include "views/network/NetworkTreeList.h"

namespace network_monitor_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using views::network::NetworkMonitorDialog;
using views::network::NetworkTreeList;
using P = std::optional<std::string>;

namespace {

// Pastes the text over the whole field, as one change (the user's paste of "70000").
void pasteOver(QWidget& parent, const QString& name, const QString& text) {
  // One change matters for the port field. Entered key by key, "70000" would pass through 7, 70,
  // 700 and 7000, each a valid port, and 7000 would stay stored. Pasted whole, it is refused at
  // once and the earlier port remains.
  QLineEdit* edit = childNamed<QLineEdit>(parent, name);
  QApplication::clipboard()->setText(text);
  edit->selectAll();
  // Empty text has nothing to paste, so the selected content is deleted instead, which is again a
  // single change.
  if (text.isEmpty()) {
    edit->del();
  } else {
    edit->paste();
  }
}

// Sets just the fields the tests vary. The others, such as the port and the monitored flag, keep
// the values of a default NetworkNode.
NetworkNode node(const std::string& id, const std::string& name, const std::string& type,
                 P parent = std::nullopt, const std::string& ip = "") {
  return NetworkNode{}
      .with(&NetworkNode::id, id)
      .with(&NetworkNode::name, name)
      .with(&NetworkNode::type, type)
      .with(&NetworkNode::parentId, std::move(parent))
      .with(&NetworkNode::ip, ip);
}

// The router with a switch under it and a camera under the switch.
std::vector<NetworkNode> smallTree() {
  // The order matters: many tests reach the camera as index 2 of the handed list, so a node
  // inserted before it would shift them.
  return {node("r", "Router", "router"), node("sw", "Core switch", "switch", "r", "192.168.1.2"),
          node("cam", "Door camera", "camera", "sw", "192.168.1.20")};
}

class NetworkMonitorDialogTest : public ::testing::Test {
 protected:
  // May be called several times in one test. The history is cleared before the new dialog exists,
  // so counts of handed lists start from zero for each dialog, and the assignment destroys the
  // previous one. The gateway address is a local port taken from closedLocalPort(), so no running
  // gateway is needed.
  void open(std::vector<NetworkNode> nodes) {
    handed.clear();
    dialog = std::make_unique<NetworkMonitorDialog>(
        std::move(nodes),
        GatewayLink(QStringLiteral("127.0.0.1:%1").arg(orbisane::testing::closedLocalPort()), {}),
        [this](const std::vector<NetworkNode>& list) { handed.push_back(list); });
    dialog->show();
    ORBISANE_WAIT_UNTIL(dialog->isVisible());
    settle();
  }
  // processEvents() alone does not deliver deferred deletions here, so they are sent explicitly
  // first. Otherwise a widget given to deleteLater() could still be found by name in the next
  // lookup, and a test would read the old one.
  void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Looked up afresh on each call, because open() replaces the dialog and a kept pointer would
  // dangle.
  NetworkTreeList* list() { return childNamed<NetworkTreeList>(*dialog, "network-monitor-dialog-tree"); }
  QPoint rowCentre(const std::string& id) { return list()->rowRect(id).center(); }
  // The centre of the row of the node at the place in the list (two nodes may share an id).
  QPoint rowCentreAt(std::size_t index) {
    // rows() is in the order shown, while r.index is the node's place in the list, and the two can
    // differ. With a Hall switch, a Router and a Camera plugged into the Hall switch, the Router
    // has index 1 but stands on the third row. Its centre is then the strip's height plus two and
    // a half rows. For an index that is not shown, the check fails and the point falls below the
    // last row.
    const auto& rows = list()->rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.index == index; });
    EXPECT_NE(row, rows.end()) << index;
    return {list()->width() / 2, NetworkTreeList::kStripHeight +
                                     static_cast<int>(row - rows.begin()) * NetworkTreeList::kRowHeight +
                                     NetworkTreeList::kRowHeight / 2};
  }
  // Follows Qt's convention for mouse events: a move names no button of its own and reports the
  // left one only as held, while a release names the left button but no longer has it among those
  // held. sendEvent() delivers at once, so the event can live on the stack.
  void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, list()->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(list(), &event);
  }
  void tap(const QPoint& at) {
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    settle();
  }
  void tapRow(const std::string& id) { tap(rowCentre(id)); }
  // Drags the row of the node to the point in steps, checking on the way whether a drop is taken.
  bool dragTo(const std::string& id, const QPoint& target) {
    const QPoint start = rowCentre(id);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // A first move of 20 pixels turns the press into a drag before the pointer gets to the target.
    send(QEvent::MouseMove, start + QPoint(0, 20), Qt::LeftButton);
    send(QEvent::MouseMove, target, Qt::LeftButton);
    // Asked while the button is still down, since the release ends the drag. The dragged id is
    // expected even when the drop will be refused: a refusal concerns the target, not the start of
    // the drag.
    const bool accepted = list()->acceptsDropAt(target);
    EXPECT_EQ(list()->draggedId(), P(id));
    send(QEvent::MouseButtonRelease, target, Qt::NoButton);
    settle();
    return accepted;
  }
  // Triggers the menu entry's action directly, without opening the menu.
  void add(const char* entry) {
    childNamed<QAction>(*dialog, QString("network-monitor-dialog-add-") + entry)->trigger();
    settle();
  }
  const NetworkNode& shown(const std::string& id) {
    for (const NetworkNode& n : dialog->nodes()) {
      if (n.id() == id) return n;
    }
    static const NetworkNode none;
    ADD_FAILURE() << id;
    return none;
  }
  // isVisibleTo() asks whether the widget is hidden itself or through a parent below the dialog,
  // so a field on a hidden page counts as not visible. A widget that does not exist gives false
  // too, so a test need not know whether the dialog hides a field or removes it.
  bool visible(const char* name) {
    auto* widget = dialog->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisibleTo(dialog.get());
  }
  // The parents are in the order of the list, not of the rows shown. It reads handed.back(), so at
  // least one change must have been handed over before, as back() on an empty vector is undefined.
  std::vector<P> parentsHanded() {
    std::vector<P> found;
    for (const NetworkNode& n : handed.back()) found.push_back(n.parentId());
    return found;
  }
  QStringList choices(const char* name) {
    QStringList texts;
    auto* box = childNamed<QComboBox>(*dialog, name);
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }

  std::unique_ptr<NetworkMonitorDialog> dialog;
  // One entry for each change the dialog reports, each holding the whole list. The size therefore
  // counts the changes, and back() is the newest state.
  std::vector<std::vector<NetworkNode>> handed;
};

TEST_F(NetworkMonitorDialogTest, TheAddMenuNamesByCountAndAddsUnderTheSelection) {
  open({});
  EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-empty")->text(), "The tree is empty.");
  EXPECT_EQ(childNamed<QToolButton>(*dialog, "network-monitor-dialog-add")->toolTip(),
            "Add a node at the top level");
  struct Step {
    const char* entry;
    std::string name;
    const char* type;
    std::size_t parentFromEnd;  // 0: top level, else the node added that many steps before
  };
  // The number in a name is the count of nodes of that type plus one. "switch-no-ip" also creates
  // a node of type "switch", so after two switches it becomes number 3. The router entry gets no
  // number.
  const std::vector<Step> steps = {
      {"other", "Other device 1", "other", 0},
      {"router", "Router", "router", 1},
      {"switch", "Network switch 1", "switch", 1},
      {"switch", "Network switch 2", "switch", 1},
      {"switch-no-ip", "Switch (no IP) 3", "switch", 1},
      {"access-point", "Wi-Fi access point 1", "access-point", 1},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].entry);
    const std::size_t before = dialog->nodes().size();
    add(steps[i].entry);
    // Each entry must report exactly one change, and that change must add exactly one node at the
    // end of the list.
    ASSERT_EQ(handed.size(), i + 1);
    ASSERT_EQ(handed.back().size(), before + 1);
    const NetworkNode& added = handed.back().back();
    EXPECT_EQ(added.name(), steps[i].name);
    EXPECT_EQ(added.type(), steps[i].type);
    EXPECT_EQ(added.port(), 0);
    EXPECT_TRUE(added.enabled());
    // The node at before - 1 is the one added in the step before, which that step left selected.
    // So each new node hangs one level deeper, and only the first has no parent.
    EXPECT_EQ(added.parentId(), steps[i].parentFromEnd ? P(handed.back()[before - 1].id()) : std::nullopt);
    EXPECT_EQ(dialog->selectedId(), P(added.id()));
    EXPECT_EQ(childNamed<QToolButton>(*dialog, "network-monitor-dialog-add")->toolTip(),
              QString::fromStdString("Add a node under " + steps[i].name));
    EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-add-hint")->text(),
              QString::fromStdString("New nodes go under " + steps[i].name + "."));
  }
  EXPECT_EQ(childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-tree")->text(), "Network tree (6)");
  EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-count")->text(), "Nodes (6)");
  // After "Network switch 1" is removed, a new switch repeats the name of the remaining one.
  tapRow(handed.back()[2].id());
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  settle();
  add("switch");
  EXPECT_EQ(handed.back().back().name(), "Network switch 3");  // two switches are left
  // A tap on the strip clears the selection, and without a selection new nodes go to the top
  // level.
  tap(list()->stripRect().center());
  EXPECT_EQ(dialog->selectedId(), std::nullopt);
  EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-add-hint")->text(),
            "New nodes go at the top level.");
  add("other");
  EXPECT_EQ(handed.back().back().parentId(), std::nullopt);
}

// Names come from a count, not from a search for a free number. With the first of two switches
// removed, one is left, so the next is again called "Network switch 2" and both carry the same
// name.
TEST_F(NetworkMonitorDialogTest, TheRemovedFirstSwitchNameComesBack) {
  open({});
  add("switch");
  tap(list()->stripRect().center());
  add("switch");
  tapRow(dialog->nodes()[0].id());
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  settle();
  // Removing a node selects another one, so the strip is tapped again. Otherwise the new switch
  // would go under the remaining one.
  tap(list()->stripRect().center());
  add("switch");
  EXPECT_EQ(dialog->nodes()[0].name(), "Network switch 2");
  EXPECT_EQ(dialog->nodes()[1].name(), "Network switch 2");
}

TEST_F(NetworkMonitorDialogTest, DraggingRefusesTheNodeAndWhatIsBelowItAndTheStripMeansTopLevel) {
  open(smallTree());
  struct Case {
    const char* why;
    std::string dragged;
    std::optional<std::string> onto;  // none: the strip
    bool accepted;
    std::vector<P> parents;
  };
  // The cases share one dialog and depend on their order. The switch can go onto the camera only
  // because the case before has moved the camera out from under it. The parents are listed for
  // router, switch and camera, in that order.
  const std::vector<Case> cases = {
      {"router onto the camera below it", "r", "cam", false, {}},
      {"switch onto itself", "sw", "sw", false, {}},
      {"router onto the switch below it", "r", "sw", false, {}},
      {"camera onto the strip", "cam", std::nullopt, true, {std::nullopt, "r", std::nullopt}},
      {"switch onto the camera, now beside it", "sw", "cam", true, {std::nullopt, "cam", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::size_t before = handed.size();
    const QPoint target = c.onto ? rowCentre(*c.onto) : list()->stripRect().center();
    EXPECT_EQ(dragTo(c.dragged, target), c.accepted);
    // A refused drop must not report a change at all, not even an unchanged list.
    EXPECT_EQ(handed.size(), before + (c.accepted ? 1 : 0));
    if (c.accepted) EXPECT_EQ(parentsHanded(), c.parents);
  }
}

// A row held down while the keyboard removes or moves its node: the rows change under the pointer,
// and the press no longer drags anything (not the node now in that place, nor one past the end).
TEST_F(NetworkMonitorDialogTest, APressOnARowEndsWhenTheRowsChangeUnderIt) {
  // Rows a, c (under a), b: b is held, on the last row.
  const std::vector<NetworkNode> nodes = {node("a", "A", "switch"), node("b", "B", "other"),
                                          node("c", "C", "camera", "a")};
  struct Case {
    const char* why;
    const char* widget;
    Qt::Key key;
  };
  const Case cases[] = {
      {"removed", "network-monitor-dialog-remove", Qt::Key_Space},
      {"plugged into A, before C", "network-monitor-dialog-parent-id", Qt::Key_Down},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    open(nodes);
    // Selecting B first makes the Remove button and the "Plugged into" box act on it, so the key
    // press changes the very row that is held.
    tapRow("b");
    // Kept from before the change on purpose. After the removal this point lies below the last
    // row, and after the move C stands there, so the two cases cover both situations.
    const QPoint held = rowCentre("b");
    send(QEvent::MouseButtonPress, held, Qt::LeftButton);
    // The keyboard is used because the mouse button is still down. Space clicks Remove, and Down
    // steps the box from the top level to its next choice, A.
    QTest::keyClick(childNamed<QWidget>(*dialog, c.widget), c.key);
    settle();
    ASSERT_EQ(handed.size(), 1u);  // the removal or the move itself
    // These are the moves that would normally start a drag and carry it to the strip. In the
    // second case B now has a parent, so a surviving drag would move it back to the top level and
    // report a second change.
    send(QEvent::MouseMove, held + QPoint(0, 20), Qt::LeftButton);
    send(QEvent::MouseMove, list()->stripRect().center(), Qt::LeftButton);
    EXPECT_EQ(list()->draggedId(), std::nullopt);
    send(QEvent::MouseButtonRelease, list()->stripRect().center(), Qt::NoButton);
    settle();
    EXPECT_EQ(handed.size(), 1u);
  }
}

TEST_F(NetworkMonitorDialogTest, RemoveLiftsTheDirectChildrenAndMovesTheSelection) {
  open({node("r", "Router", "router"), node("sw", "Switch", "switch", "r"), node("a", "A", "camera", "sw"),
        node("b", "B", "camera", "sw"), node("c", "C", "camera", "sw"), node("d", "D", "other", "a")});
  tapRow("sw");
  // D sits under A and not directly under the switch, so the note counts 3 and not 4.
  EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-children-note")->text(),
            "The 3 plugged into it move up one level if you remove it.");
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  settle();
  // A, B and C take over the removed switch's own parent, the router, while D keeps A. The
  // selection goes to that parent as well.
  EXPECT_EQ(parentsHanded(), (std::vector<P>{std::nullopt, "r", "r", "r", "a"}));
  EXPECT_EQ(dialog->selectedId(), P("r"));
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-name")->text(), "Router");
  // The router has no parent, so its children end at the top level and there is no parent to
  // select.
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  settle();
  EXPECT_EQ(dialog->selectedId(), P("a"));  // the first node of the rest
  EXPECT_EQ(parentsHanded(), (std::vector<P>{std::nullopt, std::nullopt, std::nullopt, "a"}));
}

TEST_F(NetworkMonitorDialogTest, TheAddressFieldStoresTrimmedAndMarksBadAndDuplicateAddresses) {
  open(smallTree());
  tapRow("cam");
  struct Case {
    QString typed;
    std::string stored;
    bool invalid;
    bool duplicate;
    bool checkWith;
  };
  const std::vector<Case> cases = {
      {" 192.168.1.30 ", "192.168.1.30", false, false, true},
      {"192.168.1.2", "192.168.1.2", false, true, true},
      {" 192.168.1.2\t", "192.168.1.2", false, true, true},
      {"camera.local", "camera.local", true, false, true},
      {"300.1.1.1", "300.1.1.1", true, false, true},
      {"", "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    pasteOver(*dialog, "network-monitor-dialog-ip", c.typed);
    EXPECT_EQ(handed.back()[2].ip(), c.stored);
    // Trimming applies to the stored value only. The field keeps the spaces as they were typed.
    EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-ip")->text(), c.typed);
    EXPECT_EQ(visible("network-monitor-dialog-ip-invalid"), c.invalid);
    EXPECT_EQ(visible("network-monitor-dialog-ip-duplicate"), c.duplicate);
    EXPECT_EQ(visible("network-monitor-dialog-check-with"), c.checkWith);
    EXPECT_EQ(visible("network-monitor-dialog-no-address"), !c.checkWith);
  }
}

// A stored name beyond 32,767 characters: shown whole, kept by an edit of the address beside it and by
// an edit of its own end.
TEST_F(NetworkMonitorDialogTest, ALongStoredNameIsShownWholeAndEditedWhole) {
  // The closing "z" differs from the rest, so a name cut short anywhere would lose it and fail the
  // comparison. The text is plain ASCII, so its bytes and the field's characters have the same
  // count.
  const std::string stored = std::string(40000, 'a') + "z";
  std::vector<NetworkNode> nodes = smallTree();
  nodes[2] = nodes[2].with(&NetworkNode::name, stored);
  open(nodes);
  tapRow("cam");
  auto* name = childNamed<QLineEdit>(*dialog, "network-monitor-dialog-name");
  EXPECT_EQ(name->text().size(), qsizetype(stored.size()));
  pasteOver(*dialog, "network-monitor-dialog-ip", "192.168.1.30");
  EXPECT_EQ(handed.back()[2].ip(), "192.168.1.30");
  // Compared inside EXPECT_TRUE so that a failure prints the length and not two names of 40,001
  // characters.
  EXPECT_TRUE(handed.back()[2].name() == stored) << handed.back()[2].name().size();
  name->setFocus();
  // End puts the cursor behind the last character, so Backspace takes off just the "z".
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_TRUE(handed.back()[2].name() == stored.substr(0, stored.size() - 1))
      << handed.back()[2].name().size();
}

TEST_F(NetworkMonitorDialogTest, TwoNodesWithOneAddressBothShowTheDuplicateNote) {
  // The second address is stored with spaces around it, so the check has to trim what comes from
  // the project and not only what is typed. Both nodes are tapped because the note must not depend
  // on which one came first.
  open({node("a", "A", "camera", std::nullopt, "10.0.0.5"),
        node("b", "B", "camera", std::nullopt, " 10.0.0.5 ")});
  for (const char* id : {"a", "b"}) {
    tapRow(id);
    EXPECT_TRUE(visible("network-monitor-dialog-ip-duplicate")) << id;
  }
}

TEST_F(NetworkMonitorDialogTest, CheckWithAndThePortFieldFollowTheirRules) {
  open(smallTree());
  tapRow("cam");
  // A port of 0 means the node is not checked by a port, and the field for it is hidden. The
  // second choice stores 80 and brings the field up.
  EXPECT_FALSE(visible("network-monitor-dialog-port"));
  auto* checkWith = childNamed<QComboBox>(*dialog, "network-monitor-dialog-check-with");
  checkWith->setCurrentIndex(1);
  EXPECT_EQ(handed.back()[2].port(), 80);
  ASSERT_TRUE(visible("network-monitor-dialog-port"));
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-port")->text(), "80");
  struct Case {
    QString typed;
    int stored;
  };
  // The cases build on each other: text that is no port from 1 to 65535 leaves the last good one
  // in place. So "70000" and "abc" keep 8080, "0" keeps the 554 stored just before, and empty text
  // keeps 65535. Spaces around a number are ignored.
  const std::vector<Case> cases = {{"8080", 8080}, {"70000", 8080},  {"abc", 8080}, {" 554 ", 554},
                                   {"0", 554},     {"65535", 65535}, {"", 65535},   {"1", 1}};
  for (const Case& c : cases) {
    pasteOver(*dialog, "network-monitor-dialog-port", c.typed);
    EXPECT_EQ(dialog->nodes()[2].port(), c.stored) << c.typed.toStdString();
    // Refused text stays in the field, so at "70000" the field and the stored 8080 differ.
    EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-port")->text(), c.typed);
  }
  typeOver(*dialog, "network-monitor-dialog-port", "8080");
  checkWith->setCurrentIndex(0);
  EXPECT_EQ(handed.back()[2].port(), 0);
  EXPECT_FALSE(visible("network-monitor-dialog-port"));
  checkWith->setCurrentIndex(1);
  EXPECT_EQ(handed.back()[2].port(), 80);  // not the port typed before
  // Clearing the address hides both and keeps the port.
  typeOver(*dialog, "network-monitor-dialog-ip", "");
  EXPECT_FALSE(visible("network-monitor-dialog-check-with"));
  EXPECT_FALSE(visible("network-monitor-dialog-port"));
  EXPECT_EQ(dialog->nodes()[2].port(), 80);
}

TEST_F(NetworkMonitorDialogTest, PluggedIntoNeverOffersTheNodeOrItsSubtree) {
  // The camera has no name, so the choices call it by its type, "IP camera". X names a parent,
  // "gone", that is not in the list, and is treated as standing at the top level.
  open({node("r", "Router", "router"), node("sw", "Core switch", "switch", "r"),
        node("cam", "", "camera", "sw"), node("ap", "Hall AP", "access-point"),
        node("x", "X", "other", "gone")});
  struct Case {
    std::string id;
    QStringList choices;
    QString current;
  };
  const QString top = "Top level (nothing above it)";
  const std::vector<Case> cases = {
      {"r", {top, "Hall AP  (Wi-Fi access point)", "X  (Other device)"}, top},
      {"sw",
       {top, "Router  (Router)", "Hall AP  (Wi-Fi access point)", "X  (Other device)"},
       "Router  (Router)"},
      {"cam",
       {top, "Router  (Router)", "Core switch  (Network switch)", "Hall AP  (Wi-Fi access point)",
        "X  (Other device)"},
       "Core switch  (Network switch)"},
      {"x",
       {top, "Router  (Router)", "Core switch  (Network switch)", "IP camera  (IP camera)",
        "Hall AP  (Wi-Fi access point)"},
       top},
  };
  for (const Case& c : cases) {
    // The box is filled anew for each node: the node itself and everything below it are left out,
    // since choosing one of them would close a loop. For the switch this drops the camera as well.
    tapRow(c.id);
    EXPECT_EQ(choices("network-monitor-dialog-parent-id"), c.choices) << c.id;
    EXPECT_EQ(childNamed<QComboBox>(*dialog, "network-monitor-dialog-parent-id")->currentText(), c.current)
        << c.id;
  }
  // Filling the box must not count as a choice. Four nodes were selected and nothing was reported,
  // so X also keeps its "gone" parent.
  EXPECT_TRUE(handed.empty());
  tapRow("cam");
  auto* parent = childNamed<QComboBox>(*dialog, "network-monitor-dialog-parent-id");
  parent->setCurrentIndex(parent->findText("Hall AP  (Wi-Fi access point)"));
  EXPECT_EQ(handed.back()[2].parentId(), P("ap"));
}

// A project file may hold two nodes under one id: the second, tapped, shows its own values, takes its
// own edits and is removed alone; the nodes plugged into the id stay under the first.
TEST_F(NetworkMonitorDialogTest, TheSecondOfTwoNodesUnderOneIdIsShownEditedAndRemovedAlone) {
  open({node("n", "Hall switch", "switch"), node("cam", "Camera", "camera", "n"),
        node("n", "Attic switch", "switch")});
  // Tapped by its place in the list, because a lookup by the id "n" cannot tell the two switches
  // apart.
  tap(rowCentreAt(2));
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-name")->text(), "Attic switch");
  typeOver(*dialog, "network-monitor-dialog-name", "Loft switch");
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(handed.back()[0].name(), "Hall switch");
  EXPECT_EQ(handed.back()[2].name(), "Loft switch");
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-remove")->click();
  settle();
  ASSERT_EQ(handed.back().size(), 2u);
  EXPECT_EQ(handed.back()[0].name(), "Hall switch");
  EXPECT_EQ(handed.back()[1].name(), "Camera");
  // The id "n" still exists after the removal, so the camera is not lifted to another level.
  EXPECT_EQ(handed.back()[1].parentId(), P("n"));
}

// Moving the second of two nodes under one id, by its "Plugged into" choice or by dragging its row,
// moves that node alone: the first stays where it was, with what hangs under it.
TEST_F(NetworkMonitorDialogTest, TheSecondOfTwoNodesUnderOneIdIsMovedAlone) {
  const std::vector<NetworkNode> twins = {node("n", "Hall switch", "switch"), node("r", "Router", "router"),
                                          node("cam", "Camera", "camera", "n"),
                                          node("n", "Attic switch", "switch")};
  open(twins);
  tap(rowCentreAt(3));
  auto* parent = childNamed<QComboBox>(*dialog, "network-monitor-dialog-parent-id");
  parent->setCurrentIndex(parent->findText("Router  (Router)"));
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(parentsHanded(), (std::vector<P>{std::nullopt, std::nullopt, "n", "r"}));

  // The first half has already moved the Attic switch, so the drag starts over with a new dialog
  // and the original list.
  open(twins);
  // dragTo() finds its row by id, which is ambiguous for these two, so the drag is sent step by
  // step from the row's place.
  send(QEvent::MouseButtonPress, rowCentreAt(3), Qt::LeftButton);
  send(QEvent::MouseMove, rowCentreAt(3) + QPoint(0, 20), Qt::LeftButton);
  send(QEvent::MouseMove, rowCentre("r"), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, rowCentre("r"), Qt::NoButton);
  settle();
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(parentsHanded(), (std::vector<P>{std::nullopt, std::nullopt, "n", "r"}));
}

TEST_F(NetworkMonitorDialogTest, TypedTextIsKeptPerNodeAcrossSelections) {
  open(smallTree());
  tapRow("cam");
  typeOver(*dialog, "network-monitor-dialog-name", "  ");
  typeOver(*dialog, "network-monitor-dialog-mac", " AA:BB:CC:DD:EE:FF ");
  EXPECT_EQ(handed.back()[2].name(), "  ");
  // The address is stored trimmed, while the name is stored as typed, even when it is only spaces.
  EXPECT_EQ(handed.back()[2].mac(), "AA:BB:CC:DD:EE:FF");
  tapRow("sw");
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-name")->text(), "Core switch");
  tapRow("cam");
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-name")->text(), "  ");
  // The spaces are no longer in the node, so this text can only come from what the dialog keeps
  // for each node, apart from the stored value.
  EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-mac")->text(), " AA:BB:CC:DD:EE:FF ");
}

// The port field of a node checked by a TCP port shows the port, or the text last typed in it, each
// time the node is selected again.
TEST_F(NetworkMonitorDialogTest, ThePortTextComesBackWhenTheNodeIsSelectedAgain) {
  struct Case {
    const char* why;
    QString typed;  // empty: nothing typed
    QString shown;
    int stored;
  };
  // The third case separates the two sources: the field comes back with the refused "70000" while
  // the node still holds 554.
  const std::vector<Case> cases = {{"nothing typed", "", "554", 554},
                                   {"a port typed", "8080", "8080", 8080},
                                   {"a port out of range typed", "70000", "70000", 554}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<NetworkNode> nodes = smallTree();
    nodes[2] = nodes[2].with(&NetworkNode::port, 554);
    open(std::move(nodes));
    tapRow("cam");
    ASSERT_TRUE(visible("network-monitor-dialog-port"));
    EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-port")->text(), "554");
    // Pasting an empty string would clear the field, which is not the same as leaving it alone.
    if (!c.typed.isEmpty()) pasteOver(*dialog, "network-monitor-dialog-port", c.typed);
    // The second round checks that bringing the text back does not use it up.
    for (int again = 0; again < 2; ++again) {
      tapRow("sw");
      tapRow("cam");
      ASSERT_TRUE(visible("network-monitor-dialog-port"));
      EXPECT_EQ(childNamed<QLineEdit>(*dialog, "network-monitor-dialog-port")->text(), c.shown);
      EXPECT_EQ(dialog->nodes()[2].port(), c.stored);
    }
  }
}

TEST_F(NetworkMonitorDialogTest, TheMonitoredSwitchAndTheTypeStoreTheirValues) {
  open(smallTree());
  tapRow("cam");
  childNamed<views::ToggleSwitch>(*dialog, "network-monitor-dialog-enabled")->click();
  EXPECT_FALSE(handed.back()[2].enabled());
  EXPECT_EQ(childNamed<QLabel>(*dialog, "network-monitor-dialog-enabled-text")->text(),
            "Not monitored (stays in the tree, grey)");
  auto* type = childNamed<QComboBox>(*dialog, "network-monitor-dialog-type");
  EXPECT_EQ(type->count(), 16);
  // The type is picked by the text shown, and the node stores the short key, here "nvr".
  type->setCurrentIndex(type->findText("NVR / DVR recorder"));
  EXPECT_EQ(handed.back()[2].type(), "nvr");
}

TEST_F(NetworkMonitorDialogTest, AParentLoopIsListedAtTheTopAndUntouchedUntilMoved) {
  open({node("r", "Router", "router"), node("x", "X", "other", "y"), node("y", "Y", "other", "x")});
  std::vector<std::pair<std::string, int>> rows;
  for (const auto& row : list()->rows()) rows.emplace_back(dialog->nodes()[row.index].id(), row.depth);
  // X and Y are each other's parent, so neither can be reached from a top-level node. The one that
  // comes first in the list is shown at the top, with the other below it, and both appear exactly
  // once.
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"r", 0}, {"x", 0}, {"y", 1}}));
  tapRow("x");
  tapRow("y");
  // Tapping the two nodes reports nothing, so the loop stays in the data as it was.
  EXPECT_TRUE(handed.empty());
  // X already appears at the top, but its stored parent is Y, so the drop is a real change and is
  // taken. It breaks the loop: X loses its parent and Y stays under X.
  EXPECT_TRUE(dragTo("x", list()->stripRect().center()));
  EXPECT_EQ(parentsHanded(), (std::vector<P>{std::nullopt, std::nullopt, "x"}));
}

TEST_F(NetworkMonitorDialogTest, AnEmptyTreeOffersDiscoverAndNoEditor) {
  open({});
  EXPECT_TRUE(visible("network-monitor-dialog-no-selection"));
  childNamed<QPushButton>(*dialog, "network-monitor-dialog-discover-network")->click();
  EXPECT_TRUE(childNamed<QPushButton>(*dialog, "network-monitor-dialog-tab-discover")->isChecked());
  EXPECT_TRUE(visible("network-monitor-dialog-discover-page"));
  // The Discover page is in front at this point, so the new node has to bring the tree back by
  // itself.
  add("router");
  EXPECT_TRUE(visible("network-monitor-dialog-tree"));  // a new node shows the tree tab
  // Looked up directly and not through visible(), because the placeholder has to be gone and not
  // merely hidden. The settle() inside add() has already carried out any deferred deletion.
  EXPECT_FALSE(dialog->findChild<QWidget*>("network-monitor-dialog-no-selection"));
}

}  // namespace

}  // namespace network_monitor_dialog_test
