#include "views/utility/HistoryChannelsDialog.h"

#include <algorithm>

#include <QVBoxLayout>

#include "models/IntegrationValueOptions.h"
#include "views/controls/OutsideClickClose.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"
#include "views/utility/HistoryChannelTable.h"

namespace orbisane::views::utility {

namespace {

using C = RecorderChannel;

constexpr const char* kKey = "history-channels";

std::string nameOrDefault(const C& channel) {
  return channel.name().empty() ? std::string(C::kDefaultName) : channel.name();
}

forms::ListFormSpec<C> channelsSpec(const ConfigureListRequest<C>& request) {
  forms::ListFormSpec<C> spec;
  spec.key = kKey;
  spec.form = historyChannelTable(
      distinctValueOptions(
          IntegrationValueOptions::configuredModbusSystemObjectOptions(request.modbusDevices)),
      distinctValueOptions(
          IntegrationValueOptions::configuredZigbeeSystemObjectOptions(request.zigbeeDevices)));
  spec.newItemFor = [](const std::vector<C>& channels, std::optional<std::size_t>) {
    return std::optional<C>(createHistoryChannel(channels));
  };
  spec.emptyText = "";
  spec.look.addBesideHeading = true;
  spec.look.listWidth = HistoryChannelsDialog::kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = [](const C& channel, std::size_t index) {
    return forms::ListRow{historyChannelRowText(channel, index), {}, false};
  };
  spec.clone = historyChannelCopy;
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "RECORDED VALUES (" + std::to_string(count) + ")"; };
  spec.id = [](const C& channel) { return channel.id(); };
  spec.formNames = "history-channel-form-";
  spec.fieldNames = "history-channel";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string historyChannelRowText(const C& channel, std::size_t index) {
  return std::to_string(index + 1) + " - " + nameOrDefault(channel);
}

C historyChannelCopy(const C& source, const std::vector<C>& channels) {
  std::string id = newHistoryChannelId();
  while (std::any_of(channels.begin(), channels.end(), [&](const C& c) { return c.id() == id; }))
    id = newHistoryChannelId();
  return C::fromJson(source.toJson()).with(&C::id, id).with(&C::name, nameOrDefault(source) + " Copy");
}

HistoryChannelsDialog::HistoryChannelsDialog(const ConfigureListRequest<C>& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setFixedSize(kWidth, kHeight);
  QVBoxLayout* layout = forms::listDialogColumn(
      this, kKey, "History Recorder Values",
      "Choose which values are recorded and how their history is retained over time.");
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  list_ = new forms::ListForm<C>(channelsSpec(request), request.items, request.onChanged, this);
  forms::addFirstItemButton(*list_, kKey, "Add first recorded value");
  layout->addWidget(list_, 1);
  forms::addListDialogFooter(this, layout, kKey);
  closeOnOutsideClick(this);
}

HistoryChannelsDialog::~HistoryChannelsDialog() = default;

std::optional<std::string> HistoryChannelsDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

}  // namespace orbisane::views::utility
