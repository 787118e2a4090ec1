#include "views/mqtt/MqttBindingsDialog.h"

#include <algorithm>

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"

namespace orbisane::views::mqtt {

namespace {

using R = MqttBinding;

constexpr int kWidth = 860;
constexpr int kHeight = 640;
constexpr int kListWidth = 260;
constexpr const char* kKey = "mqtt-bindings";

std::vector<forms::Option> directionOptions() {
  return {{"subscribe", "Subscribe (topic -> value)"}, {"publish", "Publish (value -> topic)"}};
}

std::vector<forms::Option> qosOptions() {
  return {{0, "0 - At most once"}, {1, "1 - At least once"}, {2, "2 - Exactly once"}};
}

std::vector<forms::Option> sourceOptions() {
  return {{"knx", "KNX Group Address"}, {"system-value", "System Value (Modbus/Zigbee/etc.)"}};
}

std::vector<forms::Option> payloadOptions() {
  return {{"raw", "Raw value"}, {"json-path", "JSON (dot path, e.g. state.temperature)"}};
}

// The empty id first, then every system value by its shown text.
std::vector<forms::Option> systemValueOptions(const OptionList& targets) {
  std::vector<forms::Option> options{{"", "Choose a system value"}};
  for (const auto& [id, shown] : targets) options.push_back({id, shown});
  return options;
}

// Rows no wider than the list, so that a long row ends in an ellipsis instead of scrolling sideways.
class ListWideRows : public QStyledItemDelegate {
 public:
  explicit ListWideRows(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::min(size.width(), list_->viewport()->width()));
    return size;
  }

 private:
  QListWidget* list_;
};

void elideLongRows(QWidget& frame) {
  auto* list = frame.findChild<QListWidget*>(QString(kKey) + "-list");
  if (list == nullptr) return;
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideRight);
  list->setResizeMode(QListView::Adjust);
  list->setItemDelegate(new ListWideRows(list));
}

bool targetsSystemValue(const R& binding) { return binding.sourceKind() == "system-value"; }
bool targetsKnx(const R& binding) { return !targetsSystemValue(binding); }

// The drop-downs show their first option for a value outside their lists and store nothing until the
// user picks.
forms::FormTable<R> bindingForm(const OptionList& targets) {
  using namespace forms;
  return {
      section("BINDING DETAILS"),
      row(&R::topic, "Topic", textField(), ""),
      row(&R::direction, "Direction", pickedDropdown(directionOptions()), ""),
      row(&R::qos, "QoS", pickedDropdown(qosOptions()), ""),
      row(&R::sourceKind, "Source", pickedDropdown(sourceOptions()), ""),
      row(&R::valueId, "System value", pickedDropdown(systemValueOptions(targets)), "")
          .shownWhen(targetsSystemValue),
      row(&R::groupAddress, "KNX group address", knxAddressField(), "").hint("1/1/1").shownWhen(targetsKnx),
      row(&R::dpt, "KNX datatype", textField(), "").hint("1.001").shownWhen(targetsKnx),
      row(&R::payloadFormat, "Payload format", pickedDropdown(payloadOptions()), ""),
      row(&R::jsonPath, "JSON path", textField(), "")
          .hint("state.temperature")
          .shownWhen([](const R& binding) { return binding.payloadFormat() == "json-path"; }),
  };
}

forms::ListFormSpec<R> bindingsSpec(const OptionList& targets) {
  forms::ListFormSpec<R> spec;
  spec.key = kKey;
  spec.form = bindingForm(targets);
  spec.newItem = [](std::size_t number) { return MqttBindingsDialog::added(number - 1); };
  spec.row = [](const R& binding, std::size_t index) {
    return forms::ListRow{MqttBindingsDialog::rowText(binding, index), {}, false};
  };
  spec.clone = [](const R& source, const std::vector<R>& bindings) {
    return MqttBindingsDialog::cloned(source, bindings);
  };
  spec.clonePlace = forms::ClonePlace::AtEnd;
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.countHeading = [](std::size_t count) { return "BINDINGS (" + std::to_string(count) + ")"; };
  spec.emptyText = {};
  spec.look.addBesideHeading = true;
  spec.look.moveButtons = false;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.id = [](const R& binding) { return binding.id(); };
  spec.formNames = "mqtt-binding-form-";
  spec.fieldNames = "mqtt-binding";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string MqttBindingsDialog::rowText(const MqttBinding& binding, std::size_t index) {
  return std::to_string(index + 1) + "-" + (binding.topic().empty() ? "binding" : binding.topic());
}

MqttBinding MqttBindingsDialog::added(std::size_t count) {
  return R{}.with(&R::id, newMqttBindingId()).with(&R::topic, "orbisane/binding" + std::to_string(count + 1));
}

MqttBinding MqttBindingsDialog::cloned(const MqttBinding& source, const std::vector<MqttBinding>& bindings) {
  return withFreshId(source, bindings).with(&R::topic, source.topic() + "-copy");
}

MqttBindingsDialog::MqttBindingsDialog(const MqttBindingsRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setFixedSize(kWidth, kHeight);
  // The group-address fields offer the project's imported addresses.
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* column = forms::listDialogColumn(
      this, kKey, "MQTT Topic Bindings", "Bridge MQTT topics to KNX group addresses and system values.");
  list_ = new forms::ListForm<R>(bindingsSpec(request.systemValueOptions), request.bindings,
                                 request.onChanged, this);
  forms::addFirstItemButton(*list_, kKey, "Add first binding");
  elideLongRows(*list_);
  column->addWidget(list_, 1);
  forms::addListDialogFooter(this, column, kKey);
  closeOnOutsideClick(this);
}

MqttBindingsDialog::~MqttBindingsDialog() = default;

std::optional<std::string> MqttBindingsDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return list_->items()[*selected].id();
}

}  // namespace orbisane::views::mqtt
