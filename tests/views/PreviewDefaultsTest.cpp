#include <gtest/gtest.h>

#include "views/RecordedPreview.h"

#include "views/canvas/ObjectPreview.h"

#include "models/GateControllerSettings.h"
#include "models/ObjectTypeDescriptor.h"
#include "models/ObjectTypeProperties.h"

namespace preview_defaults_test {

using namespace orbisane;
using namespace orbisane::testing;

namespace {

const QRectF kBox(40, 40, 300, 180);

// The value a read gives when the key is missing, as the map would hold it.
Json fallbackJson(const AnyProperty& row) {
  return std::visit(
      [](const auto& property) -> Json {
        using Property = std::decay_t<decltype(property)>;
        if constexpr (std::is_same_v<Property, JsonProperty>) {
          return property.initialJson();
        } else {
          return Property{property.key(), property.fallback()}.initialJson();
        }
      },
      row);
}

// An object of the type as it is made new, with a label to caption and, for a gate, a gate to show.
PreviewRun newObjectRun(const ObjectTypeDescriptor& type) {
  PreviewRun run;
  Json map = newObjectProperties(type, 1734180000000123);
  if (type.id == "gate") {
    run.engines.gateController = GateControllerSettings::fromJson(Json::parse(
        R"({"gates": [{"id": "gate-1", "name": "Front gate", "pulseMode": "open-close",
                       "autoClose": {"enabled": true}}]})"));
    map[std::string(GateProperties::gateId.key())] = "gate-1";
  }
  run.object = objectOf(std::string(type.id), std::move(map), "Front door");
  return run;
}

QImage imageWith(PreviewRun run, const std::string& key, const std::optional<Json>& value) {
  Json map = *run.object.properties;
  if (value) {
    map[key] = *value;
  } else {
    map.erase(key);
  }
  run.object.properties = std::make_shared<const Json>(std::move(map));
  return run.image(kBox);
}

}  // namespace

// Adding a type is a descriptor and its preview: no type is left to the placeholder box.
TEST(PreviewDefaults, EveryTypeHasAPreviewOfItsOwn) {
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    EXPECT_NE(&views::canvas::previewFor(type.id), &views::canvas::placeholderPreview()) << type.id;
  }
  EXPECT_EQ(&views::canvas::previewFor("no-such-type"), &views::canvas::placeholderPreview());
}

// No preview keeps a default of its own: for every type and every property its descriptor declares, an
// object without the key is drawn exactly like one that holds the declared default.
TEST(PreviewDefaults, AMissingKeyIsDrawnAsItsDeclaredDefault) {
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    const PreviewRun run = newObjectRun(type);
    for (const AnyProperty& row : type.properties + type.alsoRead) {
      const std::string key(keyOf(row));
      EXPECT_EQ(imageWith(run, key, std::nullopt), imageWith(run, key, fallbackJson(row)))
          << type.id << ": " << key;
    }
  }
}

// The comparison above sees what the properties change.
TEST(PreviewDefaults, TheDrawingFollowsTheReadValues) {
  const struct {
    const char* type;
    const char* key;
    Json other;
  } cases[] = {
      {"gate", "fontSize", 30},
      {"gate", "gateShowButtons", false},
      {"network-tree", "fontSize", 30},
      {"analog-value", "fontSize", 24},
      {"static-text", "valueTextAlignment", "Right"},
      {"switch", "fontSize", 20},
      {"shape", "shapeBorderWidth", 10},
      {"energy-flow-line", "energyFlowThickness", 30},
      {"clock", "clockDialColor", "#FFFFFF"},
  };
  for (const auto& c : cases) {
    const PreviewRun run = newObjectRun(*findObjectTypeDescriptor(c.type));
    EXPECT_NE(imageWith(run, c.key, c.other), run.image(kBox)) << c.type << ": " << c.key;
  }
}

}  // namespace preview_defaults_test
