#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbisane {

// Project-file text whose app users hold a password or PIN in clear, as files of older versions
// kept them. What the tool writes from such a text without opening it (the backup of a save, an
// export of a saved file, a project file downloaded from a gateway) goes through here, so that no
// file it writes holds them in clear.
class ProjectTextSecrets {
 public:
  // The text with each such secret hashed by the rule a project opened for editing follows
  // (hashClearSecrets): the users that held one are written anew where they stood, as a save writes
  // them, and every other byte stays as it was. None when the text holds no such secret, or is not
  // JSON that can be read (it holds no user a reader could take a secret from).
  static std::optional<std::string> sealed(std::string_view text);
};

}  // namespace orbisane
