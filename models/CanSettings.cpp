#include "models/CanSettings.h"

namespace orbisane {

Json CanSettings::toDeployJson() const {
  return Json{{"label", label()},
              {"device", device()},
              {"bitrate", bitrate()},
              {"listenOnly", listenOnly()},
              {"signals", field_json::write(canSignals())},
              {"commands", field_json::write(commands())}};
}

}  // namespace orbisane
