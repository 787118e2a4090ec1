/*
 * Edits an automation's steps as a strip of chips above the card of the one selected step. The
 * lists of steps and cards run in parallel, and the selection is an index into both. Add, clone,
 * remove and move change both lists first, then call select(), which rebuilds the chips and brings
 * the right card into view, and report last. Typing in a card comes back through edited(), which
 * finds the step by the card's position and leaves the selection alone. Cards are built when first
 * selected and then kept.
 */
#include "views/automation/AutomationStepsEditor.h"

#include <algorithm>
#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/Icons.h"
#include "utils/Numbers.h"
#include "views/automation/AutomationDialogParts.h"
#include "views/automation/CardsEditorHead.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/controls/RetiredWidget.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::views::automation {

namespace {

using S = AutomationStep;

const QColor kMuted(0x6B, 0x70, 0x80);
constexpr const char* kSendKind = "send-knx-value";

bool sends(const S& step) { return step.kind() == kSendKind; }
// Any kind other than "send-knx-value" counts as a pause, so a step with an unknown kind still
// shows the duration fields.
bool pauses(const S& step) { return !sends(step); }

// Duration shows the stored number (whole numbers without a fraction) and stores what is typed as
// durationOfText reads it; the field keeps the text as typed.
forms::FormRow<S> durationRow() {
  forms::FormRow<S> row =
      forms::row(&S::durationFactor, "Duration", forms::textField(), "").named("duration");
  row.read = [](const S& step) { return Json(shortestNumberText(step.durationFactor())); };
  row.write = [](const S& step, const Json& value) {
    return step.with(&S::durationFactor, durationOfText(value.is_string() ? value.get<std::string>() : ""));
  };
  return row.shownWhen(pauses);
}

const forms::FormTable<S>& stepTable() {
  using namespace forms;
  static const FormTable<S> table = {
      row(&S::kind, "Step Type", pickedDropdown({{kSendKind, "Send KNX Value"}, {"pause", "Pause"}}), ""),
      row(&S::groupAddress, "Group Address", knxAddressOnlyField(), "").hint("1/1/1").shownWhen(sends),
      row(&S::dataType, "Data Type", pickedDropdown(automationDatapointTypes()), "").shownWhen(sends),
      row(&S::value, "Value", textField(), "").shownWhen(sends),
      durationRow(),
      row(&S::durationTimeBase, "Time Base",
          pickedDropdown({{"milliseconds", "ms"}, {"seconds", "s"}, {"minutes", "min"}}), "")
          .besidePrevious()
          .shownWhen(pauses),
  };
  return table;
}

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& glyph, const QString& word) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(theme::icon(glyph, kMuted, 18));
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoRaise(true);
  if (word.isEmpty()) return button;
  button->setText(word);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return button;
}

std::vector<S> stepsOf(const Json& value) {
  std::vector<S> steps;
  // Anything but an array, null included, gives an empty list, so the editor opens without steps.
  if (!value.is_array()) return steps;
  for (const Json& entry : value) steps.push_back(S::fromJson(entry));
  return steps;
}

}  // namespace

forms::Control AutomationStepsEditor::control() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        return new AutomationStepsEditor(editor, stepsOf(editor.value()));
      },
      {}, false);
}

// cards_ takes its size from steps_, which is declared before it; the parameter has been moved
// from by then. In the body, cardsEditorHead() sets the object name that the button and chip names
// build on, and selectFirst() comes last because it uses the strip, the buttons and cardHolder_.
AutomationStepsEditor::AutomationStepsEditor(forms::FieldEditor& editor, std::vector<AutomationStep> steps)
    : QWidget(editor.host()), editor_(editor), steps_(std::move(steps)), cards_(steps_.size(), nullptr) {
  QVBoxLayout* column = cardsEditorHead(
      this, editor.objectName(), [this] { return headingRow(); }, "No steps configured.", none_);
  column->addWidget(chipStrip());
  column->addWidget(stepButtons());
  cardHolder_ = new QVBoxLayout;
  cardHolder_->setContentsMargins(0, 0, 0, 0);
  column->addLayout(cardHolder_);
  selectFirst();
}

