#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/Json.h"
#include "core/ObjectList.h"
#include "core/SmartObject.h"
#include "models/EngineBlockHolders.h"
#include "models/GatewaySeed.h"
#include "models/ModbusDevice.h"
#include "models/NetworkInput.h"
#include "models/OptionList.h"
#include "models/PageSpec.h"
#include "models/ValueSources.h"
#include "orbisane_app_export.h"

// What the properties pane works out from the project for the forms it builds, afresh on every
// refresh (nothing of it is kept). Plain functions over the project's values.
namespace orbisane::views::inspector {

// The gateway's address for display ("host:port"): the normalised local address of the gateway
// settings as edited, or the default address when there are none.
ORBISANE_APP_EXPORT QString gatewayAddress(const std::optional<GatewaySeed>& gateway);
// The deploy token of the gateway settings as edited; empty when there are none.
ORBISANE_APP_EXPORT std::string deployToken(const std::optional<GatewaySeed>& gateway);
// The app users of the gateway settings as edited (the source of the project's user options); empty
// when there are none.
ORBISANE_APP_EXPORT std::vector<Json> gatewayUsers(const std::optional<GatewaySeed>& gateway);

// The Modbus devices and pickable inputs that the value pickers offer (models/ValueSources.h).
using orbisane::mergedModbusDevices;
using orbisane::pickableInputs;

// The page of a "project:page:" node and the object of a "function:" node: the first with the id
// after the prefix; nullptr for another node or when there is none.
ORBISANE_APP_EXPORT const PageSpec* selectedPage(const std::optional<QString>& nodeId,
                                                 const std::vector<PageSpec>& pages);
ORBISANE_APP_EXPORT SmartObjectPtr selectedObject(const std::optional<QString>& nodeId,
                                                  const ObjectList& objects);

// The action button's names of the other objects, by object id in list order: the name of the
// object's page ("Page" when it has none), " / ", the label or else the type. The selected object is
// left out; a later object with the same id replaces the text of an earlier one.
ORBISANE_APP_EXPORT OptionList objectLabels(const SmartObjectList& objects,
                                            const std::vector<PageSpec>& pages,
                                            const std::string& selectedObjectId);
// The action button's names of the app users of the gateway form, by username: the display name (or
// the username) and the username in brackets. Users without a username are left out. Without
// the gateway form's values (none) the list is empty.
ORBISANE_APP_EXPORT OptionList userLabels(const std::optional<GatewaySeed>& gatewayFormValues);

// The actions of the time events as the event-actions form lists them (models/ValueSources.h).
using orbisane::TimeEventAction;
using orbisane::timeEventActions;

}  // namespace orbisane::views::inspector
