/*
 * Completes the table-driven read of a device with fallbacks for name and key, reports what a
 * device still lacks, and recognises MS/TP addresses.
 */
#include "models/BacnetDevice.h"

#include <algorithm>

#include "models/TableRecordDefinitions.h"
#include "utils/Slug.h"
#include "utils/Text.h"

namespace orbisane {

BacnetDevice BacnetDevice::fromJson(const Json& map) {
  BacnetDevice device = TableRecord::fromJson(map);
  // Read again from the raw map, because the record's name may already be the default and then no
  // longer shows that none was stored.
  const std::string storedName = JsonFields(map, ReadMode::Lenient).text("name");
  if (storedName.empty()) device = device.with(&BacnetDevice::name, std::string(kDefaultName));
  if (device.key().empty()) device = device.with(&BacnetDevice::key, slug(storedName));
  return device;
}

std::string BacnetDevice::problem() const {
  // Checked first, so a device lacking both address and points reports the address.
  if (address().empty()) return "The address is not set.";
  if (points().empty()) return "No points chosen yet.";
  return {};
}

bool bacnetIsMstpAddress(std::string_view address) {
  const std::string text = text::toLowerAscii(text::trim(address));
  constexpr std::string_view prefix = "mstp:";
  if (!text::startsWith(text, prefix)) return false;
  const std::string_view digits = std::string_view(text).substr(prefix.size());
  // Only plain digits may follow the colon: "mstp:7" and "mstp:007" pass, "mstp:", "mstp:1234" and
  // "mstp:7a" do not.
  return !digits.empty() && digits.size() <= 3 &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template class TableRecord<BacnetDevice, UnknownKeys::KeptAfter>;

}  // namespace orbisane
