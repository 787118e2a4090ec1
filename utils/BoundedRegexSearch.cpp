#include "utils/BoundedRegexSearch.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace orbisane {

namespace {

struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextDeleter {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

std::string pcreErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

// Returned by the step counter to stop the engine; a negative value ends the whole search.
constexpr int kBudgetSpent = PCRE2_ERROR_CALLOUT;

// The work of one search. The engine calls back before every item of the pattern (automatic
// callouts), at every start position and after every backtrack, so the count grows with the real
// work whatever the pattern; the distance moved since the last call covers items that scan many
// characters in one step (a possessive repeat, a skip to the next possible start).
struct WorkMeter {
  std::uint64_t budget = 0;
  std::uint64_t spent = 0;
  PCRE2_SIZE lastPosition = 0;
};

int countStep(pcre2_callout_block* block, void* data) {
  auto* meter = static_cast<WorkMeter*>(data);
  const PCRE2_SIZE position = block->current_position;
  meter->spent +=
      1 + (position > meter->lastPosition ? position - meter->lastPosition : meter->lastPosition - position);
  meter->lastPosition = position;
  return meter->spent > meter->budget ? kBudgetSpent : 0;
}

}  // namespace

struct BoundedRegexSearch::Compiled {
  pcre2_code* code = nullptr;
  ~Compiled() { pcre2_code_free(code); }
};

BoundedRegexSearch::BoundedRegexSearch(const std::string& pattern) : compiled_(std::make_unique<Compiled>()) {
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  pcre2_set_compile_extra_options(context, PCRE2_EXTRA_ALT_BSUX);
  pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
  int error = 0;
  PCRE2_SIZE offset = 0;
  const uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF |
                           PCRE2_DOLLAR_ENDONLY | PCRE2_AUTO_CALLOUT;
  compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                                  &error, &offset, context);
  pcre2_compile_context_free(context);
  if (compiled_->code == nullptr) {
    throw std::invalid_argument("Invalid regular expression: " + pcreErrorText(error) + " (at character " +
                                std::to_string(offset) + ").");
  }
}

BoundedRegexSearch::~BoundedRegexSearch() = default;

BoundedRegexSearch::Result BoundedRegexSearch::search(std::string_view text, std::uint64_t budget) const {
  const std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(
      pcre2_match_data_create_from_pattern(compiled_->code, nullptr));
  const std::unique_ptr<pcre2_match_context, MatchContextDeleter> limits(pcre2_match_context_create(nullptr));
  WorkMeter meter{budget};
  pcre2_set_match_limit(limits.get(), kStepLimit);
  pcre2_set_depth_limit(limits.get(), kDepthLimit);
  pcre2_set_heap_limit(limits.get(), kHeapLimitKib);
  pcre2_set_callout(limits.get(), countStep, &meter);
  const int result = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                 0, match.get(), limits.get());
  Result found;
  found.work = meter.spent;
  if (result == PCRE2_ERROR_NOMATCH) return found;
  if (result == kBudgetSpent || result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
      result == PCRE2_ERROR_HEAPLIMIT) {
    found.outcome = Outcome::TooCostly;
    return found;
  }
  if (result < 0)
    throw std::runtime_error("The regular expression could not run: " + pcreErrorText(result) + ".");
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
  std::uint32_t groups = 0;
  pcre2_pattern_info(compiled_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const bool groupOneSet = groups > 0 && result > 1 && ovector[2] != PCRE2_UNSET;
  found.outcome = Outcome::Matched;
  found.begin = groupOneSet ? ovector[2] : ovector[0];
  found.end = groupOneSet ? ovector[3] : ovector[1];
  return found;
}

}  // namespace orbisane
