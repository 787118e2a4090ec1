/*
 * Shows the command catalogue beside editors for the selected command, with one working state
 * behind them all. A user's edit goes into that state, which hands back the report for the change
 * callback, and then the drop-downs are refreshed from the state. Selecting a command rebuilds the
 * whole right side, while an edit leaves the text fields alone so that typing is not disturbed.
 * Each drop-down remembers the value it shows, which keeps a repeated choice of the same entry
 * silent.
 */
#include "views/commands/CommandPickerView.h"

#include <optional>
#include <utility>

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/commands/ChoiceListModel.h"
#include "views/commands/CommandCatalogueList.h"
#include "views/controls/DialogParts.h"
#include "views/controls/KnxAddressField.h"

namespace orbisane::views::commands {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }
QString paramName(const std::string& key) { return text("command-picker-param-" + key); }

// The width comes from a fixed minimum of 12 characters and not from the entries. Uniform item
// sizes spare the popup list from measuring each row, which matters for long lists.
QComboBox* dropDown(const QString& name, QWidget* host) {
  auto* box = new QComboBox(host);
  box->setObjectName(name);
  styleFieldInput(box);
  // Sized without measuring every entry: a list may hold every object of the project.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(12);
  if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
  return box;
}

QLabel* greyText(const QString& shown, const QString& name) {
  QLabel* label = mutedLabel(shown);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

// The index of the value among the box's entries; -1 when it is none of them.
int indexOf(const QComboBox* box, const std::string& value) { return box->findData(text(value)); }

// Name of the dynamic property in which a box keeps the value it last showed; showEntry writes it
// and newChoice compares against it.
constexpr const char* kShown = "shownValue";

// Shows the entry at the index and remembers its value as the one shown.
void showEntry(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  // Qt emits activated even when the user picks the entry that is already current, so the index
  // alone cannot tell a real change. In an empty box the entry has no data, and the remembered
  // value is then invalid.
  box->setProperty(kShown, box->itemData(index));
}

// The value of the entry the user chose, or none when it is the entry that was shown.
std::optional<std::string> newChoice(QComboBox* box, int index) {
  const QVariant value = box->itemData(index);
  if (value == box->property(kShown)) return std::nullopt;
  return value.toString().toStdString();
}

}  // namespace

// The member order matters: inputs_ refers into the object shared_ owns, and state_ is built from
// inputs_, so they must stay declared in that order. The close closure is copied into both the
// title band and the bottom band.
CommandPickerView::CommandPickerView(CommandPickerInputs inputs, CommandChanged onCommandChanged,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent),
      shared_(std::make_shared<const CommandPickerInputs>(std::move(inputs))),
      inputs_(*shared_),
      state_(inputs_.initialCommandId, inputs_.initialParameters, inputs_.pages, inputs_.panels),
      onCommandChanged_(std::move(onCommandChanged)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(theme::kDialogSideMargin, theme::kDialogTopMargin, theme::kDialogSideMargin,
                             theme::kDialogBottomMargin);
  column->setSpacing(12);
  column->addWidget(titleBand(close));
  column->addWidget(divider());
  column->addWidget(middleBand(), 1);
  column->addWidget(divider());
  column->addWidget(bottomBand(close));
  showTitle();
  // An initial id that resolves to no command selects nothing in the list, and showParameters then
  // shows the page for no command.
  bands_.list().setSelected(state_.command() ? state_.commandId() : std::nullopt);
  showParameters();
}

QWidget* CommandPickerView::titleBand(std::function<void()> close) {
  return bands_.titleBand(this, std::move(close));
}

QWidget* CommandPickerView::middleBand() {
  return bands_.middleBand(this, [this](const SystemCommandDefinition& command) { select(command); });
}

QWidget* CommandPickerView::bottomBand(std::function<void()> close) {
  return bands_.doneBand(this, std::move(close), true);
}

void CommandPickerView::reportFirstFrame() {
  // The flag is set before anything is reported, so a call made from within the change callback
  // finds it set and returns.
  if (std::exchange(firstFrameDone_, true)) return;
  bands_.list().showSelected();
  report(state_.firstReport());
}

// The state changes first and the screen follows. The report goes out last, so the callback runs
// when title, list and editors already show the new command.
void CommandPickerView::select(const SystemCommandDefinition& command) {
  const CommandReport made = state_.selectCommand(command);
  showTitle();
  bands_.list().setSelected(command.id);
  showParameters();
  report(made);
}

// An empty report means there is nothing to tell, and the callback itself may be empty; either way
// the call does nothing.
void CommandPickerView::report(const std::optional<CommandReport>& made) {
  if (made && onCommandChanged_) onCommandChanged_(made->commandId, made->categoryId, made->parameters);
}

