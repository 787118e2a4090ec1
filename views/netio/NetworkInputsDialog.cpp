#include "views/netio/NetworkInputsDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/controls/DialogParts.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListForm.h"
#include "views/netio/DataFormatDialog.h"
#include "views/netio/NetworkInputRows.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkInput;

constexpr int kWidth = 1080;
constexpr int kHeight = 680;
constexpr int kListWidth = 300;
constexpr const char* kSubtitle =
    "Poll or listen for external data and expose it as a reusable system value, with optional KNX "
    "forwarding.";

forms::ListFormSpec<R> inputsSpec(std::function<void()> openFormat) {
  forms::ListFormSpec<R> spec;
  spec.key = "network-inputs";
  spec.form = networkInputForm(std::move(openFormat));
  spec.newItem = [](std::size_t) { return createNetworkInput(); };
  spec.emptyText = "Select or add a virtual input to edit.";
  spec.emptyListButton.clear();
  spec.look.addBesideHeading = true;
  spec.look.listWidth = kListWidth;
  spec.look.scrolledDetail = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.row = [](const R& input, std::size_t index) {
    return forms::ListRow{networkInputRowText(input, index), {}, false};
  };
  spec.clone = [](const R& source, const std::vector<R>&) { return cloneNetworkInput(source); };
  spec.clonePlace = forms::ClonePlace::AfterSource;
  spec.afterRemove = forms::SelectAfterRemove::SamePlace;
  spec.countHeading = [](std::size_t count) { return "VIRTUAL INPUTS (" + std::to_string(count) + ")"; };
  spec.id = [](const R& input) { return input.id(); };
  spec.formNames = "network-input-form-";
  spec.fieldNames = "network-input";
  spec.idInFieldNames = false;
  return spec;
}

}  // namespace

NetworkInputsDialog::NetworkInputsDialog(const NetworkInputsRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent), onChanged_(request.onChanged) {
  setObjectName("network-inputs");
  setWindowTitle("Virtual Inputs Editor");
  setModal(true);
  styleAsWhiteDialog(this);
  setFixedSize(kWidth, kHeight);
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  QVBoxLayout* layout = dialogColumn(this, 12);
  QWidget* title = dialogTitleRow("Virtual Inputs Editor", QIcon(), "Close", [this] { accept(); });
  if (auto* close = title->findChild<QToolButton*>()) close->setObjectName("network-inputs-close");
  layout->addWidget(title);
  QLabel* subtitle = mutedLabel(kSubtitle);
  subtitle->setObjectName("network-inputs-subtitle");
  layout->addWidget(subtitle);
  list_ =
      new forms::ListForm<R>(inputsSpec([this] { openFormat(); }), request.items, request.onChanged, this);
  layout->addWidget(list_, 1);
  layout->addWidget(buildFooter());
}

NetworkInputsDialog::~NetworkInputsDialog() = default;

std::optional<std::string> NetworkInputsDialog::selectedId() const {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return std::nullopt;
  return list_->items()[*at].id();
}

std::unique_ptr<DataFormatDialog> NetworkInputsDialog::formatDialog() {
  const std::optional<std::size_t> at = list_->selected();
  if (!at) return nullptr;
  return std::make_unique<DataFormatDialog>(
      list_->items()[*at], [this](const R& next) { replaceInput(next); }, this);
}

void NetworkInputsDialog::openFormat() {
  if (std::unique_ptr<DataFormatDialog> dialog = formatDialog()) dialog->exec();
}

// The input the data-format dialog handed back takes the place of the input with its id.
void NetworkInputsDialog::replaceInput(const NetworkInput& next) {
  std::vector<R> items = list_->items();
  const auto found =
      std::find_if(items.begin(), items.end(), [&next](const R& input) { return input.id() == next.id(); });
  if (found == items.end()) return;
  *found = next;
  list_->setItems(std::move(items));
  if (onChanged_) onChanged_(list_->items());
}

QWidget* NetworkInputsDialog::buildFooter() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  QPushButton* cancel = plainButton("Cancel");
  cancel->setObjectName("network-inputs-cancel");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cancel);
  QPushButton* save = accentButton("Save Changes");
  save->setObjectName("network-inputs-save");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(save);
  return row;
}

}  // namespace orbisane::views::netio
