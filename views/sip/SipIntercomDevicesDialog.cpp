#include "views/sip/SipIntercomDevicesDialog.h"

#include <QVBoxLayout>

#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/ListForm.h"
#include "views/sip/SipIntercomDeviceForm.h"
#include "views/sip/SipListDialogParts.h"

namespace orbisane::views::sip {

namespace {

using R = SipIntercomDevice;

const SipListLook& devicesLook() {
  static const SipListLook look{"sip-intercom-devices",
                                "Intercom Devices Editor",
                                QSize(900, 700),
                                "DEVICES",
                                "Add Device",
                                "videocam",
                                "Select or add a device to edit.",
                                "sip-intercom-form-",
                                "sip-intercom"};
  return look;
}

forms::ListFormSpec<R> devicesSpec(const SipIntercomDevicesRequest& request) {
  forms::ListFormSpec<R> spec;
  applySipListLook(spec, devicesLook());
  spec.form = sipIntercomDeviceForm(request.panels, request.pages);
  spec.newItemFor = [](const std::vector<R>& items, std::optional<std::size_t>) {
    return std::optional<R>(createSipIntercomDevice(items));
  };
  spec.clone = [](const R& source, const std::vector<R>& items) {
    return cloneSipIntercomDevice(source, items);
  };
  return spec;
}

}  // namespace

SipIntercomDevicesDialog::SipIntercomDevicesDialog(const SipIntercomDevicesRequest& request, QWidget* parent)
    : QDialog(parent != nullptr ? parent : request.parent) {
  QVBoxLayout* column = sipDialogColumn(this, devicesLook());
  // The group address fields offer the project's imported addresses.
  new ProjectKnxAddressesScope(this, request.knxGroupAddresses);
  list_ = new forms::ListForm<R>(devicesSpec(request), request.items, request.onChanged, this);
  styleSipList(*list_, devicesLook().key);
  column->addWidget(list_, 1);
  forms::addListDialogFooter(this, column, devicesLook().key);
}

SipIntercomDevicesDialog::~SipIntercomDevicesDialog() = default;

std::optional<std::string> SipIntercomDevicesDialog::selectedId() const {
  const std::optional<std::size_t> selected = list_->selected();
  if (!selected) return std::nullopt;
  return list_->items()[*selected].id();
}

}  // namespace orbisane::views::sip
