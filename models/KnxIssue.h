#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbisane {

// How bad a finding of the KNX project check is. The order is the sort order of the findings.
enum class KnxIssueSeverity { error, warning };

// What is wrong with an address use. The kind's name is part of the skip key.
enum class KnxIssueKind { badFormat, notInFile, typeMismatch, noTypeInFile };

// "badFormat", "notInFile", "typeMismatch" or "noTypeInFile".
std::string_view knxIssueKindName(KnxIssueKind kind);

// One finding of the KNX project check: an address that an object or a Logic Function uses and that
// does not fit the imported ETS list.
struct KnxIssue {
  KnxIssueSeverity severity = KnxIssueSeverity::error;
  KnxIssueKind kind = KnxIssueKind::notInFile;
  std::string where;         // the place: panel > page > object, or Logic Studio > function > block
  std::string field;         // the label of the address field
  std::string groupAddress;  // as the project holds it, trimmed
  std::string message;       // the sentence shown to the user
  std::optional<std::string> objectId;  // none for a Logic Studio block

  // The text under which the finding is remembered as skipped: the object id (the place when there
  // is none), the field label, the address and the kind's name, joined by "|".
  std::string skipKey() const;

  bool operator==(const KnxIssue&) const = default;
};

}  // namespace orbisane
