/*
 * Shows a signal's JSON as a card of rows and turns edits back into JSON. `flowSignalCard` hands
 * `partCard` the row table, `signalOf` for reading, `toJson` for writing and the caption style;
 * only title and slot names differ between cards. Each address row is shown by a test on the
 * signal's protocol.
 */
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
#include "views/forms/PartCardControl.h"

namespace orbisane::views::energy {

namespace {

using S = FlowSignal;

std::vector<forms::Option> protocolOptions() {
  return {{"knx", "KNX"}, {"modbus", "Modbus"}, {"mqtt", "MQTT"}, {"gewiss", "Gewiss"}};
}

// An empty protocol shows as the first entry, KNX, and so shows the KNX field.
std::function<bool(const S&)> protocolIs(std::string_view protocol) {
  // Captures the view, not a copy of the text, so the argument must outlive the table; the string
  // literals passed below do.
  return [protocol](const S& signal) {
    return signal.protocol() == protocol || (protocol == "knx" && signal.protocol().empty());
  };
}

const forms::FormTable<S>& signalTable() {
  using namespace forms;
  // Built on the first call and kept, as nothing in it depends on a slot.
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

// A slot that holds null or anything else but an object shows as a default signal, and `fromJson`
// is not called for it.
S signalOf(const Json& value) { return value.is_object() ? S::fromJson(value) : S{}; }

}  // namespace

forms::Control flowSignalCard(std::string title, std::string slotNames) {
  return forms::partCard<S>({std::move(title), signalTable(), signalOf,
                             [](const S& signal) { return signal.toJson(); }, std::move(slotNames),
                             [](QWidget* fields) { useSmallCaptions(fields); }});
}

}  // namespace orbisane::views::energy
