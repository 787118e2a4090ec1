#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Json.h"
#include "support/TestProgramFolder.h"

namespace orbisane::testing {

// A project map that carries every block of the project file with rich content: two panels, three
// pages, objects with keys of their own, imported KNX data, custom clipart and a full block for every
// engine, each with keys this version of the tool does not read.
inline std::filesystem::path richProjectFile() {
  return testProgramFolder() / "fixtures" / "rich-project.json";
}

inline Json richProjectMap() {
  std::ifstream in(richProjectFile());
  if (!in) throw std::runtime_error("missing fixture " + richProjectFile().string());
  return Json::parse(in);
}

// The rich project as a save writes it back: a key no reader knows is dropped, the skipped-check keys
// become texts sorted by character code, object coordinates are written as reals and a serial port's
// baud rate is cut to a whole number.
inline Json richProjectAsSaved() {
  Json map = richProjectMap();
  map.erase("legacyLayout");
  map["knxCheckSkipped"] = Json::array({"17", "object-1734180000000000-1:knxSwitchAddress",
                                        "object-1734180000000000-2:knxStatusAddress", "true", "Ärger"});
  map["objects"][1]["x"] = 10.0;
  map["rs232"]["baudRate"] = 9600;
  return map;
}

// The keys of the engine blocks in the order of the project map ("zigbee" to "acManager"), with
// "knxEngine" first.
inline const std::vector<std::string>& engineBlockKeys() {
  static const std::vector<std::string> keys = {"knxEngine",
                                                "zigbee",
                                                "sunTimesEvents",
                                                "rs485",
                                                "rs232",
                                                "modbusTcp",
                                                "mqttClient",
                                                "mqttBroker",
                                                "can",
                                                "networkMonitor",
                                                "gateController",
                                                "hue",
                                                "bacnet",
                                                "lutron",
                                                "appletv",
                                                "ir",
                                                "switchSchedule",
                                                "voiceGateway",
                                                "wateringManager",
                                                "sipGateway",
                                                "powerFlowManager",
                                                "networkIoGateway",
                                                "automation",
                                                "ruleGateway",
                                                "formulaEngine",
                                                "logicStudio",
                                                "historyRecorder",
                                                "valueStore",
                                                "waterTankPumpControl",
                                                "solarManager",
                                                "upsManager",
                                                "gridMeter",
                                                "displaySensors",
                                                "gensetManager",
                                                "acManager"};
  return keys;
}

}  // namespace orbisane::testing
