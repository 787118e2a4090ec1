#pragma once

#include <string>

#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

// The card of one signal slot of the power flow manager: in a bordered box its title, the protocol
// drop-down, the one address field of the chosen protocol and the unit, with small captions. The card
// is the control of a form row whose value is the slot's whole signal (its JSON object); each edit
// reports the signal with the one field changed. Its fields are named by the slot's names
// ("<slotNames>-protocol", "-group-address", "-modbus-register", "-mqtt-topic", "-gewiss-address",
// "-unit"), so that each card keeps its own slot and its own text whatever other rows of the form
// appear or disappear. Switching the protocol changes only the protocol: the other addresses are
// kept and show again with their text.
namespace orbisane::views::energy {

ORBISANE_APP_EXPORT forms::Control flowSignalCard(std::string title, std::string slotNames);

}  // namespace orbisane::views::energy