// The cards not shown are outside the widget tree.
AutomationStepsEditor::~AutomationStepsEditor() {
  for (forms::FormView* card : cards_) {
    // The shown card is a child of this widget, so Qt deletes it; the others have no parent and
    // would leak. Steps never selected have a null entry, which delete accepts.
    if (card != shownCard_) delete card;
  }
}

void AutomationStepsEditor::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; they must not reset the user's selection.
  if (!event->spontaneous()) selectFirst();
  QWidget::showEvent(event);
}

QHBoxLayout* AutomationStepsEditor::headingRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(sectionHeading("STEPS"), 1);
  QToolButton* add = toolButton(this, objectName() + "-add", "add", {});
  add->setToolTip("Add step");
  connect(add, &QToolButton::clicked, this, &AutomationStepsEditor::addStep);
  row->addWidget(add);
  return row;
}

QWidget* AutomationStepsEditor::chipStrip() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(objectName() + "-strip");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip_ = scroll;
  auto* holder = new QWidget;
  chips_ = new QHBoxLayout(holder);
  chips_->setContentsMargins(0, 0, 0, 0);
  chips_->setSpacing(6);
  scroll->setWidget(holder);
  return scroll;
}

QWidget* AutomationStepsEditor::stepButtons() {
  buttons_ = new QWidget(this);
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  const QString name = objectName();
  QToolButton* clone = toolButton(buttons_, name + "-clone", "content_copy", "Clone");
  QToolButton* remove = toolButton(buttons_, name + "-remove", "delete_outline", "Remove");
  moveUp_ = toolButton(buttons_, name + "-move-up", "arrow_upward", "Up");
  moveDown_ = toolButton(buttons_, name + "-move-down", "arrow_downward", "Down");
  connect(clone, &QToolButton::clicked, this, &AutomationStepsEditor::cloneStep);
  connect(remove, &QToolButton::clicked, this, &AutomationStepsEditor::removeStep);
  connect(moveUp_, &QToolButton::clicked, this, [this] { moveStep(-1); });
  connect(moveDown_, &QToolButton::clicked, this, [this] { moveStep(+1); });
  for (QToolButton* button : {clone, remove, moveUp_, moveDown_}) row->addWidget(button);
  row->addStretch(1);
  return buttons_;
}

std::optional<std::string> AutomationStepsEditor::selectedId() const {
  if (!selected_) return std::nullopt;
  return steps_[*selected_].id();
}

void AutomationStepsEditor::select(std::optional<std::size_t> index) {
  if (index && *index >= steps_.size()) index.reset();
  selected_ = index;
  fillChips();
  showSelected();
}

void AutomationStepsEditor::addStep() {
  steps_.push_back(createAutomationStep());
  // Both lists grow before select(), which looks up the new step's slot in cards_; the null there
  // makes cardOf() build the card.
  cards_.push_back(nullptr);
  select(steps_.size() - 1);
  report();
}

void AutomationStepsEditor::cloneStep() {
  if (!selected_) return;
  const S copy = S::fromJson(steps_[*selected_].toJson()).with(&S::id, newAutomationStepId());
  const std::size_t at = *selected_ + 1;
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at), copy);
  // The clone's card is built later from the stored step, so it shows the stored duration, not the
  // text as typed in the source's card. Cloning index 1 inserts at 2 in both lists.
  cards_.insert(cards_.begin() + static_cast<std::ptrdiff_t>(at), nullptr);
  select(at);
  report();
}

void AutomationStepsEditor::removeStep() {
  if (!selected_) return;
  const std::size_t at = *selected_;
  forms::FormView* card = cards_[at];
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(at));
  cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(at));
  if (card != nullptr) {
    // The shown card leaves the layout and shownCard_ is cleared before select(), or
    // showSelected() would go on handling a card that is being disposed of.
    if (card == shownCard_) {
      cardHolder_->removeWidget(shownCard_);
      shownCard_ = nullptr;
    }
    retireWidget(card);
  }
  // The selection stays in place, now on the following step, or falls back to the new last one:
  // removing index 2 of 3 steps gives min(2, 1) = 1.
  select(steps_.empty() ? std::nullopt : std::optional<std::size_t>(std::min(at, steps_.size() - 1)));
  report();
}

