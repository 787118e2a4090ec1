#pragma once

#include <string>
#include <variant>

#include <QFuture>

#include "core/Json.h"
#include "models/IrBlaster.h"
#include "models/IrBlasterInfo.h"
#include "models/IrBroker.h"
#include "models/IrRestoreResult.h"
#include "services/GatewayLink.h"

class QObject;

namespace orbisane {

// The live IR operations of the gateway: learning a button's code from its real remote (and
// stopping that), sending a code, reading a blaster's state and writing the deployed codes back into
// a blaster. The gateway does the infrared work; each call tells it the blaster and how to reach it,
// and the broker record with its password, which it needs for MQTT blasters. Bodies are never logged.
// A call fails with GatewayAdminException (the IR text for a gateway without the endpoints), or, for a
// reply field of the wrong JSON kind, with JsonTypeError; either text is for the user. Holds only its
// time limits. Given a scope, a request is aborted once the scope is destroyed.
class IrClient {
 public:
  static constexpr const char* kNotFound =
      "This gateway does not have IR Control yet. Update its runtime first.";
  static constexpr const char* kStoredInBlaster = "stored in the blaster";

  // The whole-exchange time limit of each call.
  struct Limits {
    int learnMs = 75'000;
    int cancelLearnMs = 15'000;
    int sendMs = 20'000;
    int infoMs = 20'000;
    int restoreMs = 120'000;
  };
  using Done = std::monostate;

  IrClient() = default;
  explicit IrClient(Limits limits) : limits_(limits) {}
  const Limits& limits() const { return limits_; }

  // The learned code, "stored in the blaster" when the blaster keeps it itself, or empty text.
  QFuture<std::string> learn(const GatewayLink& gateway, const IrBroker& broker, const IrBlaster& blaster,
                             int slot, int channel, const QObject* scope = nullptr) const;
  QFuture<Done> cancelLearn(const GatewayLink& gateway, const IrBroker& broker, const IrBlaster& blaster,
                            const QObject* scope = nullptr) const;
  QFuture<Done> send(const GatewayLink& gateway, const IrBroker& broker, const IrBlaster& blaster, int slot,
                     int channel, const std::string& irData, const QObject* scope = nullptr) const;
  QFuture<IrBlasterInfo> info(const GatewayLink& gateway, const IrBroker& broker, const IrBlaster& blaster,
                              const QObject* scope = nullptr) const;
  QFuture<IrRestoreResult> restore(const GatewayLink& gateway, const IrBroker& broker,
                                   const IrBlaster& blaster, const QObject* scope = nullptr) const;

  // The body of learn, cancelLearn, send and info: "blaster" (its request form), "broker" (whole,
  // with its password), then the extra keys in their order.
  static Json body(const IrBroker& broker, const IrBlaster& blaster, const Json& extras = Json::object());
  // The body of restore: "blasterId" and "broker".
  static Json restoreBody(const IrBroker& broker, const IrBlaster& blaster);
  // What a learn reply says was learned: "irData" when not empty; else "stored in the blaster" when
  // "stored" is present, not null and not false; else empty text.
  static std::string learnedCode(const Json& reply);

 private:
  Limits limits_;
};

}  // namespace orbisane
