#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QDateTime>

#include "core/Json.h"

namespace orbisane {

// The project a gateway was last deployed with, as it hands it back.
struct GatewayProject {
  std::string rawText;               // the project-file text exactly as the gateway sent it
  Json project;                      // the project block of its envelope
  std::optional<QDateTime> savedAt;  // the envelope's "savedAt", when it could be read
  // The raw text's length in characters, counted where the download was read; none for a project
  // made otherwise.
  std::optional<std::size_t> characters;
  // The raw text with its app users' passwords and PINs hashed, where it holds them in clear (an
  // older runtime hands them back so); none when it holds none.
  std::optional<std::string> sealedText;

  // The project's "name" without blanks at either end; "" when it has none.
  std::string name() const;
  // The raw text's length in characters: the count made with the download, else counted now.
  std::size_t characterCount() const;
  // The project-file text to write to a file: the raw text, with no secret in clear.
  const std::string& fileText() const { return sealedText ? *sealedText : rawText; }
};

}  // namespace orbisane
