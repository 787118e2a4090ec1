#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QDateTime>

#include "core/Json.h"

namespace orbisane {

// The project a gateway was last deployed with, as it hands it back.
struct GatewayProject {
  // The project-file text exactly as the gateway sent it: the reply's body itself, never copied.
  QByteArray rawText;
  // The project block's "name" when it is a text, read with the download. The block itself is read
  // from the raw text when it is asked for, so that a downloaded project holds its text alone.
  std::optional<std::string> nameText;
  std::optional<QDateTime> savedAt;  // the envelope's "savedAt", when it could be read
  // The raw text's length in characters, counted where the download was read; none for a project
  // made otherwise.
  std::optional<std::size_t> characters;
  // The raw text with its app users' passwords and PINs hashed, where it holds them in clear (an
  // older runtime hands them back so); none when it holds none.
  std::optional<std::string> sealedText;

  // The project's "name" without blanks at either end; "" when it has none.
  std::string name() const;
  // The project block of the raw text, as ProjectFileService::parse reads it (throws as it does);
  // a large project takes a while.
  Json project() const;
  // The raw text's length in characters: the count made with the download, else counted now.
  std::size_t characterCount() const;
  // The project-file text to write to a file: the raw text, with no secret in clear.
  std::string_view fileText() const { return sealedText ? std::string_view(*sealedText) : text(); }
  // The raw text as text.
  std::string_view text() const { return {rawText.constData(), static_cast<std::size_t>(rawText.size())}; }
};

}  // namespace orbisane
