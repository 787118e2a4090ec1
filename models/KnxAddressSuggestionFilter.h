#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/KnxGroupAddress.h"

namespace orbisane {

// The imported group addresses that fit the text of a KNX address field, kept up to date as the text
// changes: every address while the trimmed text is empty, otherwise those whose address or name, in
// lower case, contains the trimmed, lower-cased text, always in the imported order. A text that
// narrows the last one (its query contains the last query) searches only the last matches, so each
// typed character costs no more than the matches left; the lower-cased texts are made once, at the
// first search.
class KnxAddressSuggestionFilter {
 public:
  using SharedList = std::shared_ptr<const std::vector<KnxGroupAddress>>;

  KnxAddressSuggestionFilter();
  explicit KnxAddressSuggestionFilter(std::vector<KnxGroupAddress> imported);

  // Takes a new imported list; nothing is matched until the next text.
  void setAddresses(std::vector<KnxGroupAddress> imported);
  // The same, sharing a list that is not changed afterwards (a project's list shared by its fields).
  void setAddresses(SharedList imported);
  const std::vector<KnxGroupAddress>& addresses() const { return *imported_; }
  const SharedList& sharedAddresses() const { return imported_; }

  // The query that a field's text searches for: trimmed and lower-cased.
  static std::string queryOf(std::string_view text);
  // Whether the matches are already those of the text.
  bool holds(std::string_view text) const;
  // Matches the text; true when the matches were searched again.
  bool setText(std::string_view text);

  std::size_t size() const { return matches_.size(); }
  // The match in the given place, in the imported order.
  const KnxGroupAddress& at(std::size_t row) const { return (*imported_)[matches_[row]]; }

 private:
  void matchAll();
  bool fits(std::uint32_t index, const std::string& query) const;
  void lowerOnce();

  SharedList imported_;                      // never null
  std::vector<std::string> lowerAddresses_;  // empty until the first search
  std::vector<std::string> lowerNames_;
  std::optional<std::string> query_;  // none until the first text
  std::vector<std::uint32_t> matches_;
};

}  // namespace orbisane
