// The built-in Modbus device profiles with the register maps of their devices: 172 datapoint and 41
// command templates over the ten profiles. Each row is one template in the order of the device's
// datapoints or commands after loading; the columns of a datapoint row are name, address, read
// function, write function, data type, register count, bit number, scale, unit and polled (every
// template has the offset 0 and the word order "abcd").
#include <optional>

#include "models/ModbusDeviceProfile.h"

namespace orbisane {

namespace {
// Marks a register count or bit number that a datapoint row leaves unset, which is different from
// zero. The difference matters in the bit column, where 0 is a real position: the Daikin row for
// the on/off status names bit 0 of its register, while the fan volume row beside it leaves the
// column unset and takes the word as uint16. A std::nullopt_t converts to any std::optional, so
// one constant serves both columns. The name sits in this file's unnamed namespace and does not
// clash with the kNone of LogicBlockCatalogue.cpp, which is a JSON text.
constexpr std::nullopt_t kNone = std::nullopt;

// "generic": 1 datapoint, 1 command.
ModbusDeviceProfile profileGeneric() {
  // The braces fill the profile by position, so the order of the values has to follow the
  // declaration in models/ModbusDeviceProfile.h. The std::nullopt stands where branded profiles
  // give a manufacturer such as "Daikin". Both templates are starting points to be edited: the
  // datapoint reads the holding register at address 0 with function 3, and the command writes one
  // zero word there with function 16. A command row runs name, write function, address and values;
  // with function 16 the values may be several words separated by commas, as in the Daikin
  // profile.
  return {"generic",
          "Generic Modbus RTU",
          std::nullopt,
          "RTU Device",
          "Free-form Modbus RTU device. Add read/write datapoints and commands manually.",
          1000,
          2,
          {
              {"Datapoint-1", "0x0000", "3", "none", "uint16", kNone, kNone, 1.0, "", true},
          },
          {
              {"Command-1", "16", "0x0000", "0x0000"},
          }};
}

// "generic-temp-humidity-relay-transmitter": 13 datapoints, no commands.
ModbusDeviceProfile profileGenericTempHumidityRelayTransmitter() {
  // Two columns separate readings from settings. The three live values have the write function
  // "none" and are polled, while the ten settings can be written with function 6, one register at
  // a time, and are not polled. Readings are signed tenths: a raw 235 times 0.1 is 23.5 degC, and
  // 0xFF9B is -101 as int16, so -10.1 degC; taken as uint16 the same word would give 6543.5. The
  // relay thresholds use whole units, scale 1.0, but are still int16 because they go down to -40,
  // which travels as 0xFFD8.
  return {
      "generic-temp-humidity-relay-transmitter",
      "Temp/Humidity/Dew Point Transmitter (2-Relay)",
      std::nullopt,
      "Temp/Humidity Sensor",
      "RS485 Modbus-RTU temperature/humidity/dew-point transmitter with 2 configurable threshold "
      "relay outputs. Live readings are read-only; relay channel/threshold registers configure the "
      "device's own on-board relay logic.",
      1000,
      2,
      {
          {"Temperature", "0x0000", "3", "none", "int16", kNone, kNone, 0.1, "degC", true},
          {"Humidity", "0x0001", "3", "none", "int16", kNone, kNone, 0.1, "%", true},
          {"Dew Point Temperature", "0x0002", "3", "none", "int16", kNone, kNone, 0.1, "degC", true},
          {"Device Address (1-253)", "0x0030", "3", "6", "uint16", kNone, kNone, 1.0, "", false},
          {"Baud Rate", "0x0031", "3", "6", "uint16", kNone, kNone, 1.0, "baud", false},
          {"Parity Bit (0=None 1=Odd 2=Even)", "0x0032", "3", "6", "uint16", kNone, kNone, 1.0, "", false},
          {"Auto Report Interval (0=off, seconds)", "0x0033", "3", "6", "uint16", kNone, kNone, 1.0, "s",
           false},
          {"Relay 1 Source Channel (0=Temperature 1=Humidity)", "0x0100", "3", "6", "uint16", kNone, kNone,
           1.0, "", false},
          {"Relay 1 Pull-in Threshold (-40 to 80)", "0x0101", "3", "6", "int16", kNone, kNone, 1.0, "",
           false},
          {"Relay 1 Release Threshold (-40 to 80)", "0x0102", "3", "6", "int16", kNone, kNone, 1.0, "",
           false},
          {"Relay 2 Source Channel (0=Temperature 1=Humidity)", "0x0103", "3", "6", "uint16", kNone, kNone,
           1.0, "", false},
          {"Relay 2 Pull-in Threshold (-40 to 80)", "0x0104", "3", "6", "int16", kNone, kNone, 1.0, "",
           false},
          {"Relay 2 Release Threshold (-40 to 80)", "0x0105", "3", "6", "int16", kNone, kNone, 1.0, "",
           false},
      },
      {}};
}

// "daikin-vrv-ha-if": 7 datapoints, 3 commands.
ModbusDeviceProfile profileDaikinVrvHaIf() {
  // Addresses here are decimal references in the traditional Modbus style, not hexadecimal as in
  // the other profiles: a leading 3 means input registers, a leading 4 holding registers, and the
  // rest counts from 1. By that convention 32001 is offset 2000 of the input registers. Register
  // 32001 serves two rows, one taking bit 0 and one the whole word. The commands write three
  // consecutive registers, 42001 to 42003, in a single function 16 request, so On also replaces
  // the second and third word. On and Off differ only in bit 0 of the first word, 0x0041 against
  // 0x0040.
  return {"daikin-vrv-ha-if",
          "Daikin VRV Home Automation I/F",
          "Daikin",
          "Daikin VRV",
          "Daikin VRV Modbus adapter profile. Uses input registers for status and 3-register holding "
          "blocks for control.",
          1000,
          2,
          {
              {"Adapter status", "30001", "4", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Unit 1-00 On Off status", "32001", "4", "none", "bit", kNone, 0, 1.0, "", true},
              {"Unit 1-00 Fan volume", "32001", "4", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Unit 1-00 Operation mode", "32002", "4", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Unit 1-00 Setpoint", "32003", "4", "none", "int16", kNone, kNone, 0.1, "degC", true},
              {"Unit 1-00 Room temperature", "32005", "4", "none", "int16", kNone, kNone, 0.1, "degC", true},
              {"Unit 1-00 Malfunction", "32004", "4", "none", "bit", kNone, 0, 1.0, "", true},
          },
          {
              {"Unit 1-00 Control block", "16", "42001", "0x0000, 0x0000, 0x0000"},
              {"Unit 1-00 On", "16", "42001", "0x0041, 0x0000, 0x00FA"},
              {"Unit 1-00 Off", "16", "42001", "0x0040, 0x0000, 0x00FA"},
          }};
}

// "crownwintop-cwt-xtpm-1p-s": 8 datapoints, no commands.
ModbusDeviceProfile profileCrownwintopCwtXtpm1pS() {
  // Each value is a float32 over two input registers. With the word order "abcd" the high word
  // comes first: 230.0 V is 0x43660000 and arrives as 0x4366, then 0x0000. Only active power is
  // rescaled, from watts to kilowatts, so 1500 becomes 1.5 kW; reactive power stays in Var. The
  // two rows named "Total" carry kWh and kVarh and hold accumulated energy, unlike the row "Total
  // Active Power" of the three-phase meter, which is momentary power in kW. The eight addresses
  // match those of phase A, frequency and energy in the three-phase profile.
  return {"crownwintop-cwt-xtpm-1p-s",
          "CWT-XTPM-1P-S",
          "CrownWinTop",
          "CWT-XTPM-1P-S",
          "CrownWinTop CWT-XTPM-1P-S single-phase din-rail energy meter - real-time "
          "voltage/current/power/frequency plus lifetime active/reactive energy totals, read via Modbus "
          "function 0x04 (input registers), all IEEE-754 float32. Requires the RS485 Interface itself "
          "set to even parity, 8 data bits, 1 stop bit (9600 baud by default).",
          1000,
          2,
          {
              {"Voltage", "0x0000", "4", "none", "float32", 2, kNone, 1.0, "V", true},
              {"Current", "0x0008", "4", "none", "float32", 2, kNone, 1.0, "A", true},
              {"Active Power", "0x0012", "4", "none", "float32", 2, kNone, 0.001, "kW", true},
              {"Reactive Power", "0x001A", "4", "none", "float32", 2, kNone, 1.0, "Var", true},
              {"Power Factor", "0x002A", "4", "none", "float32", 2, kNone, 1.0, "", true},
              {"Frequency", "0x0036", "4", "none", "float32", 2, kNone, 1.0, "Hz", true},
              {"Total Active Power", "0x0100", "4", "none", "float32", 2, kNone, 1.0, "kWh", true},
              {"Total Reactive Power", "0x0400", "4", "none", "float32", 2, kNone, 1.0, "kVarh", true},
          },
          {}};
}

// "crownwintop-cwt-xtpm-3p-s": 20 datapoints, no commands.
ModbusDeviceProfile profileCrownwintopCwtXtpm3pS() {
  // Per-phase values lie two addresses apart because a float32 fills two registers: voltage A, B
  // and C are at 0x0000, 0x0002 and 0x0004. For active and reactive power the total comes first
  // and the phases follow, 0x0010 before 0x0012, 0x0014 and 0x0016, so an address that is off by
  // one pair names a neighbour's value. The scale 0.001 applies to the four active power rows:
  // phases of 1200, 800 and 500 W give 1.2, 0.8 and 0.5 kW beside a total of 2.5 kW. Reactive
  // power is left in Var.
  return {"crownwintop-cwt-xtpm-3p-s",
          "CWT-XTPM-3P-S",
          "CrownWinTop",
          "CWT-XTPM-3P-S",
          "CrownWinTop CWT-XTPM-3P-S three-phase din-rail energy meter - real-time per-phase "
          "voltage/current/power/power factor, instantaneous 3-phase totals, frequency, plus lifetime "
          "active/reactive energy totals, read via Modbus function 0x04 (input registers), all IEEE-754 "
          "float32. Requires the RS485 Interface itself set to even parity, 8 data bits, 1 stop bit "
          "(9600 baud by default).",
          1000,
          2,
          {
              {"Voltage A", "0x0000", "4", "none", "float32", 2, kNone, 1.0, "V", true},
              {"Voltage B", "0x0002", "4", "none", "float32", 2, kNone, 1.0, "V", true},
              {"Voltage C", "0x0004", "4", "none", "float32", 2, kNone, 1.0, "V", true},
              {"Current A", "0x0008", "4", "none", "float32", 2, kNone, 1.0, "A", true},
              {"Current B", "0x000A", "4", "none", "float32", 2, kNone, 1.0, "A", true},
              {"Current C", "0x000C", "4", "none", "float32", 2, kNone, 1.0, "A", true},
              {"Total Active Power", "0x0010", "4", "none", "float32", 2, kNone, 0.001, "kW", true},
              {"Active Power A", "0x0012", "4", "none", "float32", 2, kNone, 0.001, "kW", true},
              {"Active Power B", "0x0014", "4", "none", "float32", 2, kNone, 0.001, "kW", true},
              {"Active Power C", "0x0016", "4", "none", "float32", 2, kNone, 0.001, "kW", true},
              {"Total Reactive Power", "0x0018", "4", "none", "float32", 2, kNone, 1.0, "Var", true},
              {"Reactive Power A", "0x001A", "4", "none", "float32", 2, kNone, 1.0, "Var", true},
              {"Reactive Power B", "0x001C", "4", "none", "float32", 2, kNone, 1.0, "Var", true},
              {"Reactive Power C", "0x001E", "4", "none", "float32", 2, kNone, 1.0, "Var", true},
              {"Power Factor A", "0x002A", "4", "none", "float32", 2, kNone, 1.0, "", true},
              {"Power Factor B", "0x002C", "4", "none", "float32", 2, kNone, 1.0, "", true},
              {"Power Factor C", "0x002E", "4", "none", "float32", 2, kNone, 1.0, "", true},
              {"Frequency", "0x0036", "4", "none", "float32", 2, kNone, 1.0, "Hz", true},
              {"Total Active Energy", "0x0100", "4", "none", "float32", 2, kNone, 1.0, "kWh", true},
              {"Total Reactive Energy", "0x0400", "4", "none", "float32", 2, kNone, 1.0, "kVarh", true},
          },
          {}};
}

// "fronius-tauro-eco": 47 datapoints, 11 commands.
ModbusDeviceProfile profileFroniusTauroEco() {
  // Text rows hold two characters per register: the manufacturer at 0x9C44 spans 16 registers, up
  // to 32 characters, and the model follows directly at 0x9C54. The MPPT 1 rows are integers whose
  // power of ten sits in a register of its own, so their scale column stays 1.0 and the factor is
  // still to be applied: raw 6543 with a factor of -1 means 654.3 V. The factors are int16 because
  // an exponent may be negative. Limits take two commands, one for the value and one to enable it:
  // 50 percent is 5000 in 0x9D32, then 0x0001 in 0x9D36.
  return {
      "fronius-tauro-eco",
      "Tauro ECO Inverter",
      "Fronius",
      "Fronius Tauro ECO",
      "Fronius Tauro ECO SunSpec float map (common/inverter/nameplate/status/controls/mppt models). "
      "Includes production values, operating status, MPPT values, and editable control command "
      "templates.",
      1000,
      2,
      {
          {"Manufacturer", "0x9C44", "3", "none", "string", 16, kNone, 1.0, "", false},
          {"Device model", "0x9C54", "3", "none", "string", 16, kNone, 1.0, "", false},
          {"Inverter SW version", "0x9C6C", "3", "none", "string", 8, kNone, 1.0, "", false},
          {"Serial number", "0x9C74", "3", "none", "string", 16, kNone, 1.0, "", false},
          {"Modbus device address", "0x9C84", "3", "none", "uint16", kNone, kNone, 1.0, "", false},
          {"AC current total", "0x9C87", "3", "none", "float32", 2, kNone, 1.0, "A", true},
          {"AC current phase A", "0x9C89", "3", "none", "float32", 2, kNone, 1.0, "A", true},
          {"AC current phase B", "0x9C8B", "3", "none", "float32", 2, kNone, 1.0, "A", true},
          {"AC current phase C", "0x9C8D", "3", "none", "float32", 2, kNone, 1.0, "A", true},
          {"AC voltage AB", "0x9C8F", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC voltage BC", "0x9C91", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC voltage CA", "0x9C93", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC voltage AN", "0x9C95", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC voltage BN", "0x9C97", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC voltage CN", "0x9C99", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"AC power", "0x9C9B", "3", "none", "float32", 2, kNone, 1.0, "W", true},
          {"AC frequency", "0x9C9D", "3", "none", "float32", 2, kNone, 1.0, "Hz", true},
          {"AC apparent power", "0x9C9F", "3", "none", "float32", 2, kNone, 1.0, "VA", true},
          {"AC reactive power", "0x9CA1", "3", "none", "float32", 2, kNone, 1.0, "var", true},
          {"AC power factor", "0x9CA3", "3", "none", "float32", 2, kNone, 1.0, "Pct", true},
          {"AC energy (session)", "0x9CA5", "3", "none", "float32", 2, kNone, 1.0, "Wh", true},
          {"DC current", "0x9CA7", "3", "none", "float32", 2, kNone, 1.0, "A", true},
          {"DC voltage", "0x9CA9", "3", "none", "float32", 2, kNone, 1.0, "V", true},
          {"DC power", "0x9CAB", "3", "none", "float32", 2, kNone, 1.0, "W", true},
          {"Cabinet temperature", "0x9CAD", "3", "none", "float32", 2, kNone, 1.0, "degC", true},
          {"Operating state (1=Off 2=Sleep 3=Starting 4=MPPT 5=Throttled 6=ShuttingDown 7=Fault 8=Standby)",
           "0x9CB5", "3", "none", "uint16", kNone, kNone, 1.0, "", true},
          {"Event bitmask (Evt1)", "0x9CB7", "3", "none", "uint32", 2, kNone, 1.0, "", true},
          {"Customer event severity bitmask", "0x9CBB", "3", "none", "uint32", 2, kNone, 1.0, "", true},
          {"DER type (4 = PV)", "0x9CC5", "3", "none", "uint16", kNone, kNone, 1.0, "", false},
          {"Rated power output", "0x9CC6", "3", "none", "uint16", kNone, kNone, 10.0, "W", false},
          {"Rated apparent power", "0x9CC8", "3", "none", "uint16", kNone, kNone, 10.0, "VA", false},
          {"Rated AC current", "0x9CCF", "3", "none", "uint16", kNone, kNone, 100.0, "A", false},
          {"PV connected", "0x9D01", "3", "none", "bit", kNone, 0, 1.0, "", true},
          {"PV available", "0x9D01", "3", "none", "bit", kNone, 1, 1.0, "", true},
          {"PV operating", "0x9D01", "3", "none", "bit", kNone, 2, 1.0, "", true},
          {"Grid connected", "0x9D03", "3", "none", "bit", kNone, 0, 1.0, "", true},
          {"Lifetime active energy", "0x9D04", "3", "none", "raw-words", 4, kNone, 1.0, "Wh", true},
          {"Active controls bitmask", "0x9D22", "3", "none", "uint32", 2, kNone, 1.0, "", true},
          {"MPPT current scale factor (10^N, multiply MPPT 1 DC current)", "0x9D49", "3", "none", "int16",
           kNone, kNone, 1.0, "", false},
          {"MPPT voltage scale factor (10^N, multiply MPPT 1 DC voltage)", "0x9D4A", "3", "none", "int16",
           kNone, kNone, 1.0, "", false},
          {"MPPT power scale factor (10^N, multiply MPPT 1 DC power)", "0x9D4B", "3", "none", "int16", kNone,
           kNone, 1.0, "", false},
          {"MPPT energy scale factor (10^N, multiply MPPT 1 lifetime energy)", "0x9D4C", "3", "none", "int16",
           kNone, kNone, 1.0, "", false},
          {"MPPT module count", "0x9D4F", "3", "none", "uint16", kNone, kNone, 1.0, "", false},
          {"MPPT 1 DC current (raw, x current scale factor)", "0x9D5A", "3", "none", "uint16", kNone, kNone,
           1.0, "A", true},
          {"MPPT 1 DC voltage (raw, x voltage scale factor)", "0x9D5B", "3", "none", "uint16", kNone, kNone,
           1.0, "V", true},
          {"MPPT 1 DC power (raw, x power scale factor)", "0x9D5C", "3", "none", "uint16", kNone, kNone, 1.0,
           "W", true},
          {"MPPT 1 lifetime energy (raw, x energy scale factor)", "0x9D5D", "3", "none", "uint32", 2, kNone,
           1.0, "Wh", true},
      },
      {
          {"Connect inverter", "6", "0x9D31", "0x0001"},
          {"Disconnect inverter", "6", "0x9D31", "0x0000"},
          {"Power limit percent (raw = pct x 100, e.g. 10000 = 100%)", "6", "0x9D32", "10000"},
          {"Enable power limit", "6", "0x9D36", "0x0001"},
          {"Disable power limit", "6", "0x9D36", "0x0000"},
          {"Set power factor (raw = cos(phi) x 1000, e.g. 1000 = unity)", "6", "0x9D37", "1000"},
          {"Enable fixed power factor", "6", "0x9D3B", "0x0001"},
          {"Disable fixed power factor", "6", "0x9D3B", "0x0000"},
          {"Set reactive power percent (raw = pct of VArMax)", "6", "0x9D3D", "0"},
          {"Enable reactive power limit", "6", "0x9D43", "0x0001"},
          {"Disable reactive power limit", "6", "0x9D43", "0x0000"},
      }};
}

// "mebay-dc6xd": 19 datapoints, 8 commands.
ModbusDeviceProfile profileMebayDc6xd() {
  // A command is one function 16 request that fills 0x2000 and 0x2001 together. The first word is
  // the same in all eight rows and only the second selects the key, from 0x1111 for Stop to 0x8888
  // for the mains breaker. Two single writes would not form the two-register block the controller
  // requires. Status values are single unsigned words: battery voltage, charging voltage and
  // frequency come in tenths, so 273 is 27.3 V and 500 is 50.0 Hz, while the phase voltages are
  // whole volts. Gear is a plain number, so Auto, 0x99, is 153 in decimal.
  return {"mebay-dc6xd",
          "MEBAY DC6xD MK2 Generator Controller",
          "MEBAY",
          "MEBAY DC6xD",
          "Generator controller profile for DC6xD MK2 series. Reads the controller's status registers "
          "(function 03H, from 1000H) and sends the keyboard commands as the required two-register "
          "function 10H write block starting at 2000H (password 6B2FH + command code).",
          1000,
          2,
          {
              {"Speed", "0x1000", "3", "none", "uint16", kNone, kNone, 1.0, "RPM", true},
              {"Battery voltage", "0x1001", "3", "none", "uint16", kNone, kNone, 0.1, "V", true},
              {"Charging voltage", "0x1002", "3", "none", "uint16", kNone, kNone, 0.1, "V", true},
              {"Frequency", "0x1009", "3", "none", "uint16", kNone, kNone, 0.1, "Hz", true},
              {"Voltage L1", "0x100A", "3", "none", "uint16", kNone, kNone, 1.0, "V", true},
              {"Voltage L2", "0x100B", "3", "none", "uint16", kNone, kNone, 1.0, "V", true},
              {"Voltage L3", "0x100C", "3", "none", "uint16", kNone, kNone, 1.0, "V", true},
              {"Current L1", "0x1010", "3", "none", "uint16", kNone, kNone, 1.0, "A", true},
              {"Current L2", "0x1011", "3", "none", "uint16", kNone, kNone, 1.0, "A", true},
              {"Current L3", "0x1012", "3", "none", "uint16", kNone, kNone, 1.0, "A", true},
              {"Current total", "0x1013", "3", "none", "uint16", kNone, kNone, 1.0, "A", true},
              {"Active power L1", "0x1018", "3", "none", "uint16", kNone, kNone, 1.0, "kW", true},
              {"Active power L2", "0x1019", "3", "none", "uint16", kNone, kNone, 1.0, "kW", true},
              {"Active power L3", "0x101A", "3", "none", "uint16", kNone, kNone, 1.0, "kW", true},
              {"Active power total", "0x101B", "3", "none", "uint16", kNone, kNone, 1.0, "kW", true},
              {"Gear (0x33 Stop, 0x66 Manual, 0x99 Auto, 0xCC Test)", "0x103F", "3", "none", "uint16", kNone,
               kNone, 1.0, "", true},
              {"Running status code", "0x1041", "3", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Alarm code", "0x1043", "3", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Fuel level", "0x1058", "3", "none", "uint16", kNone, kNone, 1.0, "%", true},
          },
          {
              {"Stop", "16", "0x2000", "0x6B2F, 0x1111"},
              {"Manual", "16", "0x2000", "0x6B2F, 0x2222"},
              {"Auto", "16", "0x2000", "0x6B2F, 0x3333"},
              {"Test", "16", "0x2000", "0x6B2F, 0x4444"},
              {"Start", "16", "0x2000", "0x6B2F, 0x5555"},
              {"Mute", "16", "0x2000", "0x6B2F, 0x6666"},
              {"Generator breaker", "16", "0x2000", "0x6B2F, 0x7777"},
              {"Mains breaker", "16", "0x2000", "0x6B2F, 0x8888"},
          }};
}

// "deepsea-gencomm": 36 datapoints, 14 commands.
ModbusDeviceProfile profileDeepseaGencomm() {
  // GenComm addresses are page times 256 plus offset, so battery voltage, page 4 offset 5, is
  // 0x0405. The generator voltages step by two from 0x0408 because a 32-bit value occupies two
  // registers. A control key goes out with its bitwise complement: 0x8B75 and 0x748A add up to
  // 0xFFFF, and a new key needs its second word worked out the same way. No command row sends the
  // write password. Run time arrives in seconds and 1.0 / 3600 turns 5400 into 1.5 hours; an
  // integer division would give 0. In the status word, shutdown alone is bit 13, or 8192.
  return {"deepsea-gencomm",
          "DeepSea DSE 550 / 555 / 5210 / 5220 Generator Controller (GenComm)",
          "DeepSea",
          "DeepSea DSE",
          "Generator controller profile for the DeepSea DSE 550, 555, 5210 and 5220 (GenComm 1.29); the "
          "control keys and the status and basic instrumentation pages are the same on the DSE 61xx, "
          "73xx, 74xx and 8xxx, which also measure the oil temperature (0402H). Over RS485 it needs the "
          "RS485 interface set to 8 data bits, no parity and 2 STOP BITS, and the slave ID set in the "
          "controller. Reads the status (page 3) and the instrumentation (pages 4, 6 and 7) with "
          "function 03H; the control keys are two-register function 10H writes (the key and its "
          "complement) to 1008H. Commands need the controller write password sent first (to 0120H, the "
          "password and its complement) unless the controller has none: the Genset Manager does that by "
          "itself, so use Server > Genset Manager with the DeepSea controller for the Genset panel. "
          "Values the controller cannot measure read as 65535 (0xFFFF) or 32767 (0x7FFF); the Genset "
          "Manager leaves them out.",
          1000,
          2,
          {
              {"Control mode (0 Stop, 1 Auto, 2 Manual, 3 Test on load, 4 Auto with manual restore, 5 "
               "Configuration)",
               "0x0304", "3", "none", "uint16", kNone, kNone, 1.0, "", true},
              {"Status flags (bit 13 shutdown, 12 electrical trip, 11 warning)", "0x0306", "3", "none",
               "uint16", kNone, kNone, 1.0, "", true},
              {"State machine 1 timer", "0x030A", "3", "none", "uint16", kNone, kNone, 1.0, "s", true},
              {"Oil pressure", "0x0400", "3", "none", "uint16", kNone, kNone, 1.0, "kPa", true},
              {"Coolant temperature", "0x0401", "3", "none", "int16", kNone, kNone, 1.0, "degC", true},
              {"Oil temperature (DSE 7xxx / 8xxx only)", "0x0402", "3", "none", "int16", kNone, kNone, 1.0,
               "degC", true},
              {"Fuel level", "0x0403", "3", "none", "uint16", kNone, kNone, 1.0, "%", true},
              {"Charge alternator voltage", "0x0404", "3", "none", "uint16", kNone, kNone, 0.1, "V", true},
              {"Battery voltage", "0x0405", "3", "none", "uint16", kNone, kNone, 0.1, "V", true},
              {"Engine speed", "0x0406", "3", "none", "uint16", kNone, kNone, 1.0, "RPM", true},
              {"Generator frequency", "0x0407", "3", "none", "uint16", kNone, kNone, 0.1, "Hz", true},
              {"Generator voltage L1-N", "0x0408", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator voltage L2-N", "0x040A", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator voltage L3-N", "0x040C", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator voltage L1-L2", "0x040E", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator voltage L2-L3", "0x0410", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator voltage L3-L1", "0x0412", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator current L1", "0x0414", "3", "none", "uint32", kNone, kNone, 0.1, "A", true},
              {"Generator current L2", "0x0416", "3", "none", "uint32", kNone, kNone, 0.1, "A", true},
              {"Generator current L3", "0x0418", "3", "none", "uint32", kNone, kNone, 0.1, "A", true},
              {"Generator earth current", "0x041A", "3", "none", "uint32", kNone, kNone, 0.1, "A", true},
              {"Generator power L1 (power option)", "0x041C", "3", "none", "int32", kNone, kNone, 0.001, "kW",
               true},
              {"Generator power L2 (power option)", "0x041E", "3", "none", "int32", kNone, kNone, 0.001, "kW",
               true},
              {"Generator power L3 (power option)", "0x0420", "3", "none", "int32", kNone, kNone, 0.001, "kW",
               true},
              {"Mains frequency", "0x0423", "3", "none", "uint16", kNone, kNone, 0.1, "Hz", true},
              {"Mains voltage L1-N", "0x0424", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Mains voltage L2-N", "0x0426", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Mains voltage L3-N", "0x0428", "3", "none", "uint32", kNone, kNone, 0.1, "V", true},
              {"Generator total power (power option)", "0x0600", "3", "none", "int32", kNone, kNone, 0.001,
               "kW", true},
              {"Generator total apparent power (power option)", "0x0608", "3", "none", "uint32", kNone, kNone,
               0.001, "kVA", true},
              {"Generator total reactive power (power option)", "0x0610", "3", "none", "uint32", kNone, kNone,
               0.001, "kVAr", true},
              {"Generator power factor (power option)", "0x0615", "3", "none", "int16", kNone, kNone, 0.01,
               "", true},
              {"Generator load (power option)", "0x0616", "3", "none", "int16", kNone, kNone, 0.1, "%", true},
              {"Engine run time", "0x0706", "3", "none", "uint32", kNone, kNone, 1.0 / 3600, "h", true},
              {"Energy (power option)", "0x0708", "3", "none", "uint32", kNone, kNone, 0.1, "kWh", true},
              {"Number of starts", "0x0710", "3", "none", "uint32", kNone, kNone, 1.0, "", true},
          },
          {
              {"Stop mode", "16", "0x1008", "0x8B74, 0x748B"},
              {"Auto mode", "16", "0x1008", "0x8B75, 0x748A"},
              {"Manual mode", "16", "0x1008", "0x8B76, 0x7489"},
              {"Test on load mode", "16", "0x1008", "0x8B77, 0x7488"},
              {"Auto with manual restore mode", "16", "0x1008", "0x8B78, 0x7487"},
              {"Start engine (manual or test mode)", "16", "0x1008", "0x8B79, 0x7486"},
              {"Mute alarm", "16", "0x1008", "0x8B7A, 0x7485"},
              {"Transfer to generator", "16", "0x1008", "0x8B7C, 0x7483"},
              {"Transfer to mains", "16", "0x1008", "0x8B7D, 0x7482"},
              {"Off mode (newer controllers)", "16", "0x1008", "0x8BC0, 0x743F"},
              {"Reset mains failure", "16", "0x1008", "0x8B7E, 0x7481"},
              {"Telemetry start (auto mode)", "16", "0x1008", "0x8B94, 0x746B"},
              {"Cancel telemetry start", "16", "0x1008", "0x8B95, 0x746A"},
              {"Reset alarms", "16", "0x1008", "0x8B96, 0x7469"},
          }};
}

// "socomec-ups": 21 datapoints, 5 commands.
ModbusDeviceProfile profileSocomecUps() {
  // Nine rows pick single bits out of three status words, so several share an address and differ
  // only in the bit number. If 0x0020 holds 0x800B, bits 0, 1, 3 and 15 are set: mains present,
  // inverter on, load on inverter and battery low, while bit 5, load on battery, is clear.
  // Current, frequency, battery voltage and active power come in tenths, so 42 in 0x0084 is 4.2
  // kW. The five commands write the same register, 0x05B0, and the value alone chooses the action:
  // 0x0001 resets alarms, but 0x0002 switches the UPS off.
  return {"socomec-ups",
          "Socomec UPS JBUS/MODBUS",
          "Socomec",
          "Socomec UPS",
          "JBUS/MODBUS profile for Socomec Netys, Itys, and Masterys UPS ranges. Uses holding register "
          "function 03 for status, alarms, measurements, and function 06 for command writes.",
          1000,
          2,
          {
              {"Input mains present", "0x0020", "3", "none", "bit", kNone, 0, 1.0, "", true},
              {"Inverter on", "0x0020", "3", "none", "bit", kNone, 1, 1.0, "", true},
              {"Load on inverter", "0x0020", "3", "none", "bit", kNone, 3, 1.0, "", true},
              {"Load on battery", "0x0020", "3", "none", "bit", kNone, 5, 1.0, "", true},
              {"Battery low", "0x0020", "3", "none", "bit", kNone, 15, 1.0, "", true},
              {"Battery OK", "0x0021", "3", "none", "bit", kNone, 1, 1.0, "", true},
              {"Alarm present", "0x0040", "3", "none", "bit", kNone, 0, 1.0, "", true},
              {"UPS overload alarm", "0x0040", "3", "none", "bit", kNone, 2, 1.0, "", true},
              {"Input voltage alarm", "0x0040", "3", "none", "bit", kNone, 5, 1.0, "", true},
              {"Load phase 1", "0x0060", "3", "none", "uint16", kNone, kNone, 1.0, "%", true},
              {"Total load", "0x0063", "3", "none", "uint16", kNone, kNone, 1.0, "%", true},
              {"Battery capacity", "0x0064", "3", "none", "uint16", kNone, kNone, 1.0, "%", true},
              {"Output voltage L1", "0x0069", "3", "none", "uint16", kNone, kNone, 1.0, "V", true},
              {"Output current L1", "0x006F", "3", "none", "uint16", kNone, kNone, 0.1, "A", true},
              {"Output frequency", "0x0073", "3", "none", "uint16", kNone, kNone, 0.1, "Hz", true},
              {"Positive battery voltage", "0x0074", "3", "none", "uint16", kNone, kNone, 0.1, "V", true},
              {"Internal UPS temperature", "0x0076", "3", "none", "uint16", kNone, kNone, 1.0, "degC", true},
              {"Remaining backup time", "0x0077", "3", "none", "uint16", kNone, kNone, 1.0, "min", true},
              {"Input mains voltage L1", "0x0081", "3", "none", "uint16", kNone, kNone, 1.0, "V", true},
              {"Output active power", "0x0084", "3", "none", "uint16", kNone, kNone, 0.1, "kW", true},
              {"Input mains frequency", "0x008B", "3", "none", "uint16", kNone, kNone, 0.1, "Hz", true},
          },
          {
              {"Alarm reset", "6", "0x05B0", "0x0001"},
              {"UPS off", "6", "0x05B0", "0x0002"},
              {"Buzzer enable", "6", "0x05B0", "0x0007"},
              {"Buzzer off", "6", "0x05B0", "0x0008"},
              {"Immediate battery test", "6", "0x05B0", "0x0010"},
          }};
}

// "comwintop-cwt-wls": 1 datapoint, no commands.
ModbusDeviceProfile profileComwintopCwtWls() {
  // The level is a float32 across 0x0016 and 0x0017, read as holding registers with function 3,
  // whereas the energy meters above use function 4 for theirs. The profile does no unit
  // conversion: scale 1.0 passes the number through and "m" is only a label, so the sensor has to
  // deliver metres already. A measured 2.35 becomes 2.35 m; if the sensor were set to another
  // unit, its number would still carry the label m. No row reads or writes that setting, and
  // without command templates the profile only reads.
  return {"comwintop-cwt-wls",
          "CWT-WLS Water Level Sensor",
          "Comwintop",
          "Water Level Sensor",
          "Comwintop CWT-WLS immersible pressure water-level sensor. Reads the calibrated Float32 "
          "measurement register - configure the sensor's own Unit register to mH2O/mmH2O so this value "
          "is directly usable as tank height in meters.",
          1000,
          2,
          {
              {"Water Level", "0x0016", "3", "none", "float32", 2, kNone, 1.0, "m", true},
          },
          {}};
}

}  // namespace

// Gives callers the built-in profiles as one shared list. It is built when this function is first
// called, which C++ guarantees to happen once even with several threads, and so does not depend on
// the start-up order of globals in other files. The const reference keeps callers from changing a
// template that others read; code that needs an editable profile has to take a copy. A builder
// above takes part only if it is called in the list, so a new profile needs both the function and
// an entry.
const std::vector<ModbusDeviceProfile>& modbusDeviceProfiles() {
  // The calls run from left to right and their order is the order of the list, which puts the
  // generic profile at index 0. The first string of each profile is its id, and the ten ids
  // differ; nothing here would notice a duplicate. The vector copies the profiles out of the
  // initialiser list once, and as it does not grow afterwards, pointers to its elements stay
  // valid.
  static const std::vector<ModbusDeviceProfile> profiles = {
      profileGeneric(),
      profileGenericTempHumidityRelayTransmitter(),
      profileDaikinVrvHaIf(),
      profileCrownwintopCwtXtpm1pS(),
      profileCrownwintopCwtXtpm3pS(),
      profileFroniusTauroEco(),
      profileMebayDc6xd(),
      profileDeepseaGencomm(),
      profileSocomecUps(),
      profileComwintopCwtWls(),
  };
  // Returning the reference avoids copying the register maps on each call; a caller that stores
  // the result with plain auto instead of const auto& makes that copy after all.
  return profiles;
}

}  // namespace orbisane
