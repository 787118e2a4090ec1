/*
 * Makes fresh network outputs and holds the one instantiation of their record template, which the
 * header only declares extern.
 */
#include "models/NetworkOutput.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string newNetworkOutputId() { return makeIdentifier("nio-output"); }

NetworkOutput createNetworkOutput() { return NetworkOutput().with(&NetworkOutput::id, newNetworkOutputId()); }

template class TableRecord<NetworkOutput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
