#include "models/SipIntercomDevice.h"

namespace orbisane {

SipIntercomDevice SipIntercomDevice::fromJson(Json map) {
  SipIntercomDevice device;
  device.block_ = JsonBlock(std::move(map));
  const JsonFields f = device.block_.fields();
  device.id_ = f.text("id");
  device.label_ = f.text("label");
  return device;
}

}  // namespace orbisane
