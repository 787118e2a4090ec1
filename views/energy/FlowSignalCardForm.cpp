#include "views/energy/FlowSignalCardForm.h"

#include <memory>
#include <string_view>
#include <utility>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "models/FlowSignal.h"
#include "theme/Fonts.h"
#include "views/energy/EnergyFormControls.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::views::energy {

namespace {

using S = FlowSignal;

constexpr int kCaptionGap = 3;

std::vector<forms::Option> protocolOptions() {
  return {{"knx", "KNX"}, {"modbus", "Modbus"}, {"mqtt", "MQTT"}, {"gewiss", "Gewiss"}};
}

// An empty protocol shows as the first entry, KNX, and so shows the KNX field.
std::function<bool(const S&)> protocolIs(std::string_view protocol) {
  return [protocol](const S& signal) {
    return signal.protocol() == protocol || (protocol == "knx" && signal.protocol().empty());
  };
}

const forms::FormTable<S>& signalTable() {
  using namespace forms;
  static const FormTable<S> table = {
      row(&S::protocol, "Protocol", dropdown(protocolOptions(), {}, EmptyStored::ShownAsFirst), ""),
      row(&S::groupAddress, "KNX group address", knxAddressField(), "")
          .hint("1/1/1")
          .shownWhen(protocolIs("knx")),
      row(&S::modbusRegister, "Modbus register", textField(), "").shownWhen(protocolIs("modbus")),
      row(&S::mqttTopic, "MQTT topic", textField(), "").shownWhen(protocolIs("mqtt")),
      row(&S::gewissAddress, "Gewiss address", textField(), "").shownWhen(protocolIs("gewiss")),
      row(&S::unit, "Unit", textField(), ""),
  };
  return table;
}

S signalOf(const Json& value) { return value.is_object() ? S::fromJson(value) : S{}; }

class FlowSignalCardControl : public forms::FieldControl {
 public:
  FlowSignalCardControl(std::string title, std::string slotNames)
      : title_(std::move(title)), slotNames_(std::move(slotNames)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* card = new QFrame(editor.host());
    card->setObjectName(editor.objectName());
    card->setStyleSheet("QFrame#" + editor.objectName() +
                        " { border: 1px solid #D5D8E2; border-radius: 8px; background: white; }");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    auto* title = new QLabel(QString::fromStdString(title_), card);
    title->setObjectName(QString::fromStdString(slotNames_ + "-title"));
    QFont bold = theme::interfaceFont();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    forms::FormLayout layout;
    layout.captionGap = kCaptionGap;
    auto* fields = new forms::FormView(layout, {}, card);
    useSmallCaptions(fields);
    column->addWidget(fields);
    show(*fields, editor, 0);
    return card;
  }
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    auto* fields = built->findChild<forms::FormView*>();
    const int generation = fields->property(kGeneration).toInt() + 1;
    show(*fields, editor, generation);
  }
  bool captioned() const override { return false; }

 private:
  static constexpr const char* kGeneration = "orbisaneCardGeneration";

  // The slot's signal under the slot's names; a new generation fills the fields anew.
  void show(forms::FormView& fields, forms::FieldEditor& editor, int generation) const {
    fields.setProperty(kGeneration, generation);
    forms::showForm<S>(fields, forms::FormKey{slotNames_, std::to_string(generation), {}}, signalTable(),
                       signalOf(editor.value()),
                       [&editor](const S& next, SaveRule) { editor.report(next.toJson()); });
  }

  std::string title_;
  std::string slotNames_;
};

}  // namespace

forms::Control flowSignalCard(std::string title, std::string slotNames) {
  return std::make_shared<FlowSignalCardControl>(std::move(title), std::move(slotNames));
}

}  // namespace orbisane::views::energy
