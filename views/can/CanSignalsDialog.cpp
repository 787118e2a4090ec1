/*
 * Builds the signals list and a form whose rows depend on one another. The data type is the
 * centre: it limits the first data byte, both by rewriting a stored byte that no longer fits and
 * by narrowing the choices, and it decides whether the bit, byte order, scale and offset rows
 * show. These rules are functions of the signal being edited and keep no state of their own. The
 * constructor passes the form, row text, maker and clone rule to the frame shared with the
 * commands dialog.
 */
#include "views/can/CanSignalsDialog.h"

#include <algorithm>

#include "models/CanSignalRules.h"
#include "utils/Text.h"
#include "views/can/CanListDialog.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::can {

namespace {

using R = CanSignal;

std::vector<forms::Option> dataTypeOptions() {
  return {{"uint8", "Unsigned 8 bit"}, {"int8", "Signed 8 bit"},      {"uint16", "Unsigned 16 bit"},
          {"int16", "Signed 16 bit"},  {"uint32", "Unsigned 32 bit"}, {"int32", "Signed 32 bit"},
          {"float32", "Float 32 bit"}, {"bit", "Single bit"}};
}

// The last number is included: the default 7 gives eight entries, 0 to 7, and a negative last
// gives none.
std::vector<forms::Option> numbered(const std::string& word, int last = 7) {
  std::vector<forms::Option> options;
  for (int n = 0; n <= last; ++n) options.push_back({n, word + " " + std::to_string(n)});
  return options;
}

bool isBit(const R& signal) { return signal.dataType() == "bit"; }
// The highest byte a value can start at: a type four bytes wide gives 8 - 4 = 4, filling bytes 4
// to 7.
int lastStartByte(const R& signal) { return 8 - R::byteWidthOf(signal.dataType()); }

// A change of data type moves a start byte that no longer fits into the bytes the type leaves, so
// that no signal reads past the eight data bytes.
forms::FormRow<R> dataTypeRow() {
  return forms::row(&R::dataType, "Data type", forms::dropdown(dataTypeOptions()), "")
      .named("data-type")
      .alsoWrites(&R::startByte, std::function<int(const R&)>([](const R& signal) {
        // Start byte 6 with a type now four bytes wide becomes clamp(6, 0, 4) = 4, while 3 stays.
        // std::clamp needs its upper bound at or above the lower one, so no type may be wider than
        // eight bytes.
        return std::clamp(signal.startByte(), 0, lastStartByte(signal));
      }));
}

// Labels a stored value that is not among the options by its JSON text: 9 becomes "Byte 9".
std::string byteText(const Json& value) { return "Byte " + value.dump(); }

// Offers only the bytes at which a value of the signal's type still fits the eight data bytes; a
// stored byte past them (a file written elsewhere) shows as an entry of its own until the user picks.
forms::FormRow<R> startByteRow() {
  return forms::row(&R::startByte, "First data byte (0 to 7)", forms::dropdown(numbered("Byte"), byteText),
                    "")
      .named("start-byte")
      .follows([](const R& signal) {
        // The options set here take the place of the full 0 to 7: a type two bytes wide gives last
        // = 6.
        const int last = lastStartByte(signal);
        forms::RowLook look;
        look.caption = "First data byte (0 to " + std::to_string(last) + ")";
        look.options = numbered("Byte", last);
        return look;
      });
}

// The label and hint name the value id an empty field stands for, following the name as it is typed.
forms::FormRow<R> valueIdRow() {
  return forms::storedTrimmed(forms::row(&R::valueId, "Reusable value id", forms::textField(), ""))
      .named("value-id")
      .follows([](const R& signal) {
        forms::RowLook look;
        look.caption = "Reusable value id (empty: " + signal.effectiveValueId() + ")";
        look.hint = signal.effectiveValueId();
        return look;
      });
}

forms::FormTable<R> signalForm() {
  using namespace forms;
  const auto notBit = [](const R& signal) { return !isBit(signal); };
  const auto publishing = [](const R& signal) { return signal.publishToKnx(); };
  // A single bit shows the bit row and hides byte order, scale and offset. Other types show scale
  // and offset, and byte order only when they span more than one byte. The KNX address and data
  // type rows appear only while publishing is switched on.
  return {
      section("SIGNAL DETAILS"),
      row(&R::name, "Name", textField(), ""),
      storedTrimmed(row(&R::canId, "CAN id (hex)", textField(), "").named("can-id").hint("351 or 18FF50E5")),
      dataTypeRow(),
      startByteRow(),
      row(&R::bitIndex, "Bit (0 = lowest)", dropdown(numbered("Bit")), "").named("bit").shownWhen(isBit),
      row(&R::byteOrder, "Byte order",
          dropdown({{"little", "Little endian (Intel)"}, {"big", "Big endian (Motorola)"}}), "")
          .named("byte-order")
          .shownWhen([](const R& signal) { return !isBit(signal) && R::byteWidthOf(signal.dataType()) > 1; }),
      row(&R::scale, "Scale (value = raw x scale + offset)", numberField({.realsInFull = true}), "")
          .currentWhenNotANumber()
          .shownWhen(notBit),
      row(&R::offset, "Offset", numberField({.realsInFull = true}), "")
          .currentWhenNotANumber()
          .shownWhen(notBit),
      row(&R::unit, "Unit", textField(), "").hint("V, A, %, C"),
      valueIdRow(),
      row(&R::publishToKnx, "", toggle("Also write the value to a KNX group address"), "")
          .named("publish-knx"),
      row(&R::knxGroupAddress, "KNX group address", knxAddressOnlyField(), "")
          .named("knx-address")
          .hint("1/1/1")
          .shownWhen(publishing),
      storedTrimmed(row(&R::knxDpt, "KNX data type", textField(), "").named("knx-dpt").hint("9.001"))
          .shownWhen(publishing),
  };
}

}  // namespace

std::string CanSignalsDialog::rowText(const CanSignal& signal, std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return signal.name().empty() ? "Signal " + number : number + " - " + signal.name();
}

CanSignal CanSignalsDialog::cloned(const CanSignal& source) {
  // The value id is cleared so that the copy does not claim the source's; the empty field then
  // stands for the copy's own effective id.
  return CanSignal::fromJson(source.toJson())
      .with(&CanSignal::id, newCanSignalId())
      .with(&CanSignal::name, source.name() + " copy")
      .with(&CanSignal::valueId, std::string());
}

CanSignalsDialog::CanSignalsDialog(const CanSignalsRequest& request, QWidget* parent)
    : CanListDialog(request, parent) {
  forms::ListFormSpec<R> spec;
  spec.form = signalForm();
  spec.title = [](const R& signal) { return signal.name(); };
  spec.newItem = [this](std::size_t) { return newCanSignal(list().items()); };
  spec.row = &rowText;
  spec.clone = [](const R& source, const std::vector<R>&) { return cloned(source); };
  // buildCanList itself sets the move buttons, selected row tint, clone place and selection after
  // a removal, so values given for them above would be overwritten.
  buildCanList(
      {"can-signals", "CAN Signals",
       "Values the gateway reads out of the frames it receives. Each one becomes a reusable value for pages, "
       "Logic Studio and KNX.",
       "SIGNALS", "can-signal", std::move(spec)},
      request);
}

}  // namespace orbisane::views::can
