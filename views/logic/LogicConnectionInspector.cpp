/*
 * Shows one selected wire as a form and hands each edit to the owner's Actions, without changing
 * the sheet itself. showConnection is the usual way in: for the wire already shown it only
 * refreshes the record the form holds, and otherwise it goes through showAsNew, which prepares the
 * rows and gives the form a new record. The rows read blocks and ports through sheet_, a plain
 * pointer, so the last sheet passed in must stay alive while the inspector uses it. Typed names
 * are kept apart, in the LogicTextCache.
 */
#include "views/logic/LogicConnectionInspector.h"

#include <algorithm>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "models/LogicLayout.h"
#include "models/LogicWiring.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/logic/LogicSwitchControl.h"
#include "views/logic/LogicTextCache.h"

namespace orbisane::views::logic {

namespace {

using W = LogicConnection;
using forms::EmptyStored;
using forms::Option;

// Part of the form's key; keepNameText looks for the name field under this text followed by
// "-name".
constexpr const char* kNames = "logic-studio-connection";
constexpr int kInset = 16;
constexpr int kRemoveGap = 10;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The id is the stored value and the label only what is shown, so blocks with equal labels remain
// separate choices.
std::vector<Option> blockOptions(const LogicSheet& sheet) {
  std::vector<Option> options;
  for (const LogicNode& node : sheet.nodes())
    options.push_back({Json(node.id()), getLogicNodeDisplayLabel(node)});
  return options;
}

// Input ports 1 to m: m is the wire's port, the target's port count or 1, whichever is largest.
std::vector<Option> portOptions(const LogicSheet& sheet, const LogicConnection& wire) {
  // Starting from the wire's own port keeps it in the list: port 3 on a target with 2 ports still
  // gives inputs 1 to 3. A target that is not in the sheet adds nothing.
  int count = std::max(1, wire.targetPort());
  if (const LogicNode* target = findLogicNode(sheet, wire.targetNodeId()))
    count = std::max(count, logicInputPortCount(sheet, *target));
  std::vector<Option> options;
  for (int k = 1; k <= count; ++k) options.push_back({Json(k), "Input " + std::to_string(k)});
  return options;
}

// Order and labels count, so a renamed block makes the lists differ. Passing both ends lets
// std::equal return false for lists of different length.
bool sameOptions(const std::vector<Option>& a, const std::vector<Option>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Option& x, const Option& y) {
    return x.shown == y.shown && x.value == y.value;
  });
}

forms::Control removeButton(std::function<void()> remove) {
  return forms::customControl(
      [remove](forms::FieldEditor& editor) -> QWidget* {
        auto* box = new QWidget(editor.host());
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, kRemoveGap, 0, 0);
        QPushButton* button = plainButton(QStringLiteral("Remove connection"));
        button->setObjectName("logic-studio-remove-connection");
        // In a dialog, an auto-default button can be pressed by Enter in a text field, which here
        // would remove the wire.
        button->setAutoDefault(false);
        // With the box as context, the connection ends when the box is destroyed.
        QObject::connect(button, &QPushButton::clicked, box, remove);
        column->addWidget(button);
        return box;
      },
      {}, false);
}

}  // namespace

LogicConnectionInspector::LogicConnectionInspector(const LogicSheet& sheet, const LogicConnection& wire,
                                                   LogicTextCache& texts, Actions actions, QWidget* parent)
    : QScrollArea(parent), id_(wire.id()), texts_(texts), actions_(std::move(actions)), sheet_(&sheet) {
  setObjectName(qt("logic-studio-connection-inspector-" + id_));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // The content takes its place before it is filled: moved there later, every control in it would be
  // styled again.
  auto* content = new QWidget;
  setWidget(content);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(kInset, kInset, kInset, kInset);
  form_ = new forms::FormView({}, {}, content);
  column->addWidget(form_);
  column->addStretch(1);
  showConnection(sheet, wire);
}

