/*
 * Describes the network outputs editor to the shared list dialog. The constructor hands buildList
 * the window's texts and sizes, the spec from outputsSpec and the request. That spec carries the
 * rows of outputForm, a maker for new outputs and rowText for the list entries. The SSH note and
 * the two credential rows depend on the values of the output being shown.
 */
#include "views/netio/NetworkOutputsDialog.h"

#include "views/forms/Controls.h"
#include "views/forms/LinesField.h"
#include "views/forms/OptionsOf.h"
#include "views/netio/NetworkIoFormControls.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkOutput;

constexpr const char* kSshNote =
    "The gateway does not run SSH commands: this output is stored and deployed, but never sent.";

// The choices come from the kNetworkCommandTypes table, so a type added there is offered here
// without a change to the form.
std::vector<forms::Option> commandTypeOptions() {
  return forms::optionsOf(kNetworkCommandTypes, &NetworkCommandType::key, &NetworkCommandType::label);
}

// One condition for both the username and the password row, so that the two appear and vanish
// together.
bool withCredentials(const R& output) { return output.useCredentials(); }

forms::FormTable<R> outputForm() {
  using namespace forms;
  // Row order matters: besidePrevious ties Retries to Timeout and Refresh to Retries, so a row put
  // between them would change which fields stand side by side.
  return {
      row(&R::name, "Name", textField(), ""),
      row(&R::commandType, "Command type", dropdown(commandTypeOptions(), {}, EmptyStored::KeptAsOther), ""),
      FormRow<R>(part("ssh-note", "", amberNote(kSshNote))).shownWhen([](const R& output) {
        // The comparison is exact and uses the stored key, not the label: "SSH" in capitals would
        // not show the note.
        return output.commandType() == "ssh";
      }),
      row(&R::target, "Target (URL, host:port, or MAC address)", textField(), ""),
      row(&R::triggerGroupAddress, "Trigger group address", knxAddressOnlyField(), "")
          .named("trigger-ga")
          .hint("1/2/3"),
      row(&R::useKnxGateway, "", toggle("Use KNX gateway"), ""),
      row(&R::useCredentials, "", toggle("Use credentials"), ""),
      row(&R::username, "Username", textField(), "").shownWhen(withCredentials),
      row(&R::password, "Password", textField({.obscure = true}), "").shownWhen(withCredentials),
      row(&R::timeoutMs, "Timeout (ms)", numberField(), "").clampedTo(100, 120000).named("timeout"),
      row(&R::retries, "Retries", numberField(), "").clampedTo(0, 10).besidePrevious(),
      row(&R::refreshSeconds, "Refresh (sec)", numberField(), "")
          .clampedTo(0, 86400)
          .named("refresh")
          .besidePrevious(),
      row(&R::payload, "Payload", linesField(), ""),
      row(&R::customHeaders, "Custom headers", linesField(), "").hint("Header-Name: value"),
      row(&R::dataFormatOutput, "Output formatter", linesField(), "").named("data-format"),
  };
}

forms::ListFormSpec<R> outputsSpec() {
  forms::ListFormSpec<R> spec;
  spec.form = outputForm();
  // The number passed in is ignored, so a new output does not depend on it.
  spec.newItem = [](std::size_t) { return createNetworkOutput(); };
  spec.look.moveButtons = false;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = &NetworkOutputsDialog::rowText;
  return spec;
}

}  // namespace

// The number is the place in the list, not an identity: with the first of three outputs removed,
// "3 - Gate" becomes "2 - Gate". The default name stands in for the text only; the output's own
// name stays empty.
std::string NetworkOutputsDialog::rowText(const NetworkOutput& output, std::size_t index) {
  const std::string name = output.name().empty() ? std::string(NetworkOutput::defaultName) : output.name();
  return std::to_string(index + 1) + " - " + name;
}

NetworkOutputsDialog::NetworkOutputsDialog(const NetworkOutputsRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  buildList(
      {.key = "network-outputs",
       .title = "Network Output",
       .subtitle = "Send an HTTP, TCP/UDP, SSH, or Wake-on-LAN command, optionally triggered from a KNX "
                   "group address.",
       .size = {920, 660},
       .listWidth = 300,
       .countWord = "OUTPUTS",
       .itemName = "network-output",
       .noSelectionText = "Select or add a network output to edit."},
      outputsSpec(), request);
}

}  // namespace orbisane::views::netio
