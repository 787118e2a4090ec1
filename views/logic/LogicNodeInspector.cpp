/*
 * Edits one block of a logic sheet in a scrolling column of forms, link lists and a "Connect to"
 * box, with two buttons fixed below. The constructor builds the controls for one block id;
 * showNode later refills them from a newer sheet. Edits do not change the sheet here: they leave
 * through the callbacks as a changed copy of the block or as ids. Texts typed into the fields are
 * also kept in a shared cache under the block's id, so that a text survives the inspector being
 * made again. Changing category, type or command drops the cached texts that belonged to the old
 * choice.
 */
#include "views/logic/LogicNodeInspector.h"

#include <cmath>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicLayout.h"
#include "models/LogicWiring.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/FormComboBox.h"
#include "views/logic/LogicConfigSources.h"
#include "views/logic/LogicConfigTables.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicLinkList.h"
#include "views/logic/LogicSwitchControl.h"
#include "views/logic/LogicTextCache.h"

namespace orbisane::views::logic {

namespace {

using N = LogicNode;
using forms::EmptyStored;
using forms::FormRow;
using forms::Option;

constexpr const char* kNames = "logic-studio-node";
constexpr const char* kConfigNames = "logic-studio-config";
constexpr const char* kParameterPrefix = "parameter-";
constexpr int kInset = 16;
constexpr int kLinksGap = 8;
constexpr int kConnectGap = 10;
constexpr int kButtonGap = 8;
// These belong to the block itself and not to its settings. keepTexts looks up their fields by
// these keys, and dropConfigurationTexts spares them when category or type changes.
constexpr const char* kTextFields[] = {"name", "x", "y", "inputCount"};

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::vector<Option> categoryOptions() {
  std::vector<Option> options;
  // Each key of the palette order must have a category, since the lookup is dereferenced
  // unchecked.
  for (std::string_view key : logicPaletteOrder())
    options.push_back({Json(std::string(key)), std::string(findLogicCategory(key)->title)});
  return options;
}

std::vector<Option> typeOptions(const std::string& category) {
  const LogicCategory* known = findLogicCategory(category);
  std::vector<Option> options;
  // A category that is not known offers the types of "trigger", which therefore has to exist in
  // the catalogue.
  for (std::string_view type : (known ? *known : *findLogicCategory("trigger")).types)
    options.push_back({Json(std::string(type)), std::string(type)});
  return options;
}

std::vector<Option> sendingOptions() {
  return {{Json("on-change"), "On change"},
          {Json("on-update"), "Every update"},
          {Json("interval"), "Interval"},
          {Json("threshold"), "Threshold"},
          {Json("threshold-or-interval"), "Threshold/interval"}};
}

double typed(const Json& value) { return value.is_number() ? value.get<double>() : 0.0; }

// X or Y: shown rounded to a whole number; a typed number is clamped to the canvas, not snapped, and a
// text that is no finite number counts as 0.
FormRow<N> positionRow(ReadOnly<double> N::*member, const char* caption) {
  FormRow<N> row = forms::row(member, caption, forms::numberField(), "");
  // Halves round away from zero, so a stored 12.5 shows as 13 while the block keeps 12.5 until the
  // field is edited.
  row.read = [member](const N& node) { return Json(std::llround((node.*member)())); };
  row.write = [member](const N& node, const Json& value) {
    // A typed 12.5 is stored as it is, and -5 becomes 0.
    return node.with(member, std::clamp(typed(value), 0.0, LogicGeometry::kMaxPosition));
  };
  return row;
}

// Inputs: a typed number rounded (halves away from zero) and clamped to 1 .. 64; no number counts as 0.
FormRow<N> inputsRow() {
  FormRow<N> row = forms::row(&N::inputCount, "Inputs", forms::numberField(), "");
  row.info.integral = false;  // a decimal is read, then rounded
  row.write = [](const N& node, const Json& value) {
    const double rounded = std::round(typed(value));
    // 2.5 becomes 3, 0 becomes 1 and 100 becomes 64. The clamp comes before the cast, because
    // casting a double beyond the range of int is undefined.
    return node.with(&N::inputCount,
                     static_cast<int>(std::clamp(rounded, 1.0, double(LogicConnection::kMaxPort))));
  };
  return row;
}

forms::FormTable<N> headTable() {
  return {
      forms::row(&N::name, "Label", forms::textField(), ""),
      forms::row(&N::category, "Category",
                 forms::dropdown(categoryOptions(), {}, EmptyStored::UnlistedShownAsFirst), ""),
      forms::row(&N::type, "Type",
                 forms::dropdown(typeOptions("trigger"), {}, EmptyStored::UnlistedShownAsFirst), "")
          .follows([](const N& node) {
            // The options given above are only the starting list; this replaces them with the
            // types of the block's present category.
            return forms::RowLook{{}, {}, typeOptions(node.category())};
          }),
      positionRow(&N::x, "X"),
      positionRow(&N::y, "Y").besidePrevious(),
  };
}

forms::FormTable<N> portsTable() {
  return {
      inputsRow(),
      forms::row(&N::outputSending, "Output",
                 forms::dropdown(sendingOptions(), {}, EmptyStored::UnlistedShownAsFirst), "")
          .besidePrevious(),
  };
}

// One table for every block, so that showing a block under another key refills the same switches.
const forms::FormTable<N>& switchesTable() {
  static const forms::FormTable<N> table = {
      forms::row(&N::gateEnabled, "", logicSwitch("Gate", "Gate off"), "").shownWhen([](const N& node) {
        // switchesShown repeats this condition and the one on canUseGateConnector, so a change
        // here has to be made there too.
        return node.category() != "input" && node.category() != "action";
      }),
      forms::row(&N::awaitAllInputs, "", logicSwitch("Await all inputs", "Any input"), ""),
      forms::row(&N::gateInverted, "", logicSwitch("Inverted gate", "Normal gate"), "")
          .shownWhen([](const N& node) { return canUseGateConnector(node); }),
      forms::row(&N::forceOutputOnGateOpen, "", logicSwitch("Force output sending", "No force output"), "")
          .named("force-output")
          .shownWhen([](const N& node) { return canUseGateConnector(node); }),
  };
  return table;
}

// Which switches the block shows: the switches are shown anew under another key when it changes.
std::string switchesShown(const N& node) {
  // Gives two characters, one per condition: "gu" when both hold, "g-" when only the Gate switch
  // shows, "--" when neither does. The result goes into the form key, so blocks with the same id
  // and the same switches share a key.
  const bool gate = node.category() != "input" && node.category() != "action";
  return std::string(gate ? "g" : "-") + (canUseGateConnector(node) ? "u" : "-");
}

QLabel* sectionCaption(const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text));
  label->setFont(logicFont(11, QFont::DemiBold));
  label->setStyleSheet(QStringLiteral("color: #6B7080;"));
  return label;
}

