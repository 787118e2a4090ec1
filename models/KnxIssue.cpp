/*
 * Builds the text that identifies a skipped finding; the kind names are part of it, so changing
 * one stops earlier keys from matching.
 */
#include "models/KnxIssue.h"

namespace orbisane {

std::string_view knxIssueKindName(KnxIssueKind kind) {
  switch (kind) {
    case KnxIssueKind::badFormat: return "badFormat";
    case KnxIssueKind::notInFile: return "notInFile";
    case KnxIssueKind::typeMismatch: return "typeMismatch";
    case KnxIssueKind::noTypeInFile: return "noTypeInFile";
  }
  return "notInFile";
}

std::string KnxIssue::skipKey() const {
  return objectId.value_or(where) + "|" + field + "|" + groupAddress + "|" +
         std::string(knxIssueKindName(kind));
}

}  // namespace orbisane
