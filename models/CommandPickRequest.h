#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"

namespace orbisane {

// One report of the system command picker: the id and category id of a catalogue command and the
// whole parameter map after the change (a new map each time; one handed over is never changed).
using CommandChanged =
    std::function<void(const std::string& commandId, const std::string& categoryId, const Json& parameters)>;

// What a form asks of the place that opens the command picker for it: the stored command (none, or an
// id the catalogue may not know) and parameters to start from (as stored, of any JSON kind), and what
// to do with each report.
struct CommandPickRequest {
  std::optional<std::string> commandId;
  Json parameters = Json::object();
  CommandChanged onCommandChanged;
};

// Opens the command picker modally for the request and returns when it closes. A form is handed one
// by the place that builds it; the picker's other inputs (pages, devices, engines) are made there.
using OpenCommandPicker = std::function<void(const CommandPickRequest& request)>;

}  // namespace orbisane
