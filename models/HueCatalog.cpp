/*
 * Turns the bridge's resources reply into one flat list of offers. HueCatalog::fromJson walks
 * kLists, fetches each named list from the reply and passes its object entries to offerOf. That
 * fills the common fields and calls the detail function of the table row, which writes the short
 * description for that kind.
 */
#include "models/HueCatalog.h"

#include <string>
#include <string_view>

#include "utils/JsonRead.h"
#include "utils/Numbers.h"
#include "utils/ReplyFields.h"

namespace orbisane {

namespace {

constexpr std::string_view kIntegration = "Hue";

bool isTrue(const ReplyFields& fields, std::string_view key) {
  const Json* value = fields.present(key);
  // A missing value or one that is not a boolean counts as false, so an odd capability flag drops
  // a word from the detail instead of failing the read.
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  // The separator is added only once text holds something, so "dimmable" and "colour" give
  // "dimmable, colour" with no leading comma.
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

std::string lightDetail(const ReplyFields& fields) {
  std::vector<std::string> words;
  if (isTrue(fields, "dimmable")) words.emplace_back("dimmable");
  if (isTrue(fields, "colorTemperature")) words.emplace_back("white tones");
  if (isTrue(fields, "color")) words.emplace_back("colour");
  return joined(words);
}

std::string groupDetail(const ReplyFields& fields) {
  const Json* type = fields.present("type");
  const std::string kind = type != nullptr && type->is_string() ? type->get<std::string>() : "";
  if (kind == "zone") return "zone";
  if (kind == "home") return "all lights";
  // Also the answer for a missing type, one that is not a text, or an unknown one.
  return "room";
}

std::string sensorDetail(const ReplyFields& fields) {
  std::vector<std::string> words;
  if (const Json* capabilities = fields.list("capabilities")) {
    for (const Json& capability : *capabilities) {
      const std::string word = textOfValue(capability);
      words.push_back(word == "light_level" ? "light level" : word);
    }
  }
  return joined(words);
}

std::string switchDetail(const ReplyFields& fields) {
  const Json* buttons = fields.number("buttons");
  if (buttons == nullptr) return "1 button";
  // A fractional number must not pass through the integer conversion, which would lose its
  // fraction; integers are printed directly.
  const std::string count = buttons->is_number_float()
                                ? shortestNumberText(buttons->get<double>())
                                : std::to_string(saturatingInteger<long long>(*buttons));
  // The comparison is numeric, so both 1 and 1.0 take the singular, while 0 and 4 take "buttons".
  return count + (buttons->get<double>() == 1 ? " button" : " buttons");
}

struct KindOfList {
  std::string_view list;
  std::string_view kind;
  std::string_view defaultName;
  std::string (*detail)(const ReplyFields&);
};

// Row order is the order of the offers in the catalog. A new kind needs only a row here, with a
// detail function that captures nothing so that it fits the plain function pointer.
constexpr KindOfList kLists[] = {
    {"lights", "light", "Light", lightDetail},
    {"groups", "group", "Group", groupDetail},
    {"scenes", "scene", "Scene", [](const ReplyFields& fields) { return fields.text("group"); }},
    {"sensors", "sensor", "Sensor", sensorDetail},
    {"switches", "switch", "Switch", switchDetail},
};

HueOffer offerOf(const KindOfList& kind, const Json& map) {
  const ReplyFields fields(map, kIntegration);
  HueOffer offer;
  offer.kind = kind.kind;
  offer.resourceId = fields.text("id");
  offer.name = fields.text("name", std::string(kind.defaultName));
  offer.detail = kind.detail(fields);
  const Json* reachable = fields.present("reachable");
  // Only a light whose value is exactly false is unreachable; a light without the value, and every
  // other kind, counts as reachable.
  offer.reachable = kind.kind != "light" || reachable == nullptr || *reachable != Json(false);
  return offer;
}

}  // namespace

HueCatalog HueCatalog::fromJson(const Json& reply) {
  HueCatalog catalog;
  const ReplyFields fields(reply, kIntegration);
  for (const KindOfList& kind : kLists) {
    const Json* list = fields.list(kind.list);
    if (list == nullptr) continue;
    for (const Json& entry : *list) {
      if (entry.is_object()) catalog.offers.push_back(offerOf(kind, entry));
    }
  }
  return catalog;
}

}  // namespace orbisane
