#include "views/netio/NetworkOutputsDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/Controls.h"
#include "views/forms/LinesField.h"
#include "views/forms/ListForm.h"
#include "views/netio/NetworkIoFormControls.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkOutput;

constexpr int kWidth = 920;
constexpr int kHeight = 660;
constexpr int kListWidth = 300;
constexpr const char* kSubtitle =
    "Send an HTTP, TCP/UDP, SSH, or Wake-on-LAN command, optionally triggered from a KNX group address.";
constexpr const char* kSshNote =
    "The gateway does not run SSH commands: this output is stored and deployed, but never sent.";

std::vector<forms::Option> commandTypeOptions() {
  std::vector<forms::Option> options;
  for (const NetworkCommandType& type : kNetworkCommandTypes) {
    options.push_back({std::string(type.key), std::string(type.label)});
  }
  return options;
}

bool withCredentials(const R& output) { return output.useCredentials(); }

forms::FormTable<R> outputForm() {
  using namespace forms;
  return {
      row(&R::name, "Name", textField(), ""),
      row(&R::commandType, "Command type", dropdown(commandTypeOptions(), {}, EmptyStored::KeptAsOther), ""),
      FormRow<R>(part("ssh-note", "", amberNote(kSshNote))).shownWhen([](const R& output) {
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
  spec.key = "network-outputs";
  spec.form = outputForm();
  spec.newItem = [](std::size_t) { return createNetworkOutput(); };
  spec.emptyText = "Select or add a network output to edit.";
  spec.emptyListButton.clear();
  spec.look.addBesideHeading = true;
  spec.look.moveButtons = false;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = [](const R& output, std::size_t index) {
    return forms::ListRow{NetworkOutputsDialog::rowText(output, index), {}, false};
  };
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "OUTPUTS (" + std::to_string(count) + ")"; };
  spec.id = [](const R& output) { return output.id(); };
  spec.formNames = "network-output-form-";
  spec.fieldNames = "network-output";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

std::string NetworkOutputsDialog::rowText(const NetworkOutput& output, std::size_t index) {
  const std::string name = output.name().empty() ? std::string(NetworkOutput::defaultName) : output.name();
  return std::to_string(index + 1) + " - " + name;
}

NetworkOutputsDialog::NetworkOutputsDialog(const NetworkOutputsRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  setObjectName("network-outputs");
  setWindowTitle("Network Output");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("Network Output", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("network-outputs-close");
  layout->addWidget(title);
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("network-outputs-subtitle");
  layout->addWidget(subtitle);
  list_ = new forms::ListForm<R>(outputsSpec(), request.items, request.onChanged, this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

NetworkOutputsDialog::~NetworkOutputsDialog() = default;

QWidget* NetworkOutputsDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("network-outputs-cancel");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("network-outputs-save");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::netio