std::string labelOf(const LogicSheet& sheet, const std::string& id) {
  // A wire names its blocks by id alone, so the block may not be found in the sheet; the row then
  // still has a title.
  const LogicNode* node = findLogicNode(sheet, id);
  return node ? getLogicNodeDisplayLabel(*node) : "Unknown block";
}

std::vector<LogicLink> inputLinksOf(const LogicSheet& sheet, const std::string& id) {
  std::vector<LogicLink> links;
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.targetNodeId() != id) continue;
    // A wire into the gate has no port number worth showing; one into input 2 reads "Port 2".
    const std::string port =
        wire.targetConnector() == "gate" ? "Gate port" : "Port " + std::to_string(wire.targetPort());
    links.push_back({wire.id(), labelOf(sheet, wire.sourceNodeId()), port});
  }
  return links;
}

std::vector<LogicLink> outputLinksOf(const LogicSheet& sheet, const std::string& id) {
  std::vector<LogicLink> links;
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.sourceNodeId() == id) links.push_back({wire.id(), labelOf(sheet, wire.targetNodeId()), ""});
  }
  return links;
}

}  // namespace

// The order of the steps matters: buildForms makes the controls, showNode fills the ones that
// depend on the whole sheet, and keepTexts lays the cached texts over them last. The text cache is
// held by reference and has to outlive the inspector. Without sources, a default set made from no
// data stands in, so sources_ can be dereferenced later.
LogicNodeInspector::LogicNodeInspector(const LogicSheet& sheet, const LogicNode& node, LogicTextCache& texts,
                                       Actions actions, std::shared_ptr<const LogicConfigSources> sources,
                                       QWidget* parent)
    : QScrollArea(parent),
      id_(node.id()),
      texts_(texts),
      actions_(std::move(actions)),
      sources_(sources ? std::move(sources) : LogicConfigSources::of(nullptr)) {
  setObjectName(qt("logic-studio-node-inspector-" + id_));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The content takes its place before it is filled: moved there later, every control in it would be
  // styled again.
  auto* content = new QWidget;
  setWidget(content);
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins(kInset, kInset, kInset, kInset);
  column_->setSpacing(theme::kFieldGap);
  buildForms(node);
  column_->addStretch(1);
  showNode(sheet, node);
  // Before showNode this would be undone, as the stored values could replace the cached texts.
  keepTexts();
}

