#pragma once

#include "core/Json.h"

namespace orbisane::bench {

// The size of the Logic Function the Logic Studio benchmarks work on.
constexpr int kLogicBlocks = 500;
constexpr int kLogicWires = 700;

// A Logic Function of kLogicBlocks blocks of every category, laid out in rows, and kLogicWires wires
// between neighbouring blocks, as a scheme is drawn: to one of the next two blocks of the row, or to the
// block below. Its id is "sheet-<number>", its name "Plant <number>"; blocks are "block-<i>".
Json logicSheetJson(int number);

}  // namespace orbisane::bench
