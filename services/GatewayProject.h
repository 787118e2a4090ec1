#pragma once

#include <optional>
#include <string>

#include <QDateTime>

#include "core/Json.h"

namespace orbisane {

// The project a gateway was last deployed with, as it hands it back.
struct GatewayProject {
  std::string rawText;               // the project-file text exactly as the gateway sent it
  Json project;                      // the project block of its envelope
  std::optional<QDateTime> savedAt;  // the envelope's "savedAt", when it could be read

  // The project's "name" without blanks at either end; "" when it has none.
  std::string name() const;
};

}  // namespace orbisane