void LogicConnectionInspector::showConnection(const LogicSheet& sheet, const LogicConnection& wire) {
  sheet_ = &sheet;
  // The constructor has already set id_ to this wire's id, so the first show is recognised by the
  // form having no source yet.
  if (form_->source() == nullptr || wire.id() != id_) {
    showAsNew(sheet, wire);
    return;
  }
  // The cast holds because showAsNew gives the form a RecordForm<W> and nothing else here sets a
  // source.
  auto* held = static_cast<forms::RecordForm<W>*>(form_->source());
  held->take(wire);
  form_->showStoredChanges();
}

void LogicConnectionInspector::showAsNew(const LogicSheet& sheet, const LogicConnection& wire) {
  sheet_ = &sheet;
  const bool first = form_->source() == nullptr;
  id_ = wire.id();
  setObjectName(qt("logic-studio-connection-inspector-" + id_));
  std::vector<Option> blocks = blockOptions(sheet);
  // The table is kept while the blocks are equal, so what its rows need from the current wire or
  // sheet must be looked up when they are used.
  if (first || !sameOptions(blocks, blocks_)) {
    blocks_ = std::move(blocks);
    // Reads sheet_ at the time of the call, so a kept table sees the current blocks and not those
    // of the sheet it was made with.
    const auto hasBlocks = [this](const W&) { return !sheet_->nodes().empty(); };
    // Works out the ports for the wire being shown, since a kept table still carries the port list
    // of the wire it was built for.
    const auto ports = [this](const W& w) { return forms::RowLook{{}, {}, portOptions(*sheet_, w)}; };
    // The Remove row likewise reads id_ on the click, so it removes the wire now shown.
    table_ = {
        forms::row(&W::name, "Connection name", forms::textField(), ""),
        forms::row(&W::sourceNodeId, "Source",
                   forms::dropdown(blocks_, {}, EmptyStored::UnlistedShownAsFirst), "")
            .named("source")
            .shownWhen(hasBlocks),
        forms::row(&W::targetNodeId, "Target",
                   forms::dropdown(blocks_, {}, EmptyStored::UnlistedShownAsFirst), "")
            .named("target")
            .shownWhen(hasBlocks),
        forms::row(&W::targetConnector, "Target connector",
                   forms::dropdown({{Json("in"), "in"}, {Json("gate"), "gate"}}, {},
                                   EmptyStored::UnlistedShownAsFirst),
                   ""),
        forms::row(&W::targetPort, "Input port",
                   forms::dropdown(portOptions(sheet, wire), {}, EmptyStored::UnlistedShownAsFirst), "")
            .shownWhen([](const W& w) { return w.targetConnector() == "in"; })
            .follows(ports),
        forms::row(&W::enabled, "", logicSwitch("Enabled", "Disabled"), ""),
        forms::part("remove", "", removeButton([this] { actions_.remove(id_); })),
    };
  }
  // The same rows fill in place with the wire under its key, even the key it had; rows of another table
  // are built anew.
  form_->showSource(
      forms::FormKey{kNames, id_, ""},
      std::make_shared<forms::RecordForm<W>>(table_, wire, [this](const forms::FormEdit<W>& edit) {
        // A changed port goes out as a number through setPort; any other edit sends the whole
        // changed wire. The test for empty comes first, because front needs an element.
        const bool port = !edit.fields.empty() && edit.fields.front().key == "targetPort";
        if (port) {
          actions_.setPort(id_, edit.next.targetPort());
        } else {
          actions_.update(edit.next);
        }
      }));
  verticalScrollBar()->setValue(0);
  // Must follow showSource, which may have built the name field anew.
  keepNameText();
}

// The name field shows the text last typed for this wire while the dialog is open.
void LogicConnectionInspector::keepNameText() {
  auto* name = form_->findChild<QLineEdit*>("logic-studio-connection-name");
  if (name == nullptr) return;
  // The id in the key gives each wire its own kept text.
  const std::string key = id_ + ":name";
  {
    // setText emits textChanged; blocking it keeps the restored text from passing as an edit.
    const QSignalBlocker quiet(name);
    name->setText(texts_.textFor(key, name->text()));
  }
  // The same field may serve several wires. The old connection still holds the former wire's key,
  // so without this a typed name would be stored under both.
  disconnect(nameKept_);
  nameKept_ = connect(name, &QLineEdit::textEdited, this,
                      [this, key](const QString& text) { texts_.store(key, text); });
}

}  // namespace orbisane::views::logic
