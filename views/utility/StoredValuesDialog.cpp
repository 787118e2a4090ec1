/*
 * Sets up the editor of the stored values: the constructor hands buildList the window's texts and
 * sizes and a spec with the form, the maker of new values, the row text and the selection after a
 * removal. Unlike an editor whose options come from configured devices, the form takes nothing
 * from the request, which goes only to the base class and buildList.
 */
#include "views/utility/StoredValuesDialog.h"

#include "views/forms/Controls.h"

namespace orbisane::views::utility {

namespace {

using V = StoredValue;

// The first of each pair is stored, the second shown. "1.001" also stands in the form for an empty
// stored type, so another first entry would change what such values show.
std::vector<forms::Option> dataTypeOptions() {
  return {
      {"1.001", "DPT 1.001 - Switch / boolean"},
      {"5.001", "DPT 5.001 - Percent"},
      {"5.010", "DPT 5.010 - Counter pulses"},
      {"6.010", "DPT 6.010 - Signed count"},
      {"7.001", "DPT 7.001 - Unsigned 2 byte"},
      {"8.001", "DPT 8.001 - Signed 2 byte"},
      {"9.001", "DPT 9.001 - Temperature / 2 byte float"},
      {"12.001", "DPT 12.001 - Unsigned 4 byte"},
      {"13.001", "DPT 13.001 - Signed 4 byte"},
      {"14.001", "DPT 14.001 - 4 byte float"},
      {"16.001", "DPT 16.001 - Text"},
  };
}
// "before-read" comes first and is therefore shown for an empty stored order.
std::vector<forms::Option> writeOrderOptions() {
  return {{"before-read", "Publish before startup read"}, {"after-read", "Publish after startup read"}};
}

// An order matters only when both happen: with reading on and publishing off, the order row is
// hidden.
bool readAndPublishedAtStartup(const V& value) { return value.readAtStartup() && value.writeAtStartup(); }

forms::FormTable<V> valueTable() {
  using namespace forms;
  return {
      section("VALUE DETAILS"),
      row(&V::name, "Name", textField(), ""),
      row(&V::groupAddress, "Group Address", knxAddressOnlyField(), "").hint("1/1/1"),
      row(&V::dataType, "Data Type", dropdown(dataTypeOptions(), {}, EmptyStored::ShownAsFirst), ""),
      row(&V::persistent, "", toggle("Keep value after gateway restart"), ""),
      row(&V::readableFromBus, "", toggle("Answer bus read requests"), ""),
      row(&V::readAtStartup, "", toggle("Read from bus at startup"), ""),
      row(&V::writeAtStartup, "", toggle("Publish value at startup"), ""),
      row(&V::includeInScheduledPublish, "", toggle("Include in scheduled publish"), ""),
      row(&V::startupWriteOrder, "Startup Publish Order",
          dropdown(writeOrderOptions(), {}, EmptyStored::ShownAsFirst), "")
          .shownWhen(readAndPublishedAtStartup),
  };
}

forms::ListFormSpec<V> valuesSpec() {
  forms::ListFormSpec<V> spec;
  spec.form = valueTable();
  // The index argument is ignored, and a value is returned on each call.
  spec.newItemFor = [](const std::vector<V>& values, std::optional<std::size_t>) {
    return std::optional<V>(createStoredValue(values));
  };
  spec.look.selectedRow = forms::SelectedRowTint{};
  // With no move buttons and no clone function set, the list offers adding and removing only.
  spec.look.moveButtons = false;
  spec.row = storedValueRowText;
  spec.afterRemove = forms::SelectAfterRemove::First;
  return spec;
}

}  // namespace

std::string storedValueRowText(const V& value, std::size_t index) {
  // The position also names an unnamed value, so its text changes with its place: "3 - Value 3"
  // becomes "2 - Value 2" once an earlier value is removed.
  const std::string position = std::to_string(index + 1);
  return position + " - " + (value.name().empty() ? "Value " + position : value.name());
}

StoredValuesDialog::StoredValuesDialog(const ConfigureListRequest<V>& request, QWidget* parent)
    : ListDialog(request, parent) {
  // Designated initializers must keep the order in which the struct declares its fields; fields
  // left out take their defaults.
  buildList({.key = "stored-values",
             .title = "Value Store",
             .subtitle = "Persist and republish KNX values so they survive gateway restarts.",
             .size = {860, 640},
             .listWidth = 260,
             .countWord = "STORED VALUES",
             .itemName = "stored-value",
             .addFirstText = "Add first value",
             .closedByOutsideClick = true},
            valuesSpec(), request);
}

}  // namespace orbisane::views::utility
