#pragma once

#include <string>

#include "models/JsonBlockRecord.h"

namespace orbisane {

// One intercom door station of the SIP gateway, kept whole as read. An intercom object names it by
// `id` in its "intercomDeviceSipGatewayId".
class SipIntercomDevice : public JsonBlockRecord<SipIntercomDevice> {
 public:
  static SipIntercomDevice fromJson(Json map);

  const std::string& id() const { return id_; }
  const std::string& label() const { return label_; }  // may be empty

 private:
  std::string id_;
  std::string label_;
};

}  // namespace orbisane