LogicNodeInspector::~LogicNodeInspector() = default;

// Makes the parts in the order they stand in the column. The form widgets get the content as
// parent from the start, for the reason given in the constructor.
void LogicNodeInspector::buildForms(const LogicNode& node) {
  QWidget* content = column_->parentWidget();
  head_ = new forms::FormView({}, {}, content);
  ports_ = new forms::FormView({}, {}, content);
  switches_ = new forms::FormView({}, {}, content);
  const forms::FormKey key{kNames, id_, ""};
  forms::showForm<N>(*head_, key, headTable(), node, reporter());
  forms::showForm<N>(*ports_, key, portsTable(), node, reporter());
  // The key carries the switches shown next to the id, so it changes with them and showNode can
  // pass the same kind of key.
  forms::showForm<N>(*switches_, forms::FormKey{kNames, id_ + ":" + switchesShown(node), ""}, switchesTable(),
                     node, reporter());
  column_->addWidget(head_);
  addConfigurationFields(column_, node);
  column_->addWidget(ports_);
  column_->addWidget(divider());
  column_->addWidget(buildLinks());
  column_->addWidget(divider());
  column_->addWidget(switches_);
  column_->addSpacing(kConnectGap);
  column_->addWidget(buildConnectTo(column_->parentWidget()));
  // Clone block and Remove block stand below the scrolling fields, in view however long they are.
  buttons_ = buildButtons();
  // The parent is the scroll area and not its content, so the buttons do not scroll. The margin
  // below reserves a strip of their height under the viewport, which resizeEvent fills.
  buttons_->setParent(this);
  setViewportMargins(0, 0, 0, buttons_->sizeHint().height());
}

void LogicNodeInspector::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  const int height = buttons_->sizeHint().height();
  // No layout holds the buttons, so they are placed by hand at the bottom: in an area 600 high
  // with buttons 50 high they start at 550.
  buttons_->setGeometry(0, this->height() - height, width(), height);
}

void LogicNodeInspector::addConfigurationFields(QVBoxLayout* column, const LogicNode& node) {
  config_ = new forms::FormView({}, {}, column->parentWidget());
  config_->setObjectName(kConfigNames);
  column->addWidget(config_);
  // Needs config_ to exist, since it compares the form's key with the block's.
  showConfiguration(node);
}

// Shows the settings fields for the block's present choice. The key joins the id and the field
// set, so it stays equal while only values change and differs once other fields are needed.
void LogicNodeInspector::showConfiguration(const LogicNode& node) {
  const forms::FormKey key{kConfigNames, id_ + "|" + configFieldSetKey(node), ""};
  const auto report = [this](const forms::FormEdit<N>& edit) {
    const bool commandChosen = !edit.fields.empty() && edit.fields.front().key == "commandId";
    // The old command's parameter texts go before the patch is reported: the report can lead to
    // new fields being made, which would otherwise pick those texts up from the cache.
    if (commandChosen) dropConfigurationTexts(true);
    actions_.patch(edit.next);
  };
  // With the same field set no table is built and the text fields are not connected again; a
  // second connection would store each change twice.
  if (config_->key() == key) {
    forms::showForm<N>(*config_, key, {}, node, report);
    return;
  }
  const forms::FormTable<N> table = buildNodeConfigFields(node, *sources_);
  forms::showForm<N>(*config_, key, table, node, report);
  config_->setVisible(!table.empty());
  // Has to follow showForm, because it finds the fields by name among the form's children.
  keepConfigurationTexts();
}

