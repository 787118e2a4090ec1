/*
 * Joins a count to one of two caller-supplied noun forms, so irregular plurals work.
 */
#include "utils/CountedNoun.h"

namespace orbisane::text {

std::string counted(std::size_t count, std::string_view singular, std::string_view plural) {
  return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

}  // namespace orbisane::text
