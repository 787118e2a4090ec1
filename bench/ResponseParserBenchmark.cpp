// The response parser's regular expression on replies of about 1 MB: the worst crafted reply for a
// nested quantifier, which must end with the too-costly failure within a fraction of a second, and an
// ordinary pattern whose value sits at the end of the same reply, to see what the work meter costs.
#include <benchmark/benchmark.h>

#include <string>

#include "utils/NetworkIoResponseParser.h"

namespace {

using orbisane::NetworkInput;
using orbisane::NetworkIoParseException;
using orbisane::NetworkIoResponseParser;

// Runs of 14 letters a, each closed by "!", up to 1 MB, then the tail: every start position costs
// "(a+)+b" thousands of steps, below the engine's own limit for one position.
std::string craftedReply(const std::string& tail) {
  std::string reply;
  while (reply.size() + 15 <= (1u << 20)) reply.append(14, 'a').push_back('!');
  return reply + tail;
}

NetworkInput regexInput(const char* pattern) {
  return NetworkInput::fromJson({{"id", "nio-input-bench"},
                                 {"responseFormatType", "String"},
                                 {"stringExtractionMode", "regex"},
                                 {"stringRegex", pattern}});
}

void runParser(benchmark::State& state, const std::string& reply, const NetworkInput& input, bool mustFail) {
  for (auto _ : state) {
    const auto result = NetworkIoResponseParser::simulate(reply, input);
    if (std::holds_alternative<NetworkIoParseException>(result) != mustFail) {
      state.SkipWithError("the parser gave an unexpected result");
      return;
    }
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}

void BM_ResponseParser_NestedQuantifierOnCraftedMegabyte(benchmark::State& state) {
  runParser(state, craftedReply("b"), regexInput("(a+)+b"), true);
}
BENCHMARK(BM_ResponseParser_NestedQuantifierOnCraftedMegabyte)->Unit(benchmark::kMillisecond);

void BM_ResponseParser_OrdinaryPatternOnMegabyte(benchmark::State& state) {
  runParser(state, craftedReply("T=21.5C"), regexInput("T=(\\d+(?:\\.\\d+)?)C"), false);
}
BENCHMARK(BM_ResponseParser_OrdinaryPatternOnMegabyte)->Unit(benchmark::kMillisecond);

// A start at every "!" of the reply, about 70,000 attempts that each fail after a step or two.
void BM_ResponseParser_ManyShortAttemptsOnMegabyte(benchmark::State& state) {
  runParser(state, craftedReply("!21C"), regexInput("!(\\d+)C"), false);
}
BENCHMARK(BM_ResponseParser_ManyShortAttemptsOnMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