void AutomationStepsEditor::moveStep(int by) {
  if (!selected_) return;
  // The sum is signed so that moving up from index 0 gives -1 and is turned away, instead of
  // wrapping to a huge unsigned number.
  const auto target = static_cast<std::ptrdiff_t>(*selected_) + by;
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(steps_.size())) return;
  std::swap(steps_[*selected_], steps_[static_cast<std::size_t>(target)]);
  // The cards swap along with their steps, so the moved step keeps its card, and showSelected()
  // finds that card already in view and leaves it there.
  std::swap(cards_[*selected_], cards_[static_cast<std::size_t>(target)]);
  select(static_cast<std::size_t>(target));
  report();
}

void AutomationStepsEditor::edited(const forms::FormView* card, const AutomationStep& next) {
  // Null is ruled out before the search because cards_ holds null for each step without a card,
  // and find() would match the first of those and overwrite the wrong step.
  const auto found = card != nullptr ? std::find(cards_.begin(), cards_.end(), card) : cards_.end();
  if (found == cards_.end()) return;
  S& step = steps_[static_cast<std::size_t>(found - cards_.begin())];
  if (step == next) return;
  step = next;
  fillChips();
  report();
}

// The chips anew (the old ones go once the event that got here, perhaps a press of one, is over).
void AutomationStepsEditor::fillChips() {
  retireLayoutContents(chips_);
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    auto* chip = new QPushButton(
        buttonTextAsIs(QString::number(i + 1) + ". " + QString::fromStdString(steps_[i].describe())));
    chip->setObjectName(objectName() + "-chip-" + QString::number(i));
    chip->setCheckable(true);
    chip->setChecked(selected_ == i);
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a field could
    // then press a chip.
    chip->setAutoDefault(false);
    chip->setCursor(Qt::PointingHandCursor);
    // The captured index stays right because each change to the list calls fillChips(), which
    // replaces the chips.
    connect(chip, &QPushButton::clicked, this, [this, i] { select(i); });
    chips_->addWidget(chip);
  }
  chips_->addStretch(1);
  none_->setVisible(steps_.empty());
  strip_->setVisible(!steps_.empty());
}

void AutomationStepsEditor::showSelected() {
  buttons_->setVisible(selected_.has_value());
  moveUp_->setEnabled(selected_ && *selected_ > 0);
  moveDown_->setEnabled(selected_ && *selected_ + 1 < steps_.size());
  forms::FormView* card = selected_ ? cardOf(*selected_) : nullptr;
  if (card == shownCard_) return;
  if (shownCard_ != nullptr) {
    cardHolder_->removeWidget(shownCard_);
    shownCard_->hide();
    // Taking the parent away keeps the card and its typed text alive outside the widget tree;
    // removeStep() or the destructor disposes of it later.
    shownCard_->setParent(nullptr);
  }
  shownCard_ = card;
  if (card == nullptr) return;
  card->setParent(this);
  cardHolder_->addWidget(card);
  // setParent() hides a widget, so the card has to be shown again explicitly.
  card->show();
}

forms::FormView* AutomationStepsEditor::cardOf(std::size_t index) {
  forms::FormView*& card = cards_[index];
  if (card != nullptr) return card;
  const S& step = steps_[index];
  // The callback needs the card's address, which is known only once buildForm() returns, so it
  // reads it through a shared holder filled in afterwards. Until then the holder is null and
  // edited() ignores the call.
  auto made = std::make_shared<forms::FormView*>(nullptr);
  card = forms::buildForm<S>(
      forms::FormKey{"automation-step", step.id()}, stepTable(), step,
      [this, made](const S& next, SaveRule) { edited(*made, next); }, forms::FormLayout{}, {}, nullptr);
  *made = card;
  card->setObjectName("automation-step-card");
  return card;
}

void AutomationStepsEditor::report() const { editor_.report(field_json::write(steps_)); }

}  // namespace orbisane::views::automation
