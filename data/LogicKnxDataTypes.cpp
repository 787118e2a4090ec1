/*
 * Turns a compile-time table of KNX datapoint keys and meanings into the key and label pairs for
 * the drop-downs, once, on the first call.
 */
#include "data/LogicKnxDataTypes.h"

namespace orbisane {

namespace {

// Each key with its meaning.
constexpr std::pair<const char*, const char*> kTypes[] = {
    {"1.001", "Switch / boolean"},
    {"1.002", "Boolean"},
    {"1.003", "Enable"},
    {"1.008", "Up / down"},
    {"1.009", "Open / close"},
    {"2.001", "1 bit controlled"},
    {"3.007", "Dimming control"},
    {"3.008", "Blinds control"},
    {"5.001", "Percent / scaling"},
    {"5.003", "Angle"},
    {"5.004", "Percent U8"},
    {"5.010", "Counter pulses"},
    {"6.010", "Signed count"},
    {"7.001", "Unsigned 2 byte"},
    {"7.007", "Time period hours"},
    {"7.013", "Brightness lux"},
    {"8.001", "Signed 2 byte"},
    {"8.007", "Signed hours"},
    {"9.001", "Temperature / 2 byte float"},
    {"9.004", "Lux / 2 byte float"},
    {"9.005", "Wind speed"},
    {"9.006", "Pressure"},
    {"9.007", "Humidity"},
    {"9.008", "Air quality ppm"},
    {"9.020", "Voltage"},
    {"9.021", "Current"},
    {"9.024", "Power"},
    {"10.001", "Time of day"},
    {"11.001", "Date"},
    {"12.001", "Unsigned 4 byte"},
    {"13.001", "Signed 4 byte"},
    {"13.010", "Active energy Wh"},
    {"13.013", "Apparent energy VAh"},
    {"14.001", "Acceleration"},
    {"14.019", "Electric current"},
    {"14.027", "Electric potential"},
    {"14.056", "Power"},
    {"14.068", "Temperature"},
    {"16.001", "Text"},
    {"17.001", "Scene number"},
    {"18.001", "Scene control"},
    {"19.001", "Date and time"},
    {"20.102", "HVAC mode"},
    {"232.600", "RGB color"},
};

}  // namespace

// Callers share one list whose rows keep the order of kTypes. Keys are text because a number would
// lose the last zero of 5.010.
const std::vector<std::pair<std::string, std::string>>& logicKnxDataTypes() {
  static const std::vector<std::pair<std::string, std::string>> types = [] {
    std::vector<std::pair<std::string, std::string>> list;
    // The label repeats the key, so types with the same meaning stay distinguishable: 9.024 and
    // 14.056 both mean "Power" but show as "DPT 9.024 - Power" and "DPT 14.056 - Power". The
    // std::string around "DPT " is needed because two plain character pointers cannot be added.
    for (const auto& [key, meaning] : kTypes)
      list.emplace_back(key, std::string("DPT ") + key + " - " + meaning);
    return list;
  }();
  return types;
}

}  // namespace orbisane