void CommandPickerView::showTitle() { bands_.showTitle(state_.command()); }

void CommandPickerView::showParameters() {
  // These pointers lead into the page about to be replaced. They are dropped first so that no
  // later refresh reaches the editors of the former command.
  choices_.clear();
  panelBox_ = nullptr;
  pageBox_ = nullptr;
  noPages_ = nullptr;
  const SystemCommandDefinition* command = state_.command();
  if (command == nullptr) {
    bands_.showPage(nullptr);
    return;
  }
  auto* content = new QWidget;
  QVBoxLayout* column = bands_.pageColumn(content, *command);
  if (state_.isPageNavigation()) addNavigationEditor(column, content);
  for (const std::string& key : editedParameterKeys(*command)) addParameterEditor(key, column, content);
  column->addStretch(1);
  bands_.showPage(content);
  // The page box is created empty and gets its entries only here, through refreshNavigation, so
  // this call must follow the building of the editors.
  refreshChoices();
}

void CommandPickerView::addNavigationEditor(QVBoxLayout* column, QWidget* host) {
  // Without panels, panelBox_ and pageBox_ stay null, which refreshNavigation takes as its sign to
  // do nothing. The close-popup field is added in both cases.
  if (inputs_.panels.empty()) {
    column->addWidget(greyText("No panels yet - create one first.", "command-picker-no-panels"));
  } else {
    panelBox_ = dropDown("command-picker-panel", host);
    for (const PanelSpec& panel : inputs_.panels) panelBox_->addItem(text(panel.name()), text(panel.id()));
    // The new panel must be in the state before the refresh, because the page list is filtered by
    // the panel id held there.
    connect(panelBox_, &QComboBox::activated, this, [this](int index) {
      const std::optional<std::string> panel = newChoice(panelBox_, index);
      if (!panel) return;
      report(state_.updatePanel(*panel));
      refreshNavigation();
    });
    column->addWidget(captionedField("Function (Panel)", panelBox_));
    pageBox_ = dropDown("command-picker-page", host);
    connect(pageBox_, &QComboBox::activated, this, [this](int index) {
      const std::optional<std::string> page = newChoice(pageBox_, index);
      if (!page) return;
      report(state_.updatePage(*page));
      refreshNavigation();
    });
    // This text and the page box share one field under the same caption; refreshNavigation shows
    // one and hides the other.
    noPages_ = greyText("No pages under this panel yet.", "command-picker-no-pages");
    auto* pageField = new QWidget(host);
    auto* pageColumn = new QVBoxLayout(pageField);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(theme::kCaptionGap);
    pageColumn->addWidget(fieldCaption("Page"));
    pageColumn->addWidget(pageBox_);
    pageColumn->addWidget(noPages_);
    column->addWidget(pageField);
  }
  auto* closePopup = new QLineEdit(text(state_.text("closePopup")), host);
  closePopup->setObjectName("command-picker-close-popup");
  styleFieldInput(closePopup);
  // textEdited fires for the user's typing and not for setText, so filling the field from the
  // state reports nothing.
  connect(closePopup, &QLineEdit::textEdited, this, [this](const QString& typed) {
    report(state_.updateParameter("closePopup", typed.toStdString()));
  });
  column->addWidget(captionedField("Close popup if opened (0 disable, 1 enable)", closePopup));
}

// With no command id the editor is looked up under an empty one. Sound parameters use the same
// drop-down as other choices and differ just in the entry shown for an unknown value.
void CommandPickerView::addParameterEditor(const std::string& key, QVBoxLayout* column, QWidget* host) {
  ParameterEditor editor = parameterEditor(key, state_.commandId().value_or(""), inputs_, state_);
  QWidget* input = nullptr;
  switch (editor.kind) {
    case ParameterEditorKind::KnxAddress: input = knxEditor(key, editor, host); break;
    case ParameterEditorKind::Choice:
    case ParameterEditorKind::Sound: input = choiceEditor(key, std::move(editor), host); break;
    case ParameterEditorKind::Text: input = textEditor(key, editor, host); break;
  }
  column->addWidget(captionedField(text(key), input));
}

QWidget* CommandPickerView::choiceEditor(const std::string& key, ParameterEditor editor, QWidget* host) {
  QComboBox* box = dropDown(paramName(key), host);
  // The kind is copied into the list before the editor is moved from. The entry must be stored
  // first because fillChoice works on it.
  choices_.push_back({key, editor.kind, box});
  fillChoice(choices_.back(), std::move(editor));
  connect(box, &QComboBox::activated, this, [this, box](int index) {
    // The box pointer identifies the choice. A captured reference to the element would dangle,
    // since choices_ may reallocate as further editors are added.
    for (const ChoiceBox& choice : choices_) {
      if (choice.box == box) return chosen(choice, index);
    }
  });
  return box;
}