// The cache key of a settings field: "<id>:<key>", or "<id>:cmd:<key>" for a command's parameter.
void LogicNodeInspector::keepConfigurationTexts() {
  const forms::FormSource* source = config_->source();
  for (std::size_t row = 0; row < source->rowCount(); ++row) {
    const forms::FieldInfo& info = source->info(row);
    const bool parameter = info.name.rfind(kParameterPrefix, 0) == 0;
    // For a block "n1", a field with the key "level" is cached as "n1:level", and a command
    // parameter with that key as "n1:cmd:level". The extra part lets dropConfigurationTexts find
    // parameters alone and keeps the two from colliding.
    const std::string key = id_ + ":" + (parameter ? "cmd:" : "") + info.key;
    // Has to match the object name the form gives the control: the form's name, a dash and the
    // row's name, or its key in kebab case when it has none. A row without such a text control is
    // passed over.
    const QString name =
        qt(std::string(kConfigNames) + "-" + (info.name.empty() ? forms::kebabCase(info.key) : info.name));
    if (auto* line = config_->findChild<QLineEdit*>(name)) {
      // Putting the cached text back is no edit, so it must not be reported as one.
      const QSignalBlocker quiet(line);
      line->setText(texts_.textFor(key, line->text()));
      // textChanged also fires for text set by code, so a refill that does not block signals
      // reaches the cache as well.
      connect(line, &QLineEdit::textChanged, this,
              [this, key](const QString& text) { texts_.store(key, text); });
    } else if (auto* box = config_->findChild<QPlainTextEdit*>(name); box != nullptr && !box->isReadOnly()) {
      const QSignalBlocker quiet(box);
      const QString text = texts_.textFor(key, box->toPlainText());
      // setPlainText resets the cursor and the undo history, so it is called only for a different
      // text.
      if (text != box->toPlainText()) box->setPlainText(text);
      connect(box, &QPlainTextEdit::textChanged, this,
              [this, key, box] { texts_.store(key, box->toPlainText()); });
    }
  }
}

// Removes this block's cached settings texts: those of command parameters alone, or everything
// except the texts named in kTextFields. With parametersOnly, "n1:cmd:level" goes and "n1:level"
// stays; without it both go and "n1:name" stays.
void LogicNodeInspector::dropConfigurationTexts(bool parametersOnly) {
  // The colon ends the id, so the prefix of "n1" does not match keys of "n10".
  const std::string prefix = id_ + ":";
  texts_.dropWhere([&](const std::string& key) {
    if (key.rfind(prefix, 0) != 0) return false;
    const std::string field = key.substr(prefix.size());
    if (parametersOnly) return field.rfind("cmd:", 0) == 0 || field == "commandParameters";
    return std::none_of(std::begin(kTextFields), std::end(kTextFields),
                        [&](const char* head) { return field == head; });
  });
}

QWidget* LogicNodeInspector::buildLinks() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // Both lists get the same callbacks, since a wire is selected or removed by its id whichever end
  // is at this block.
  const LogicLinkList::Actions links{[this](const std::string& id) { actions_.selectConnection(id); },
                                     [this](const std::string& id) { actions_.removeConnection(id); }};
  inputLinks_ = new LogicLinkList("logic-studio-input-link-", QStringLiteral("No input links"), links, box);
  outputLinks_ =
      new LogicLinkList("logic-studio-output-link-", QStringLiteral("No output links"), links, box);
  column->addWidget(sectionCaption("INPUT LINKS"));
  column->addWidget(inputLinks_);
  column->addSpacing(kLinksGap);
  column->addWidget(sectionCaption("OUTPUT LINKS"));
  column->addWidget(outputLinks_);
  return box;
}

// Every choice runs "Connect to", also of the entry already shown: the box reacts to activation, not
// to a change of its entry, and shows its first entry again afterwards.
QWidget* LogicNodeInspector::buildConnectTo(QWidget* host) {
  QVBoxLayout* pair = labeledColumn(QStringLiteral("Connect to"), host);
  connectTo_ = new forms::FormComboBox(pair->parentWidget());
  connectTo_->setObjectName("logic-studio-connect-to");
  pair->addWidget(connectTo_);
  connect(connectTo_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= connectTargets_.size()) return;
    // Copied, because the callback below can lead to showConnectTargets, which replaces the list.
    const std::string target = connectTargets_[static_cast<std::size_t>(index)].first;
    {
      const QSignalBlocker quiet(connectTo_);
      // Done before the callback runs, so the box is already back at its first entry if the
      // targets are refilled.
      connectTo_->setCurrentIndex(0);
    }
    // The "No other blocks" entry carries no id and connects nothing.
    if (!target.empty()) actions_.connectTo(target);
  });
  return pair->parentWidget();
}

QWidget* LogicNodeInspector::buildButtons() {
  auto* row = new QWidget;
  row->setObjectName("logic-studio-node-buttons");
  row->setAutoFillBackground(true);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(kInset, kButtonGap, kInset, kInset);
  line->setSpacing(kButtonGap);
  QPushButton* clone = plainButton(QStringLiteral("Clone block"));
  clone->setObjectName("logic-studio-clone-node");
  QPushButton* remove = plainButton(QStringLiteral("Remove block"));
  remove->setObjectName("logic-studio-remove-node");
  for (QPushButton* button : {clone, remove}) {
    button->setAutoDefault(false);
    line->addWidget(button, 1);
  }
  connect(clone, &QPushButton::clicked, this, [this] { actions_.clone(id_); });
  connect(remove, &QPushButton::clicked, this, [this] { actions_.remove(id_); });
  return row;
}

