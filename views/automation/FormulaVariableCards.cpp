/*
 * Shows a formula's variables as cards under one heading and reports the whole list after a
 * change. The list of variables and the list of cards run in parallel. Adding appends to both and
 * removing takes from both, after which placeCards() builds the cards that are lacking and
 * restores the order. An edit replaces only the variable and leaves the cards where they are. All
 * cards are in view at once, so there is no selection to keep.
 */
#include "views/automation/FormulaVariableCards.h"

#include <optional>
#include <string>
#include <vector>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/FormulaVariable.h"
#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/automation/AutomationDialogParts.h"
#include "views/automation/CardsEditorHead.h"
#include "views/controls/CardsInListOrder.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/ListEditorDialog.h"

namespace orbisane::views::automation {

namespace {

using V = FormulaVariable;

const QColor kMuted(0x6B, 0x70, 0x80);
const QColor kDelete(0xE5, 0x48, 0x4D);

std::vector<forms::Option> startupOptions() {
  return {{"read-current", "Read current value"},
          {"wait-new", "Wait for a new telegram"},
          {"zero-until-first", "0 until first telegram"},
          {"one-until-first", "1 until first telegram"}};
}

// "Variable" shows what is typed; the variable gets it trimmed, and an empty result keeps its name.
forms::FormRow<V> variableNameRow() {
  forms::FormRow<V> row = forms::row(&V::name, "Variable", forms::textField(), "");
  // " temp " is stored as "temp", while three blanks or a value that is not a string leave the
  // record as it was.
  row.write = [](const V& record, const Json& value) {
    if (!value.is_string()) return record;
    const std::string trimmed = text::trim(value.get<std::string>());
    return trimmed.empty() ? record : record.with(&V::name, trimmed);
  };
  return row;
}

const forms::FormTable<V>& variableTable() {
  using namespace forms;
  // Built once and shared by all cards. Rows marked besidePrevious() depend on the row before
  // them, so changing the order also changes the layout.
  static const FormTable<V> table = {
      variableNameRow(),
      row(&V::label, "Name", textField(), "").besidePrevious(),
      row(&V::groupAddress, "KNX Group", knxAddressOnlyField(), "").hint("0/4/179").besidePrevious(),
      row(&V::dataType, "Type", pickedDropdown(formulaDatapointTypes()), ""),
      row(&V::startupValueMode, "Value At Startup", pickedDropdown(startupOptions()), "").besidePrevious(),
      row(&V::triggerComputation, "Trigger Computation", toggle("Trigger Computation"), "").besidePrevious(),
  };
  return table;
}

QToolButton* iconButton(const QString& name, const QString& glyph, const QColor& colour, const QString& tip) {
  // Made without a parent; the layout that takes the button in gives it one, and with it an owner.
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(theme::icon(glyph, colour, 20));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

class VariableCards : public QWidget {
 public:
  // cards_ is sized from variables_, which is declared before it and so already filled; the
  // parameter has been moved from by then. The column for the cards must exist before placeCards()
  // runs.
  VariableCards(forms::FieldEditor& editor, std::vector<V> variables)
      : QWidget(editor.host()),
        editor_(editor),
        variables_(std::move(variables)),
        cards_(variables_.size(), nullptr) {
    QVBoxLayout* column = cardsEditorHead(
        this, editor.objectName(), [this] { return headingRow(); }, "No variables configured.", none_);
    cardsColumn_ = new QVBoxLayout;
    cardsColumn_->setSpacing(8);
    column->addLayout(cardsColumn_);
    placeCards();
  }

 private:
  QHBoxLayout* headingRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(sectionHeading("VARIABLES"), 1);
    QToolButton* add = iconButton(objectName() + "-add", "add", kMuted, "Add Variable");
    connect(add, &QToolButton::clicked, this, [this] {
      // The count before adding is passed on: with 2 variables present, the new one is created
      // with 2. Its null slot in cards_ makes placeCards() build the card.
      variables_.push_back(createFormulaVariable(static_cast<int>(variables_.size())));
      cards_.push_back(nullptr);
      placeCards();
      report();
    });
    row->addWidget(add);
    return row;
  }

  // The cards in list order: each variable's own card, made the first time it is shown.
  void placeCards() {
    none_->setVisible(variables_.empty());
    for (std::size_t i = 0; i < variables_.size(); ++i) {
      if (cards_[i] == nullptr) cards_[i] = makeCard(variables_[i]);
      // Taking each card out and adding it at the end, from first to last, leaves the column in
      // list order; for a card just made, the removal does nothing.
      cardsColumn_->removeWidget(cards_[i]);
      cardsColumn_->addWidget(cards_[i]);
    }
  }

  QWidget* makeCard(const V& variable) {
    const std::string id = variable.id();
    auto* card = new QFrame(this);
    card->setObjectName(QString::fromStdString("formula-variable-" + id));
    card->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(10, 8, 6, 8);
    forms::FormView* fields = forms::buildForm<V>(
        forms::FormKey{"formula-variable-" + id}, variableTable(), variable,
        [this, card](const V& next, SaveRule) { edited(card, next); }, forms::FormLayout{}, {}, card);
    line->addWidget(fields, 1);
    QToolButton* remove = iconButton(card->objectName() + "-delete", "delete", kDelete, "Delete");
    // The handler keeps the card, not an index, since indexes shift when an earlier variable is
    // removed.
    connect(remove, &QToolButton::clicked, this, [this, card] { removeVariable(card); });
    line->addWidget(remove, 0, Qt::AlignTop);
    return card;
  }

  // A variable is known by its card, not by its id: a file may hold two variables with one id.
  void edited(const QWidget* card, const V& next) {
    if (replaceItemOfCard(variables_, cards_, card, next)) report();
  }

  void removeVariable(QWidget* card) {
    // Nothing is placed or reported if the helper returns false. After a removal placeCards() has
    // to run, as it also brings back the line for an empty list when the last variable goes.
    if (!removeCardAndItem(variables_, cards_, card)) return;
    placeCards();
    report();
  }

  void report() const { editor_.report(field_json::write(variables_)); }

  forms::FieldEditor& editor_;
  std::vector<V> variables_;
  std::vector<QWidget*> cards_;  // one per variable, in list order
  QLabel* none_ = nullptr;
  QVBoxLayout* cardsColumn_ = nullptr;
};

std::vector<V> variablesOf(const Json& value) {
  std::vector<V> variables;
  // Anything but an array, null included, gives an empty list.
  if (!value.is_array()) return variables;
  for (const Json& entry : value) variables.push_back(V::fromJson(entry));
  return variables;
}

}  // namespace

forms::Control formulaVariableCards() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        return new VariableCards(editor, variablesOf(editor.value()));
      },
      {}, false);
}

}  // namespace orbisane::views::automation
