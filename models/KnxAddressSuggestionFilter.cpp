/*
 * Filters a shared address list by keeping the positions of the matches rather than copies of the
 * addresses. Each new text either starts again from all positions or thins out the ones left, and
 * the query kept from the last text decides which. Replacing the list drops everything derived
 * from it.
 */
#include "models/KnxAddressSuggestionFilter.h"

#include <algorithm>
#include <numeric>

#include "utils/Text.h"

namespace orbisane {

namespace {

bool isAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
  // the cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most imported names are plain ASCII; those take the short way to the same lower case.
std::string lowered(std::string_view text) {
  return isAscii(text) ? text::toLowerAscii(text) : text::toLowerCase(text);
}

}  // namespace

KnxAddressSuggestionFilter::KnxAddressSuggestionFilter()
    : imported_(std::make_shared<const std::vector<KnxGroupAddress>>()) {}

KnxAddressSuggestionFilter::KnxAddressSuggestionFilter(std::vector<KnxGroupAddress> imported) {
  setAddresses(std::move(imported));
}

void KnxAddressSuggestionFilter::setAddresses(std::vector<KnxGroupAddress> imported) {
  setAddresses(std::make_shared<const std::vector<KnxGroupAddress>>(std::move(imported)));
}

void KnxAddressSuggestionFilter::setAddresses(SharedList imported) {
  imported_ = imported ? std::move(imported) : std::make_shared<const std::vector<KnxGroupAddress>>();
  lowerAddresses_.clear();
  lowerNames_.clear();
  // Without a last query the next text cannot count as narrowing, so it starts from all positions
  // of the new list.
  query_.reset();
  matches_.clear();
}

std::string KnxAddressSuggestionFilter::queryOf(std::string_view text) {
  return text::toLowerCase(text::trim(text));
}

bool KnxAddressSuggestionFilter::holds(std::string_view text) const {
  return query_ && *query_ == queryOf(text);
}

bool KnxAddressSuggestionFilter::setText(std::string_view text) {
  std::string query = queryOf(text);
  if (query_ && *query_ == query) return false;
  if (query.empty()) {
    matchAll();
  } else {
    // Whatever contains the new query also contains any part of it, so going from "kit" to "kitc"
    // can drop matches but never add one. Going back to "kit" can add some and needs the full list
    // again.
    const bool narrows = query_ && query.find(*query_) != std::string::npos;
    if (!narrows) matchAll();
    lowerOnce();
    // Removing in place keeps the remaining positions ascending, which is the imported order.
    std::erase_if(matches_, [&](std::uint32_t index) { return !fits(index, query); });
  }
  query_ = std::move(query);
  return true;
}

void KnxAddressSuggestionFilter::matchAll() {
  matches_.resize(imported_->size());
  std::iota(matches_.begin(), matches_.end(), std::uint32_t{0});
}

bool KnxAddressSuggestionFilter::fits(std::uint32_t index, const std::string& query) const {
  return lowerAddresses_[index].find(query) != std::string::npos ||
         lowerNames_[index].find(query) != std::string::npos;
}

void KnxAddressSuggestionFilter::lowerOnce() {
  // Both lists are filled together and share the imported list's positions, so one emptiness test
  // covers both.
  if (!lowerAddresses_.empty() || imported_->empty()) return;
  lowerAddresses_.reserve(imported_->size());
  lowerNames_.reserve(imported_->size());
  for (const KnxGroupAddress& address : *imported_) {
    lowerAddresses_.push_back(lowered(address.address()));
    lowerNames_.push_back(lowered(address.name()));
  }
}

}  // namespace orbisane