// Brings the controls in line with a newer state of the same block; the id was fixed at
// construction. The first two forms have the same rows for any block and take the new values
// directly, while the settings and switches can need other rows and go through a key.
void LogicNodeInspector::showNode(const LogicSheet& sheet, const LogicNode& node) {
  for (forms::FormView* form : {head_, ports_}) {
    // The cast relies on buildForms having filled both forms through showForm with this record
    // type. The block is taken first, since the next line shows what differs from it.
    static_cast<forms::RecordForm<N>*>(form->source())->take(node);
    form->showStoredChanges();
  }
  showConfiguration(node);
  forms::showForm<N>(*switches_, forms::FormKey{kNames, id_ + ":" + switchesShown(node), ""}, switchesTable(),
                     node, reporter());
  inputLinks_->showLinks(inputLinksOf(sheet, id_));
  outputLinks_->showLinks(outputLinksOf(sheet, id_));
  showConnectTargets(sheet);
}

// Lists the other blocks in sheet order. connectTargets_ and the entries of the box run in
// parallel, which is how an activated index finds its block id.
void LogicNodeInspector::showConnectTargets(const LogicSheet& sheet) {
  std::vector<std::pair<std::string, std::string>> targets;
  for (const LogicNode& other : sheet.nodes()) {
    if (other.id() != id_) targets.emplace_back(other.id(), getLogicNodeDisplayLabel(other));
  }
  if (targets.empty()) targets.emplace_back("", "No other blocks");
  // An unchanged list leaves the box alone, so a popup that is open is not emptied by an unrelated
  // update.
  if (targets == connectTargets_) return;
  connectTargets_ = std::move(targets);
  // Clearing and adding entries changes the current index, which must not be signalled as a
  // choice.
  const QSignalBlocker quiet(connectTo_);
  connectTo_->clear();
  for (const auto& [id, label] : connectTargets_) connectTo_->addItem(qt(label));
  connectTo_->setCurrentIndex(0);
}

// Puts a position into the X and Y fields without reporting an edit. The text is rounded as in
// positionRow, so 12.6 shows as 13.
void LogicNodeInspector::followPosition(double x, double y) {
  const std::pair<const char*, double> fields[] = {{"x", x}, {"y", y}};
  for (const auto& [field, value] : fields) {
    const QString text = QString::number(std::llround(value));
    // The cache is updated too, or an inspector made later for this block would show the position
    // typed before.
    texts_.store(id_ + ":" + field, text);
    if (auto* edit = findChild<QLineEdit*>(qt(std::string(kNames) + "-" + field))) {
      const QSignalBlocker quiet(edit);
      edit->setText(text);
    }
  }
}

// The text fields show the texts last typed for this block while the dialog is open.
void LogicNodeInspector::keepTexts() {
  for (const char* field : kTextFields) {
    // The names follow the form's own: "name" is looked for as "logic-studio-node-name".
    auto* edit = findChild<QLineEdit*>(qt(std::string(kNames) + "-" + forms::kebabCase(field)));
    if (edit == nullptr) continue;
    const std::string key = id_ + ":" + field;
    {
      const QSignalBlocker quiet(edit);
      edit->setText(texts_.textFor(key, edit->text()));
    }
    // textEdited fires only for typing, unlike the textChanged used for the settings, so values
    // set by code stay out of the cache here.
    connect(edit, &QLineEdit::textEdited, this,
            [this, key](const QString& text) { texts_.store(key, text); });
  }
}

forms::FormEditReport<N> LogicNodeInspector::reporter() {
  return [this](const forms::FormEdit<N>& edit) {
    // Only the first changed field decides how the edit is reported; an edit that lists none is
    // treated as a plain patch.
    reportEdit(edit.next, edit.fields.empty() ? std::string() : edit.fields.front().key);
  };
}

// Category and type leave through their own callbacks with just the new value, as the block's
// settings hang on them; any other field sends the whole changed block. The cached settings texts
// are dropped before the callback, so that fields made in response start from the block's values.
void LogicNodeInspector::reportEdit(const LogicNode& next, const std::string& field) {
  if (field == "category") {
    dropConfigurationTexts(false);
    actions_.setCategory(id_, next.category());
  } else if (field == "type") {
    dropConfigurationTexts(false);
    actions_.setType(id_, next.type());
  } else {
    actions_.patch(next);
  }
}

}  // namespace orbisane::views::logic
