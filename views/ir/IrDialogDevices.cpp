// The calls of the IR dialog's Devices tab: adding buttons, learning a button's code (and stopping
// that), sending a code and building a device's remote page.
#include "models/IrEditing.h"
#include "views/gateway/GatewayCallRunner.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

const IrButton* buttonOf(const IrDevice& device, std::string_view buttonId) {
  for (const IrButton& button : device.buttons()) {
    if (button.id() == buttonId) return &button;
  }
  return nullptr;
}

}  // namespace

void IrDialog::addButton(const std::string& deviceId, const std::string& function) {
  ir_editing::AddedButton added = ir_editing::addButton(settings_, deviceId, function);
  if (!added.settings) {
    if (!added.error.empty()) setMessage(added.error, true);
    return;
  }
  apply(*added.settings);
}

// The learn call goes without the dialog's request scope: closing the dialog leaves the gateway's
// learning to run out, and only its answer is dropped (the runner's wait goes with the dialog).
void IrDialog::learn(const std::string& deviceId, const std::string& buttonId) {
  const IrDevice* device = settings_.deviceById(deviceId);
  const IrButton* button = device ? buttonOf(*device, buttonId) : nullptr;
  if (button == nullptr || runner_->busy()) return;
  const IrBlaster* blaster = blasterOf(*device);
  if (blaster == nullptr || !blaster->isConfigured()) {
    setMessage("Choose a blaster with its address (or MAC address) first.", true);
    return;
  }
  const std::string buttonName = button->name();
  learningButtonId_ = buttonId;
  learningDeviceId_ = deviceId;
  learningTargetRemoved_ = false;
  runner_->begin();
  setMessage("Point the real remote at " + blaster->name() + " and press " + ir_editing::quoted(buttonName) +
             "...");
  runner_->await(request_.client.learn(request_.gateway, settings_.broker(), *blaster, button->slot(),
                                       device->channel()),
                 [this, deviceId, buttonId, buttonName](const std::string& code) {
                   if (code.empty()) {
                     setMessage("Nothing was learned. Try again.", true);
                   } else {
                     if (!learningTargetRemoved_)
                       updateButton(deviceId, buttonId, [&code](const IrButton& learned) {
                         return learned.with(&IrButton::irData, code);
                       });
                     setMessage("Learned " + ir_editing::quoted(buttonName) + ".");
                   }
                   runner_->finish();
                 });
}

bool IrDialog::learningTargetShown() const {
  const IrDevice* device = settings_.deviceById(learningDeviceId_);
  return device != nullptr && learningButtonId_ && buttonOf(*device, *learningButtonId_) != nullptr;
}

// Asks the gateway to stop the learning under way; its failure is ignored and it changes nothing here:
// the learning ends when the open learn call is answered.
void IrDialog::cancelLearn(const std::string& deviceId) {
  const IrDevice* device = settings_.deviceById(deviceId);
  const IrBlaster* blaster = device ? blasterOf(*device) : nullptr;
  if (blaster == nullptr) return;
  request_.client.cancelLearn(request_.gateway, settings_.broker(), *blaster, runner_->requestScope());
}

void IrDialog::sendCode(const std::string& deviceId, const std::string& buttonId) {
  const IrDevice* device = settings_.deviceById(deviceId);
  const IrButton* button = device ? buttonOf(*device, buttonId) : nullptr;
  if (button == nullptr || runner_->busy()) return;
  const IrBlaster* blaster = blasterOf(*device);
  if (blaster == nullptr) {
    setMessage("Choose a blaster first.", true);
    return;
  }
  runner_->begin();
  runner_->await(request_.client.send(request_.gateway, settings_.broker(), *blaster, button->slot(),
                                      device->channel(), button->irData(), runner_->requestScope()),
                 [this, name = button->name()](IrClient::Done) {
                   setMessage("Sent " + ir_editing::quoted(name) + ".");
                   runner_->finish();
                 });
}

void IrDialog::createRemote(const std::string& deviceId) {
  const IrDevice* device = settings_.deviceById(deviceId);
  if (device == nullptr || device->buttons().empty() || !request_.onCreateRemote) return;
  const IrDevice copy = *device;
  request_.onCreateRemote(copy);
}

}  // namespace orbisane::views::ir
