/*
 * Connects the KNX engine form to the editing state by filling a record of callbacks, each
 * forwarding to one operation of the state. The callbacks hold the state by reference, so it must
 * outlive every copy of them. Only the engine record is compared with the held one before it is
 * passed on.
 */
#include "views/knx/KnxEngineFormCallbacks.h"

#include "document/EditorShellPageState.h"

namespace orbisane::views::knx {

KnxEngineFormCallbacks knxEngineFormCallbacks(document::EditorShellPageState& state,
                                              forms::HelpCallback onHelp) {
  KnxEngineFormCallbacks callbacks;
  callbacks.updateKnxEngine = [&state](const KnxEngineSettings& next, SaveRule rule) {
    if (next == state.engines.knxEngine) return;
    state.updateEngine(&EngineBlockHolders::knxEngine, next, rule);
  };
  callbacks.updateKnxAddress = [&state](const std::string& address) { state.updateKnxAddress(address); };
  callbacks.importKnxGroupAddresses = [&state](const std::string& text) {
    state.importKnxGroupAddresses(text);
  };
  callbacks.clearKnxGroupAddresses = [&state] { state.clearKnxGroupAddresses(); };
  callbacks.showMessage = [&state](const std::string& text, int milliseconds) {
    state.showMessage(text, milliseconds);
  };
  callbacks.onHelp = std::move(onHelp);
  return callbacks;
}

}  // namespace orbisane::views::knx
