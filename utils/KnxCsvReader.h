#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "models/KnxGroupAddress.h"
#include "models/KnxGroupNames.h"

namespace orbisane {

// Readers of an ETS group-address export (CSV or TXT, with or without a header row, delimited by
// semicolons, commas or tabs). They never fail: rows that do not fit are skipped.

// The text of an export file's bytes. A UTF-16 file (little or big endian) is known by its
// byte-order mark. Otherwise each line that is valid UTF-8 (with or without a byte-order mark) stays
// as it is, and a line that is not is read as Windows-1252, the encoding of ETS's other export
// choice; so a stray byte changes the reading of its own line only.
std::string knxExportTextFromBytes(std::string_view bytes);
// The same, keeping the bytes themselves as the text when they are UTF-8 already.
std::string knxExportTextFromBytes(std::string&& bytes);

// The longest line the reader takes; a longer line is skipped like any other row that does not fit.
inline constexpr std::size_t kKnxExportMaxLineLength = 64 * 1024;
// The longest datapoint-type cell the reader takes; a longer one counts as no datapoint type.
inline constexpr std::size_t kKnxDatapointTypeMaxLength = 256;

// Both halves of one reading of an export.
struct KnxExportTable {
  std::vector<KnxGroupAddress> addresses;
  KnxGroupNameMap groupNames;
};

// The group addresses and group names of an export, read in one pass.
KnxExportTable readKnxExport(std::string_view text);

// The group addresses, one per address (a later row replaces an earlier one), sorted in address order.
std::vector<KnxGroupAddress> parseKnxGroupAddressCsv(std::string_view text);

// The main and middle group names ("1" and "1/2" keys) in the order each key first appeared.
KnxGroupNameMap parseKnxGroupNames(std::string_view text);

// True for a three-level group address written main/middle/sub with 1-2, 1-3 and 1-3 ASCII digits.
bool isKnxGroupAddress(std::string_view text);

// Orders two address texts by main, middle and sub number, then by the texts themselves in
// character-code order (text::characterCodeLess).
int compareKnxGroupAddresses(std::string_view a, std::string_view b);

// The datapoint type as the tool keeps it: "DPST-1-1" gives "1.001", "DPT-5" gives "5",
// "DPT 9.001 temperature" gives "9.001"; an empty cell gives "Unknown".
std::string normalizeKnxDatapointType(std::string_view cell);

}  // namespace orbisane
