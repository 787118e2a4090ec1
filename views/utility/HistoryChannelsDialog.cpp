/*
 * Builds the editor of the recorded values: the constructor hands buildList the window's texts and
 * sizes along with a spec that supplies the item form, new items, the row text and the copies. The
 * form's source options are computed from the request's Modbus and Zigbee devices when the spec is
 * made, before the list is built.
 */
#include "views/utility/HistoryChannelsDialog.h"

#include <algorithm>

#include "models/IntegrationValueOptions.h"
#include "views/utility/HistoryChannelTable.h"

namespace orbisane::views::utility {

namespace {

using C = RecorderChannel;

// An unnamed channel stays unnamed in the model; the default comes in only where a text is built
// from the name.
std::string nameOrDefault(const C& channel) {
  return channel.name().empty() ? std::string(C::kDefaultName) : channel.name();
}

forms::ListFormSpec<C> channelsSpec(const ConfigureListRequest<C>& request) {
  forms::ListFormSpec<C> spec;
  spec.form = historyChannelTable(
      distinctValueOptions(
          IntegrationValueOptions::configuredModbusSystemObjectOptions(request.modbusDevices)),
      distinctValueOptions(
          IntegrationValueOptions::configuredZigbeeSystemObjectOptions(request.zigbeeDevices)));
  // The index argument is ignored: a new channel is made from the existing list alone.
  spec.newItemFor = [](const std::vector<C>& channels, std::optional<std::size_t>) {
    return std::optional<C>(createHistoryChannel(channels));
  };
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = historyChannelRowText;
  spec.clone = historyChannelCopy;
  return spec;
}

}  // namespace

std::string historyChannelRowText(const C& channel, std::size_t index) {
  return std::to_string(index + 1) + " - " + nameOrDefault(channel);
}

C historyChannelCopy(const C& source, const std::vector<C>& channels) {
  std::string id = newHistoryChannelId();
  // Draws ids until none of the given channels carries the new one; the source must be in that
  // list for its id to be ruled out too.
  while (std::any_of(channels.begin(), channels.end(), [&](const C& c) { return c.id() == id; }))
    id = newHistoryChannelId();
  // Id and name are set last, over whatever the JSON form brought along.
  return C::fromJson(source.toJson()).with(&C::id, id).with(&C::name, nameOrDefault(source) + " Copy");
}

HistoryChannelsDialog::HistoryChannelsDialog(const ConfigureListRequest<C>& request, QWidget* parent)
    : ListDialog(request, parent) {
  buildList({.key = "history-channels",
             .title = "History Recorder Values",
             .subtitle = "Choose which values are recorded and how their history is retained over time.",
             .size = {1080, 760},
             .listWidth = 280,
             .countWord = "RECORDED VALUES",
             .itemName = "history-channel",
             .addFirstText = "Add first recorded value",
             .closedByOutsideClick = true},
            channelsSpec(request), request);
}

}  // namespace orbisane::views::utility