QWidget* CommandPickerView::textEditor(const std::string& key, const ParameterEditor& editor, QWidget* host) {
  auto* field = new QLineEdit(text(state_.text(key)), host);
  field->setObjectName(paramName(key));
  field->setPlaceholderText(text(editor.hint));
  styleFieldInput(field);
  connect(field, &QLineEdit::textEdited, this,
          [this, key](const QString& typed) { report(state_.updateParameter(key, typed.toStdString())); });
  return field;
}

QWidget* CommandPickerView::knxEditor(const std::string& key, const ParameterEditor& editor, QWidget* host) {
  auto* field = new KnxAddressField(paramName(key), text(editor.hint), host);
  field->setAddresses(inputs_.groupAddresses);
  field->edit()->setText(text(state_.text(key)));
  // Reports go out through the field's own callback, which replaces the textEdited connection of
  // the plain text editor.
  field->onChange = [this, key](const QString& typed) {
    report(state_.updateParameter(key, typed.toStdString()));
  };
  return field;
}

void CommandPickerView::chosen(const ChoiceBox& choice, int index) {
  // Choosing the entry shown (the working value, or the entry shown in place of a value that is not
  // among the choices) reports nothing.
  const std::optional<std::string> value = newChoice(choice.box, index);
  if (!value) return;
  const std::string key = choice.key;  // the choice is refilled below
  report(state_.updateParameter(key, *value));
  // Other lists may depend on the value just stored, so they are refreshed after the update. The
  // key tells the refresh which list to leave in place.
  refreshChoices(key);
}

// With the default empty key, the lists that follow other parameters are all rebuilt. The
// remaining boxes keep their models and just move to the working value.
void CommandPickerView::refreshChoices(const std::string& chosenKey) {
  const std::string commandId = state_.commandId().value_or("");
  for (const ChoiceBox& choice : choices_) {
    // The lists that follow another parameter are made anew; the one just chosen in keeps its entries.
    if (choicesFollowParameters(choice.key) && choice.key != chosenKey) {
      fillChoice(choice, parameterEditor(choice.key, commandId, inputs_, state_));
      continue;
    }
    const QSignalBlocker quiet(choice.box);
    showWorkingValue(choice);
  }
  refreshNavigation();
}

// The new model replaces the entries and with them the current one, so the working value has to be
// shown again afterwards. The model receives shared_ to keep the inputs alive for as long as it
// needs them.
void CommandPickerView::fillChoice(const ChoiceBox& choice, ParameterEditor editor) {
  const QSignalBlocker quiet(choice.box);
  // The box deletes the model it had, which it owns as this one.
  choice.box->setModel(new ChoiceListModel(std::move(editor.choices), editor.more, shared_, choice.box));
  showWorkingValue(choice);
}

void CommandPickerView::showWorkingValue(const ChoiceBox& choice) {
  // The cast relies on fillChoice having set the model, so a box must be filled before its value
  // is shown.
  const auto* model = static_cast<const ChoiceListModel*>(choice.box->model());
  const int index = model->rowOf(state_.text(choice.key));
  // A stored value that is not among the entries is shown as "alarm" for a sound and as the first
  // row otherwise. Only the display falls back: the state keeps its value until the user chooses
  // another entry.
  const int fallback = choice.kind == ParameterEditorKind::Sound ? model->rowOf("alarm") : 0;
  showEntry(choice.box, index >= 0 ? index : fallback);
}

void CommandPickerView::refreshNavigation() {
  if (panelBox_ == nullptr) return;
  const QSignalBlocker quietPanels(panelBox_);
  const QSignalBlocker quietPages(pageBox_);
  const std::string functionId = state_.text("functionId");
  const int panel = indexOf(panelBox_, functionId);
  showEntry(panelBox_, panel >= 0 ? panel : 0);
  // The page list is rebuilt from the pages of the working panel, in project order. If pages A, B
  // and C belong to panels 1, 2 and 1, panel 1 lists A and C, and a stored page C is shown at
  // index 1. A page id outside the list shows the first row.
  pageBox_->clear();
  for (const PageSpec& page : inputs_.pages) {
    if (page.panelId() != functionId) continue;
    pageBox_->addItem(text(page.name()) + (page.isPopup() ? " (popup)" : ""), text(page.id()));
  }
  const int page = indexOf(pageBox_, state_.text("pageId"));
  showEntry(pageBox_, page >= 0 ? page : 0);
  pageBox_->setVisible(pageBox_->count() > 0);
  noPages_->setVisible(pageBox_->count() == 0);
}

}  // namespace orbisane::views::commands
