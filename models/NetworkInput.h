#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/NetworkRequestParameter.h"
#include "models/TableRecord.h"

namespace orbisane {

// One virtual input of the network I/O gateway: a value the gateway polls over HTTP or receives on
// a TCP or UDP port, cuts out of each reply, converts, publishes under valueId and may write to a KNX
// group address. Every integration also offers its readable values to the pickers as inputs that set
// only id, name and valueId.
//
// Read strictly: "id" must be a text, every other key holds its own kind or is missing or null (the
// default). Numbers are cut toward zero and never clamped; previewValue is carried through whatever
// its kind. Keys the record does not know are kept after its own.
struct NetworkInput : TableRecord<NetworkInput, UnknownKeys::KeptAfter> {
  static constexpr std::string_view defaultName = "Virtual input";
  static constexpr std::string_view defaultValueId = "network:virtual_input";

  ReadOnly<std::string> id;
  ReadOnly<std::string> name{std::string(defaultName)};
  ReadOnly<std::string> valueId{std::string(defaultValueId)};
  ReadOnly<std::string> mode{"http-request"};  // "http-request", "tcp-listener" or "udp-listener"
  ReadOnly<std::string> httpMethod{"GET"};
  ReadOnly<std::string> url;
  ReadOnly<std::vector<NetworkRequestParameter>> requestParameters;
  ReadOnly<std::string> listenerProtocol{"TCP"};
  ReadOnly<std::int64_t> listenerPort{9000};
  ReadOnly<std::string> separator{"\\n"};  // a backslash and the letter n, not a line break
  ReadOnly<std::int64_t> refreshSeconds;
  ReadOnly<std::int64_t> timeoutMs{5000};
  ReadOnly<std::int64_t> retries{1};
  ReadOnly<std::string> dataFormatInput;
  ReadOnly<std::string> responseFormatType{"JSON"};  // "JSON", "String" (once "Text") or "XML"
  ReadOnly<std::string> responsePath;
  ReadOnly<std::string> stringExtractionMode{"as-is"};  // "as-is", "regex" or "substring"
  ReadOnly<std::string> stringRegex;
  ReadOnly<std::string> substringStartMode{"index"};  // "index" or "text"
  ReadOnly<std::int64_t> substringStartIndex;
  ReadOnly<std::string> substringStartText;
  ReadOnly<std::string> substringEndMode{"length"};  // "index", "text" or "length"
  ReadOnly<std::int64_t> substringEndIndex;
  ReadOnly<std::string> substringEndText;
  ReadOnly<std::int64_t> substringLength;
  ReadOnly<std::string> valuePart{"full"};      // "full", "hour" or "minute"
  ReadOnly<std::string> castValueTo{"String"};  // "String", "Number", "Integer" or "Boolean"
  ReadOnly<bool> trimResponse;
  ReadOnly<std::optional<Json>> previewValue;  // carried through from the file; nothing sets it
  ReadOnly<std::string> updateCondition{"on-new-value"};
  ReadOnly<bool> useKnxGateway;
  ReadOnly<std::string> knxGroupAddress;
  ReadOnly<std::string> knxDataType{"DPT16"};
  ReadOnly<bool> useCredentials;
  ReadOnly<std::string> username;
  ReadOnly<std::string> password;  // kept as typed: the gateway logs in with it
  ReadOnly<std::string> customHeaders;

  template <class R = NetworkInput>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("valueId", &R::valueId),
        field("mode", &R::mode),
        field("httpMethod", &R::httpMethod),
        field("url", &R::url),
        field("requestParameters", &R::requestParameters),
        field("listenerProtocol", &R::listenerProtocol),
        field("listenerPort", &R::listenerPort),
        field("separator", &R::separator),
        field("refreshSeconds", &R::refreshSeconds),
        field("timeoutMs", &R::timeoutMs),
        field("retries", &R::retries),
        field("dataFormatInput", &R::dataFormatInput),
        field("responseFormatType", &R::responseFormatType),
        field("responsePath", &R::responsePath),
        field("stringExtractionMode", &R::stringExtractionMode),
        field("stringRegex", &R::stringRegex),
        field("substringStartMode", &R::substringStartMode),
        field("substringStartIndex", &R::substringStartIndex),
        field("substringStartText", &R::substringStartText),
        field("substringEndMode", &R::substringEndMode),
        field("substringEndIndex", &R::substringEndIndex),
        field("substringEndText", &R::substringEndText),
        field("substringLength", &R::substringLength),
        field("valuePart", &R::valuePart),
        field("castValueTo", &R::castValueTo),
        field("trimResponse", &R::trimResponse),
        field("previewValue", &R::previewValue).writtenOnlyWhenSet(),
        field("updateCondition", &R::updateCondition),
        field("useKnxGateway", &R::useKnxGateway),
        field("knxGroupAddress", &R::knxGroupAddress),
        field("knxDataType", &R::knxDataType),
        field("useCredentials", &R::useCredentials),
        field("username", &R::username),
        field("password", &R::password),
        field("customHeaders", &R::customHeaders),
    };
    return table;
  }

  // A pickable input of an integration: only id, name and valueId set.
  static NetworkInput pickable(std::string id, std::string name, std::string valueId);
};

// "nio-input-", the time in microseconds, "-" and a counter of its own.
std::string newNetworkInputId();

// The value id of a virtual input made by the tool: "network:", the slug of its name
// ("virtual_input" for an empty name) and a short suffix that no other input made by this process
// gets, so that pickers keyed by value id keep every input apart. Stored value ids are never
// rewritten: bindings point to them.
std::string newVirtualInputValueId(std::string_view name);

// A new virtual input: a fresh id, a unique value id and every other field at its default.
NetworkInput createNetworkInput();

// A copy of the input as a new one: a fresh id, the name followed by " copy" and a unique value id
// for that name; every other key, unknown ones and previewValue included, as in the source.
NetworkInput cloneNetworkInput(const NetworkInput& source);

// Instantiated once, in NetworkInput.cpp.
extern template class TableRecord<NetworkInput, UnknownKeys::KeptAfter>;

}  // namespace orbisane
