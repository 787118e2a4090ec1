#pragma once

#include "orbisane_app_export.h"
#include "views/forms/HelpCallback.h"
#include "views/gateway/GatewayPropertiesForm.h"

namespace orbisane::document {
class EditorShellPageState;
}

// Where the gateway form is built for the properties pane (registered there as
// "GatewayPropertiesForm"): what it is handed is wired here, so the form itself knows no dialog.
namespace orbisane::views::gateway {

// The callbacks of a gateway form over the editing state: its edits go to the state, and its users are
// edited in the users dialog, which offers the project's panels and pages.
ORBISANE_APP_EXPORT GatewayFormCallbacks gatewayFormCallbacks(document::EditorShellPageState& state,
                                                              forms::HelpCallback onHelp);

}  // namespace orbisane::views::gateway
