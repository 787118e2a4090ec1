/*
 * Builds a Logic Function as JSON from block and wire indexes alone, so a given number yields the
 * same sheet on each call. Wires refer to blocks by id, so both builders must write ids the same
 * way.
 */
#include "LogicSheetFixture.h"

#include <cstddef>
#include <string>

#include "data/LogicBlockCatalogue.h"

namespace orbisane::bench {
namespace {

constexpr int kColumns = 25;

// Neighbours differ in category, while the type moves on after every 11 blocks. The remainders
// need a catalogue without empty lists. Block 26 lands at (260, 200).
Json blockAt(int index) {
  const auto& categories = logicCategories();
  const LogicCategory& category = categories[static_cast<std::size_t>(index) % categories.size()];
  const std::string type(category.types[static_cast<std::size_t>(index / 11) % category.types.size()]);
  return Json{{"id", "block-" + std::to_string(index)},
              {"name", type + " " + std::to_string(index)},
              {"type", type},
              {"category", std::string(category.key)},
              {"x", 40.0 + (index % kColumns) * 220},
              {"y", 40.0 + (index / kColumns) * 160}};
}

// Wires 0 to 499 go one block ahead into port 1 or two ahead into port 2; later ones go down a
// row. Targets wrap: wire 499 ends at block-1.
Json wireOf(int index) {
  const int source = index % kLogicBlocks;
  const int step = index < kLogicBlocks ? 1 + index % 2 : kColumns;
  const int target = (source + step) % kLogicBlocks;
  return Json{{"id", "wire-" + std::to_string(index)},
              {"sourceNodeId", "block-" + std::to_string(source)},
              {"targetNodeId", "block-" + std::to_string(target)},
              {"targetConnector", "in"},
              {"targetPort", 1 + index % 2},
              {"enabled", index % 9 != 0}};
}

}  // namespace

Json logicSheetJson(int number) {
  Json nodes = Json::array();
  for (int i = 0; i < kLogicBlocks; ++i) nodes.push_back(blockAt(i));
  Json wires = Json::array();
  for (int i = 0; i < kLogicWires; ++i) wires.push_back(wireOf(i));
  return Json{{"id", "sheet-" + std::to_string(number)},
              {"name", "Plant " + std::to_string(number)},
              {"nodes", std::move(nodes)},
              {"connections", std::move(wires)}};
}

}  // namespace orbisane::bench
