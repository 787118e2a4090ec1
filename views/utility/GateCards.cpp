#include "views/utility/GateCards.h"

#include <memory>
#include <utility>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "models/GateCommand.h"
#include "models/GateInput.h"
#include "models/SystemValueId.h"
#include "theme/Fonts.h"
#include "utils/Text.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/MapEntryRow.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::utility {

namespace {

using C = GateCommand;
using I = GateInput;
using forms::EmptyStored;

constexpr int kCaptionGap = 3;
using forms::textOf;

// A group-address row whose every edit stores the trimmed text.
template <class Record>
forms::FormRow<Record> trimmedAddress(const forms::FormRow<Record>& row) {
  return forms::storedTrimmed(row).hint("0/0/1");
}

forms::Control optionsDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), notFoundText, EmptyStored::ShownAsFirst);
}

// ---- The command of a button ------------------------------------------------------------------------

std::vector<forms::Option> kindOptions() {
  std::vector<forms::Option> options;
  for (const GateCommandKind& kind : kGateCommandKinds)
    options.push_back({Json(std::string(kind.id)), std::string(kind.label)});
  return options;
}

// The row of one parameter of the command.
forms::FormRow<C> parameterRow(const char* parameter, const char* name, std::string caption,
                               forms::Control control) {
  return forms::entryOfMap(
      &C::parameters, parameter,
      forms::FormRow<C>(forms::part(parameter, std::move(caption), std::move(control))).named(name));
}

std::function<bool(const C&)> kindIs(const char* kind) {
  return [kind](const C& command) { return command.commandId() == kind; };
}

forms::FormTable<C> commandTable(const GateBoxOptions& options) {
  using namespace forms;
  FormRow<C> kind =
      row(&C::commandId, "Command", dropdown(kindOptions(), {}, EmptyStored::ShownAsFirst), "").named("kind");
  kind.write = [](const C& command, const Json& value) {
    if (!value.is_string() || !C::isKind(value.get<std::string>())) return command;
    return C{}.with(&C::commandId, value.get<std::string>());
  };
  return {
      kind,
      trimmedAddress(parameterRow("groupAddress", "group-address", "Group address", knxAddressField()))
          .shownWhen(kindIs("knx-send-bit-dpt-1")),
      parameterRow("modbusValueId", "modbus-value", "Modbus value", optionsDropdown(options.modbusValues))
          .shownWhen(kindIs("modbus-write-value")),
      parameterRow("modbusCommandId", "modbus-command", "Modbus command",
                   optionsDropdown(options.modbusCommands))
          .shownWhen(kindIs("modbus-run-command")),
  };
}

// ---- A limit switch -------------------------------------------------------------------------------

forms::FormTable<I> inputTable(const GateBoxOptions& options) {
  using namespace forms;
  const std::vector<Option> sources = {
      {"knx", "A KNX group address"},
      {"system", "A value the gateway publishes (Modbus, Zigbee, Network I/O...)"}};
  const std::vector<Option> contacts = {{"no", "Normally open (reads 1 at the end)"},
                                        {"nc", "Normally closed (reads 0 at the end)"}};
  FormRow<I> value = part("valueId", "Value", optionsDropdown(options.switchValues));
  value = value.named("value");
  value.read = [](const I& input) {
    return Json(input.valueId().empty() ? std::string() : withSystemPrefix(input.valueId()));
  };
  value.write = [](const I& input, const Json& picked) {
    return input.with(&I::valueId, withoutSystemPrefix(textOf(picked)));
  };
  return {
      row(&I::source, "Read from", dropdown(sources, {}, EmptyStored::ShownAsFirst), ""),
      trimmedAddress(row(&I::groupAddress, "Group address", knxAddressField(), ""))
          .shownWhen([](const I& input) { return input.source() != "system"; }),
      value.shownWhen([](const I& input) { return input.source() == "system"; }),
      row(&I::contact, "Contact", dropdown(contacts, {}, EmptyStored::ShownAsFirst), ""),
  };
}

// ---- The framed box -------------------------------------------------------------------------------

// A box with its title over the fields of a part record, shown from and reported as the row's JSON.
template <class Part>
class PartBoxControl : public forms::FieldControl {
 public:
  using Reader = std::function<Part(const Json&)>;
  using Writer = std::function<Json(const Part&)>;

  PartBoxControl(std::string title, forms::FormTable<Part> table, Reader read, Writer write)
      : title_(std::move(title)),
        table_(std::move(table)),
        read_(std::move(read)),
        write_(std::move(write)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* box = new QFrame(editor.host());
    box->setObjectName(editor.objectName());
    box->setStyleSheet("QFrame#" + editor.objectName() +
                       " { border: 1px solid #D5D8E2; border-radius: 8px; background: white; }");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    auto* title = new QLabel(QString::fromStdString(title_), box);
    title->setObjectName(editor.objectName() + "-title");
    QFont bold = theme::interfaceFont();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    forms::FormLayout layout;
    layout.captionGap = kCaptionGap;
    auto* fields = new forms::FormView(layout, {}, box);
    column->addWidget(fields);
    show(*fields, editor, 0);
    return box;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    auto* fields = built->findChild<forms::FormView*>();
    const int generation = fields->property(kGeneration).toInt() + 1;
    show(*fields, editor, generation);
  }
  bool captioned() const override { return false; }

 private:
  static constexpr const char* kGeneration = "orbisaneBoxGeneration";

  void show(forms::FormView& fields, forms::FieldEditor& editor, int generation) const {
    fields.setProperty(kGeneration, generation);
    forms::showForm<Part>(
        fields, forms::FormKey{editor.objectName().toStdString(), std::to_string(generation), {}}, table_,
        read_(editor.value()),
        [&editor, write = write_](const Part& next, SaveRule) { editor.report(write(next)); });
  }

  std::string title_;
  forms::FormTable<Part> table_;
  Reader read_;
  Writer write_;
};

template <class Part>
Part partOf(const Json& value) {
  return value.is_object() ? Part::fromJson(value) : Part{};
}

}  // namespace

Json gateInputFields(const I& input) {
  return Json{{"source", input.source()},
              {"groupAddress", input.groupAddress()},
              {"valueId", input.valueId()},
              {"contact", input.contact()}};
}

std::string notFoundText(const Json& value) {
  return (value.is_string() ? value.get<std::string>() : value.dump()) + " (not found)";
}

forms::Control gateCommandBox(std::string title, const GateBoxOptions& options) {
  return std::make_shared<PartBoxControl<C>>(std::move(title), commandTable(options), partOf<C>,
                                             [](const C& command) { return command.toJson(); });
}

forms::Control gateInputBox(std::string title, const GateBoxOptions& options) {
  return std::make_shared<PartBoxControl<I>>(std::move(title), inputTable(options), partOf<I>,
                                             gateInputFields);
}

}  // namespace orbisane::views::utility
