/*
 * Lays the buttons of an IR device out as a remote control and makes the page objects for it. A
 * fixed table gives known functions their cell; cellsInListOrder then settles collisions, puts the
 * other buttons below and closes empty rows. The layout map and the objects both take their cells
 * from it, by the button's index, so they agree on the grid.
 */
#include "models/IrRemote.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "data/IrCatalogue.h"
#include "models/RemoteKeyObjects.h"

namespace orbisane {

namespace {

using namespace remote_keys;

constexpr double kBottomMargin = 12;
constexpr double kBlockGap = 40;

// The functions of each row, by column; empty: no key.
constexpr std::array<std::array<std::string_view, 3>, 16> kCells = {{
    {"power-on", "power", "power-off"},
    {"input", "up", "info"},
    {"left", "ok", "right"},
    {"back", "down", "menu"},
    {"home", "exit", "guide"},
    {"rewind", "play", "fast-forward"},
    {"previous", "play-pause", "next"},
    {"pause", "stop", "record"},
    {"volume-down", "mute", "volume-up"},
    {"channel-down", "", "channel-up"},
    {"digit-1", "digit-2", "digit-3"},
    {"digit-4", "digit-5", "digit-6"},
    {"digit-7", "digit-8", "digit-9"},
    {"", "digit-0", ""},
    {"red", "green", "yellow"},
    {"", "blue", ""},
}};

// Wraps from column 2 to the next row and knows no last row, so a search for a free cell comes to
// an end.
IrRemoteCell nextInReadingOrder(IrRemoteCell cell) {
  return cell.column == 2 ? IrRemoteCell{cell.row + 1, 0} : IrRemoteCell{cell.row, cell.column + 1};
}

bool before(const IrRemoteCell& a, const IrRemoteCell& b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

// Finds the first free cell from the given one in reading order and takes it.
IrRemoteCell takeFrom(IrRemoteCell cell, std::set<std::pair<int, int>>& taken) {
  while (taken.contains({cell.row, cell.column})) cell = nextInReadingOrder(cell);
  taken.insert({cell.row, cell.column});
  return cell;
}

// The text on a button's key: its function's symbol, or its name when there is none.
std::string keyText(const IrButton& button) {
  const IrFunction* function = irFunction(button.function());
  return function && !function->symbol.empty() ? std::string(function->symbol) : button.name();
}

// The cell of each button, in the order of the list: by position, so that buttons that a project
// file holds under one id still get a cell each.
std::vector<IrRemoteCell> cellsInListOrder(const std::vector<IrButton>& buttons) {
  // Pairs a button's index with the cell it asks for, so that the sort below does not lose its
  // place in the list.
  std::vector<std::pair<std::size_t, IrRemoteCell>> fixed;
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (const std::optional<IrRemoteCell> cell = irRemoteCell(buttons[i].function())) {
      fixed.emplace_back(i, *cell);
    } else {
      others.push_back(i);
    }
  }
  // The sort is stable, so of two buttons with one function the earlier gets the cell itself. Two
  // "power" buttons take columns 1 and 2 of row 0, and a "power-off" after them moves on to row 1,
  // column 0.
  std::stable_sort(fixed.begin(), fixed.end(),
                   [](const auto& a, const auto& b) { return before(a.second, b.second); });

  std::set<std::pair<int, int>> taken;
  std::vector<IrRemoteCell> cells(buttons.size());
  // Starting at -1 makes the other buttons begin in row 0 when no button has a fixed cell.
  int lastRow = -1;
  for (const auto& [index, cell] : fixed) {
    cells[index] = takeFrom(cell, taken);
    // The cell taken counts, not the one asked for, since a displaced button can land in a later
    // row.
    lastRow = std::max(lastRow, cells[index].row);
  }
  IrRemoteCell cursor{lastRow + 1, 0};
  for (const std::size_t index : others) {
    // The cursor stays on the cell just taken; the next call finds it occupied and steps on.
    cursor = takeFrom(cursor, taken);
    cells[index] = cursor;
  }

  std::set<int> rows;
  for (const IrRemoteCell& cell : cells) rows.insert(cell.row);
  const std::vector<int> ordered(rows.begin(), rows.end());
  for (IrRemoteCell& cell : cells) {
    // The set lists the used rows in ascending order, so a row's position is its new number: rows
    // 0, 3 and 8 become 0, 1 and 2.
    cell.row = static_cast<int>(std::lower_bound(ordered.begin(), ordered.end(), cell.row) - ordered.begin());
  }
  return cells;
}

}  // namespace

std::optional<IrRemoteCell> irRemoteCell(std::string_view function) {
  // Empty texts mark the gaps in kCells, so without this check an empty function would match row
  // 9, column 1.
  if (function.empty()) return std::nullopt;
  for (int row = 0; row < static_cast<int>(kCells.size()); ++row) {
    for (int column = 0; column < 3; ++column) {
      if (kCells[row][column] == function) return IrRemoteCell{row, column};
    }
  }
  return std::nullopt;
}

std::map<std::string, IrRemoteCell> irRemoteLayout(const std::vector<IrButton>& buttons) {
  const std::vector<IrRemoteCell> cells = cellsInListOrder(buttons);
  std::map<std::string, IrRemoteCell> layout;
  for (std::size_t i = 0; i < buttons.size(); ++i) layout[buttons[i].id()] = cells[i];
  return layout;
}

std::vector<SmartObject> irRemoteObjects(const IrDevice& device, const std::string& pageId,
                                         DesignSize pageSize) {
  const std::vector<IrRemoteCell> cells = cellsInListOrder(device.buttons());
  if (cells.empty()) return {};
  int lastRow = 0;
  for (const IrRemoteCell& cell : cells) lastRow = std::max(lastRow, cell.row);
  const double rowsThatFit = std::floor((pageSize.height - kTopMargin - kBottomMargin) / kRowPitch);
  // The lower bound keeps the divisor above zero on a low page, and clamping before the cast keeps
  // a huge height within int.
  const int rowsPerBlock = static_cast<int>(std::clamp(rowsThatFit, 3.0, 1000.0));
  // Rounds up: a last row of 10 means 11 rows, which at 5 per block gives (11 + 4) / 5 = 3 blocks.
  const int blocks = (lastRow + 1 + rowsPerBlock - 1) / rowsPerBlock;
  // There is one gap fewer than blocks. If they are wider than the page, the centred value goes
  // negative and the least margin applies.
  const double left =
      std::max(kLeastMargin, (pageSize.width - (blocks * kBlockWidth + (blocks - 1) * kBlockGap)) / 2);

  std::vector<SmartObject> objects;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const IrButton& button = device.buttons()[i];
    const IrRemoteCell& cell = cells[i];
    const double x = left + (cell.row / rowsPerBlock) * (kBlockWidth + kBlockGap) + cell.column * kCellPitchX;
    const double y = kTopMargin + (cell.row % rowsPerBlock) * kRowPitch;
    // The command refers to the device and the button by id, so the learned code is not copied
    // into the page.
    const KeyCommand command{"ir", "ir-send", Json{{"irDeviceId", device.id()}, {"irButtonId", button.id()}}};
    for (SmartObject& object : keyObjects(pageId, x, y, button.name() + " key",
                                          device.name() + " " + button.name(), keyText(button), command)) {
      objects.push_back(std::move(object));
    }
  }
  return objects;
}

}  // namespace orbisane
