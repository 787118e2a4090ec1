/*
 * Configures the generic SIP list dialog for door stations by combining a fixed look, a device
 * form built over the request's panels and pages, and functions that create and clone a device.
 */
#include "views/sip/SipIntercomDevicesDialog.h"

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
                                "sip-intercom",
                                true};
  return look;
}

forms::ListFormSpec<R> devicesSpec(const SipIntercomDevicesRequest& request) {
  forms::ListFormSpec<R> spec;
  // The form takes its own copy of the panels and pages, so it shows the project as it was when
  // the dialog was opened.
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
    : SipListDialog(request, parent) {
  // The request is used twice, first by the base class constructor and then here, once the base is
  // complete, to build the list and its form.
  buildSipList(devicesLook(), devicesSpec(request), request);
}

}  // namespace orbisane::views::sip
