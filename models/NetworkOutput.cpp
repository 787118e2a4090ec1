#include "models/NetworkOutput.h"

#include "core/Identifiers.h"

namespace orbisane {

std::string newNetworkOutputId() { return makeIdentifier("nio-output"); }

NetworkOutput createNetworkOutput() { return NetworkOutput().with(&NetworkOutput::id, newNetworkOutputId()); }

}  // namespace orbisane
