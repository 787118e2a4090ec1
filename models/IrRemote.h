#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CanvasScaler.h"
#include "core/SmartObject.h"
#include "models/IrDevice.h"

namespace orbisane {

// A cell of the remote's grid: rows from 0 at the top, columns 0 to 2 from the left.
struct IrRemoteCell {
  int row = 0;
  int column = 0;
  bool operator==(const IrRemoteCell&) const = default;
};

// The fixed cell of a function on a remote page (power keys on top, the arrows and OK as a cross,
// transport keys, volume and channel, digits, colour keys); none for "custom" and unknown functions.
std::optional<IrRemoteCell> irRemoteCell(std::string_view function);

// Where each button goes, by button id (of two buttons under one id, the later one in the list): the buttons
// with a fixed cell in the order of their cells, each in its cell or, when that is taken, the next free cell
// in reading order; then the other buttons in list order, three per row from column 0 of the row after the
// last taken one; then the rows that hold a button renumbered 0, 1, 2, ... so that empty rows disappear.
std::map<std::string, IrRemoteCell> irRemoteLayout(const std::vector<IrButton>& buttons);

// The objects of a remote page for the device on a page of the given size: per button, in list order,
// its key cap and its action button, which sends the button's code ("ir-send") when pressed. The grid
// is cut into blocks of rows that fit the page height (3 to 1000 rows), set side by side 40 apart and
// centred across the page (12 from the left at least). No objects for a device without buttons.
std::vector<SmartObject> irRemoteObjects(const IrDevice& device, const std::string& pageId,
                                         DesignSize pageSize);

}  // namespace orbisane
