#pragma once

#include <string>
#include <vector>

namespace orbisane::testing {

// JSON texts that nest `depth` levels deep around `inner`: "[[[1]]]" and {"k":{"k":1}}.
inline std::string nestedArrays(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

inline std::string nestedObjects(std::size_t depth, const std::string& inner = "1") {
  std::string text;
  text.reserve(depth * 6 + inner.size());
  for (std::size_t i = 0; i < depth; ++i) text += "{\"k\":";
  text += inner;
  text.append(depth, '}');
  return text;
}

// A project file of this version whose project holds the given JSON text under "payload".
inline std::string projectFileAround(const std::string& payload) {
  return R"({"schema":"orbisane-configurator-glimmet","version":1,"savedAt":"x","project":{"name":"Hostile",)"
         R"("payload":)" +
         payload + "}}";
}

// Project files made to break a reader, each with the start of the format error it must give.
struct HostileProjectFile {
  const char* what;
  std::string text;
  std::string formatError;
};

inline std::vector<HostileProjectFile> hostileProjectFiles() {
  const std::string tooDeep = "Project file is nested more than 512 levels deep.";
  const std::string numberOutOfRange = "Project file holds a number out of range (at byte ";
  return {
      {"a value nested 60,000 deep", projectFileAround(nestedArrays(60'000)), tooDeep},
      {"a value nested 20,000 deep", projectFileAround(nestedObjects(20'000)), tooDeep},
      {"nesting that never ends", projectFileAround(std::string(200'000, '[')), tooDeep},
      {"a number too large for a double", projectFileAround(R"({"x":1e400})"), numberOutOfRange},
      {"a number too small for a double", projectFileAround("[-1e400]"), numberOutOfRange},
  };
}

}  // namespace orbisane::testing
