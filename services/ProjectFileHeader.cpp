#include "services/ProjectFileHeader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "services/ProjectFileService.h"
#include "utils/JsonInput.h"

namespace orbisane {

namespace {

// Follows the parser through the envelope and the project map, and stops it as soon as the head is
// complete: the envelope's schema and version are known, and the wanted keys of the project map are
// found (or the project map has ended).
class HeaderReader : public nlohmann::json_sax<Json> {
 public:
  bool complete() const {
    return schemaSeen_ && versionSeen_ && projectSeen_ && (projectEnded_ || allKeysFound());
  }
  bool supported() const { return schemaSupported_ && versionSupported_ && projectSeen_; }
  bool failed() const { return failed_; }
  Json take() { return std::move(head_); }

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t number) override { return version(static_cast<double>(number)); }
  bool number_unsigned(number_unsigned_t number) override { return version(static_cast<double>(number)); }
  bool number_float(number_float_t number, const string_t&) override { return version(number); }
  bool binary(binary_t&) override { return value(); }

  bool string(string_t& text) override {
    if (depth_ == 1 && envelopeKey_ == "schema") {
      schemaSeen_ = true;
      schemaSupported_ = text == ProjectFileService::kSchema;
    } else if (depth_ == 2 && inProject_ && isWanted(projectKey_)) {
      head_[projectKey_] = text;
    }
    return value();
  }

  bool start_object(std::size_t) override {
    if (depth_ == 1 && envelopeKey_ == "project") {
      inProject_ = true;
      projectSeen_ = true;
    }
    return open();
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) envelopeKey_ = name;
    if (depth_ == 2) projectKey_ = name;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    failed_ = true;
    return false;
  }

 private:
  static bool isWanted(const std::string& key) {
    return std::any_of(std::begin(ProjectFileHeader::kKeys), std::end(ProjectFileHeader::kKeys),
                       [&](const char* wanted) { return key == wanted; });
  }
  bool allKeysFound() const { return head_.size() == std::size(ProjectFileHeader::kKeys); }

  // A value at the current depth has ended; false stops the parser once the head is complete.
  bool value() {
    if (depth_ == 1) {
      // A schema that is not a text, or a version that is not a number: not supported.
      if (envelopeKey_ == "schema") schemaSeen_ = true;
      if (envelopeKey_ == "version") versionSeen_ = true;
    }
    return !complete();
  }
  bool version(double number) {
    if (depth_ == 1 && envelopeKey_ == "version") {
      versionSeen_ = true;
      versionSupported_ = number == ProjectFileService::kVersion;
    }
    return value();
  }
  // Nesting deeper than any reader of outside JSON takes is refused here too (see JsonInput.h).
  bool open() {
    if (depth_ >= static_cast<int>(kJsonNestingLimit)) {
      failed_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    if (depth_ == 1 && inProject_) {
      inProject_ = false;
      projectEnded_ = true;
    }
    return value();
  }

  int depth_ = 0;
  std::string envelopeKey_;
  std::string projectKey_;
  bool failed_ = false;
  bool schemaSeen_ = false, schemaSupported_ = false;
  bool versionSeen_ = false, versionSupported_ = false;
  bool projectSeen_ = false, inProject_ = false, projectEnded_ = false;
  Json head_ = Json::object();
};

}  // namespace

std::optional<Json> ProjectFileHeader::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  HeaderReader reader;
  // The reader stops the parse once the head is complete; a file read to its end was parsed whole.
  Json::sax_parse(in, &reader, nlohmann::detail::input_format_t::json, true, true);
  if (reader.failed() || !reader.complete() || !reader.supported()) return std::nullopt;
  return reader.take();
}

}  // namespace orbisane
