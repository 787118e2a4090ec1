#include "views/utility/StoredValuesDialog.h"

#include <QVBoxLayout>

#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::utility {

namespace {

using V = StoredValue;

constexpr const char* kKey = "stored-values";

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
std::vector<forms::Option> writeOrderOptions() {
  return {{"before-read", "Publish before startup read"}, {"after-read", "Publish after startup read"}};
}

bool readAndPublishedAtStartup(const V& value) { return value.readAtStartup() && value.writeAtStartup(); }

forms::FormTable<V> valueTable() {
  using namespace forms;
  return {
      section("VALUE DETAILS"),
      row(&V::name, "Name", textField(), ""),
      row(&V::groupAddress, "Group Address", knxAddressField(), "").hint("1/1/1"),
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
  spec.key = kKey;
  spec.form = valueTable();
  spec.newItemFor = [](const std::vector<V>& values, std::optional<std::size_t>) {
    return std::optional<V>(createStoredValue(values));
  };
  spec.emptyText = "";
  spec.look.addBesideHeading = true;
  spec.look.listWidth = StoredValuesDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.moveButtons = false;
  spec.row = [](const V& value, std::size_t index) {
    return forms::ListRow{storedValueRowText(value, index), {}, false};
  };
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.countHeading = [](std::size_t count) { return "STORED VALUES (" + std::to_string(count) + ")"; };
  spec.id = [](const V& value) { return value.id(); };
  spec.formNames = "stored-value-form-";
  spec.fieldNames = "stored-value";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string storedValueRowText(const V& value, std::size_t index) {
  const std::string position = std::to_string(index + 1);
  return position + " - " + (value.name().empty() ? "Value " + position : value.name());
}

StoredValuesDialog::StoredValuesDialog(const ConfigureListRequest<V>& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = forms::listDialogColumn(
      this, kKey, "Value Store", "Persist and republish KNX values so they survive gateway restarts.");
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  list_ = new forms::ListForm<V>(valuesSpec(), request.items, request.onChanged, this);
  forms::addFirstItemButton(*list_, kKey, "Add first value");
  layout->addWidget(list_, 1);
  forms::addListDialogFooter(this, layout, kKey);
  closeOnOutsideClick(this);
}

StoredValuesDialog::~StoredValuesDialog() = default;

std::optional<std::string> StoredValuesDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

}  // namespace orbisane::views::utility
