#pragma once

#include <functional>
#include <string>

#include "models/KnxEngineSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/HelpCallback.h"

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::views::knx {

// Where the KNX engine form reports to.
struct KnxEngineFormCallbacks {
  forms::FormChange<KnxEngineSettings> updateKnxEngine;      // the changed record, by the field's save rule
  std::function<void(const std::string&)> updateKnxAddress;  // the gateway's physical address
  std::function<void(const std::string&)> importKnxGroupAddresses;  // the text of the chosen export
  std::function<void()> clearKnxGroupAddresses;
  std::function<void(const std::string& text, int milliseconds)> showMessage;
  forms::HelpCallback onHelp;
};

// The form's reports bound to the editing state's operations. A report whose record equals the held
// one (text in the client count that is no number) stores nothing.
ORBISANE_APP_EXPORT KnxEngineFormCallbacks knxEngineFormCallbacks(document::EditorShellPageState& state,
                                                                  forms::HelpCallback onHelp);

}  // namespace orbisane::views::knx
