// The check of a project file's envelope that builds nothing of the project.
#include <string>

#include "services/ProjectFileService.h"
#include "utils/JsonInput.h"

namespace orbisane {

namespace {

// Follows the envelope's members as the text is read: the envelope's depth is 1, its project's 2.
// A key given twice counts with its later value, as the parser keeps it. Of the texts only the
// schema and the project's name are read.
class EnvelopeCheck : public JsonInputReader {
 public:
  void open(bool isObject) override {
    if (depth_ == 0) envelopeIsObject_ = isObject;
    if (depth_ == 1) envelopeMember(isObject ? Kind::object : Kind::array, {});
    if (projectMember() == "name") name_.reset();
    ++depth_;
  }

  void key(const std::string& key) override {
    if (depth_ == 1) envelopeKey_ = key;
    if (depth_ == 2 && inProject_) projectKey_ = key;
  }

  void value(JsonInputReader::Kind kind, std::string_view token) override {
    if (depth_ == 1) envelopeMember(static_cast<Kind>(kind), token);
    if (projectMember() == "name")
      name_ = kind == JsonInputReader::Kind::text ? std::optional(jsonInputText(token)) : std::nullopt;
  }

  void close() override {
    --depth_;
    if (depth_ == 1) inProject_ = false;
  }

  // The project's name; throws ProjectFormatError as ProjectFileService::parse does.
  std::optional<std::string> result() const {
    if (!envelopeIsObject_ || !schemaMatches_ || !versionMatches_)
      throw ProjectFormatError(std::string(ProjectFileService::kUnsupportedMessage));
    if (!projectIsObject_) throw ProjectFormatError(std::string(ProjectFileService::kMissingProjectMessage));
    return name_;
  }

 private:
  // The kinds of the reader's values, and of the containers besides.
  enum class Kind { text, number, boolean, null, object, array };
  static_assert(static_cast<int>(JsonInputReader::Kind::null) == static_cast<int>(Kind::null));

  // The key of the project's member whose value comes next, "" elsewhere.
  std::string_view projectMember() const {
    return depth_ == 2 && inProject_ ? projectKey_ : std::string_view();
  }

  void envelopeMember(Kind kind, std::string_view token) {
    if (envelopeKey_ == "schema") {
      // An escaped text is at most six times as long as its characters.
      const bool possible = kind == Kind::text && token.size() <= 6 * ProjectFileService::kSchema.size();
      schemaMatches_ = possible && jsonInputText(token) == ProjectFileService::kSchema;
    }
    if (envelopeKey_ == "version")
      versionMatches_ = kind == Kind::number && jsonInputNumber(token) == ProjectFileService::kVersion;
    if (envelopeKey_ == "project") {
      projectIsObject_ = inProject_ = kind == Kind::object;
      projectKey_.clear();
      name_.reset();
    }
  }

  int depth_ = 0;
  bool envelopeIsObject_ = false;
  bool schemaMatches_ = false;
  bool versionMatches_ = false;
  bool projectIsObject_ = false;
  bool inProject_ = false;  // within the envelope's (latest) project
  std::string envelopeKey_;
  std::string projectKey_;
  std::optional<std::string> name_;
};

}  // namespace

std::optional<std::string> ProjectFileService::check(std::string_view text) {
  EnvelopeCheck envelope;
  try {
    readJsonInput(text, envelope);
  } catch (const JsonInputError& error) {
    throw ProjectFormatError("Project file " + error.reason() + ".");
  }
  return envelope.result();
}

}  // namespace orbisane
