#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orbisane {

// A user's regular expression (JavaScript rules as far as the engine has them: "." stops at line
// breaks, "^" and "$" anchor the whole text, \u escapes, unset groups match empty), searched in one
// text with a bound on the work of the whole search. The engine's own limits count per start
// position, so a crafted text would cost positions times limit; here every attempt at every start
// position draws on one budget, and the search gives up as soon as the budget is spent.
class BoundedRegexSearch {
 public:
  // Work units one search may spend: one per step of the engine plus one per character it moves
  // over between steps, over all start positions together.
  static constexpr std::uint64_t kWorkBudget = 20'000'000;
  // The engine's own limits for one start position.
  static constexpr std::uint32_t kStepLimit = 1'000'000;
  static constexpr std::uint32_t kDepthLimit = 100'000;
  static constexpr std::uint32_t kHeapLimitKib = 64 * 1024;

  enum class Outcome { Matched, NoMatch, TooCostly };

  struct Result {
    Outcome outcome = Outcome::NoMatch;
    std::uint64_t work = 0;  // units spent, at most the budget plus one step
    std::size_t begin = 0;   // byte range of capture group 1 when it took part, else of the whole match
    std::size_t end = 0;
  };

  // Throws std::invalid_argument with the engine's reason when the pattern does not compile.
  explicit BoundedRegexSearch(const std::string& pattern);
  ~BoundedRegexSearch();
  BoundedRegexSearch(const BoundedRegexSearch&) = delete;
  BoundedRegexSearch& operator=(const BoundedRegexSearch&) = delete;

  // The first match in the text. Throws std::runtime_error when the engine fails for another reason.
  Result search(std::string_view text, std::uint64_t budget = kWorkBudget) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace orbisane
