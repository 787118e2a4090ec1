/*
 * Checks the descriptors of the object types and the typed properties they are made of. A
 * descriptor has two tables of rows: properties, from which newObjectProperties builds a new
 * object's map, and alsoRead, whose rows take part in the checks but not in that map. A property
 * can have two defaults, one written into new maps and one returned when a stored value is missing
 * or of the wrong kind, and these may differ. The first tests go through every descriptor, the
 * later ones read single properties from small maps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "models/AddObjectCatalogue.h"
#include "models/ObjectTypeCatalogue.h"
#include "models/ObjectTypeDescriptor.h"
#include "models/ObjectTypeProperties.h"

namespace object_type_descriptor_test {

using namespace orbisane;

namespace {

std::string keyText(const AnyProperty& property) { return std::string(keyOf(property)); }

// The rows of both tables of a type.
PropertyTable allRows(const ObjectTypeDescriptor& type) { return type.properties + type.alsoRead; }

// Calls check for the number rows of both tables and passes over rows of other kinds.
template <class Check>
void forEachNumber(const ObjectTypeDescriptor& type, Check check) {
  for (const AnyProperty& row : allRows(type)) {
    if (const auto* number = std::get_if<NumberProperty>(&row)) check(*number);
  }
}

}  // namespace

// ---- Invariants over every descriptor ------------------------------------------------------------

TEST(ObjectTypeDescriptors, IdsAreUniqueAndEachIsFoundByItsExactText) {
  std::set<std::string> ids;
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    EXPECT_FALSE(type.id.empty());
    EXPECT_TRUE(ids.insert(std::string(type.id)).second) << type.id << " twice";
    // Compares addresses: the lookup has to return the listed descriptor itself. Unlike
    // objectTypeDefaults, it gives null for an unknown id.
    EXPECT_EQ(findObjectTypeDescriptor(type.id), &type);
  }
  EXPECT_EQ(findObjectTypeDescriptor("generic-command"), nullptr);
  EXPECT_EQ(findObjectTypeDescriptor("Gate"), nullptr);
}

TEST(ObjectTypeDescriptors, EachKeyIsDeclaredOncePerType) {
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    std::set<std::string> keys;
    for (const AnyProperty& row : allRows(type)) {
      // Both tables go into one set, so a key in properties and again in alsoRead counts as
      // declared twice.
      EXPECT_TRUE(keys.insert(keyText(row)).second) << type.id << ": " << keyOf(row) << " twice";
    }
    // So a new object holds one key per row of its map, in row order.
    const Json map = newObjectProperties(type, 1);
    // Has to stop the test on a mismatch, because the loop below indexes type.properties by the
    // map's entries and could run past its end.
    ASSERT_EQ(map.size(), type.properties.size()) << type.id;
    std::size_t i = 0;
    for (const auto& [key, value] : map.items()) EXPECT_EQ(key, keyText(type.properties[i++])) << type.id;
  }
}

TEST(ObjectTypeDescriptors, DefaultsLieWithinTheirRanges) {
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    forEachNumber(type, [&](const NumberProperty& number) {
      if (!number.range()) return;
      const Range<double> range = *number.range();
      EXPECT_LE(range.min, range.max) << type.id << ": " << number.key();
      // Both defaults are checked, as a new object starts with initial() while a map without the
      // key reads fallback().
      for (double value : {number.initial(), number.fallback()}) {
        EXPECT_GE(value, range.min) << type.id << ": " << number.key();
        EXPECT_LE(value, range.max) << type.id << ": " << number.key();
      }
    });
  }
}

TEST(ObjectTypeDescriptors, SizesAreAtLeastTheResizeMinimums) {
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    EXPECT_GT(type.resize.minimum.width, 0) << type.id;
    EXPECT_GT(type.resize.minimum.height, 0) << type.id;
    // Types that aren't resized on the canvas need only positive minimums; their size may be
    // absent, as with ac-panel, so it must not be dereferenced for them.
    if (!type.resize.onCanvas) continue;
    ASSERT_TRUE(type.size.has_value()) << type.id << " is resized on the canvas but has no size";
    EXPECT_GE(type.size->width, type.resize.minimum.width) << type.id;
    EXPECT_GE(type.size->height, type.resize.minimum.height) << type.id;
  }
}

TEST(ObjectTypeDescriptors, EveryAddMenuEntryHasADescriptorAndEveryOfferedTypeAnEntry) {
  std::set<std::string> entries;
  for (const MenuGroupSpec& group : addObjectMenuCatalogue()) {
    for (const MenuItemSpec& item : group.items) {
      // Entries without a type and the "page" entry are left out, as they aren't looked up among
      // the object types.
      if (!item.type || *item.type == "page") continue;
      const ObjectTypeDescriptor* type = findObjectTypeDescriptor(*item.type);
      ASSERT_NE(type, nullptr) << item.label;
      EXPECT_EQ(addMenuGroupLabel(type->menu->group), group.label) << item.label;
      EXPECT_EQ(item.icon, type->menu->glyph) << item.label;
      entries.insert(*item.type);
    }
  }
  for (const ObjectTypeDescriptor& type : objectTypeDescriptors()) {
    // The reverse direction: a type with a menu part must have turned up above and one without
    // must not. Hidden ones count as well, so energy-meter needs an entry too.
    EXPECT_EQ(entries.count(std::string(type.id)), type.menu ? 1u : 0u) << type.id;
    if (type.menu) EXPECT_FALSE(addMenuLabel(type).empty()) << type.id;
  }
}

// ---- A few quoted entries ------------------------------------------------------------------------

TEST(ObjectTypeDescriptors, QuotedEntries) {
  const ObjectTypeDescriptor& gate = *findObjectTypeDescriptor("gate");
  EXPECT_EQ(gate.label, "Gate");
  EXPECT_EQ(gate.size, (ObjectSize{300, 120}));
  EXPECT_FALSE(gate.resize.onCanvas);
  EXPECT_EQ(addMenuGroupLabel(gate.menu->group), "Controls");
  EXPECT_EQ(gate.menu->glyph, "sensor_door");
  EXPECT_EQ(newObjectProperties(gate, 1)["fontSize"], 15);
  EXPECT_EQ(GateProperties::fontSize.initial(), 15);

  const ObjectTypeDescriptor& line = *findObjectTypeDescriptor("line");
  EXPECT_TRUE(line.resize.onCanvas);
  EXPECT_EQ(line.resize.minimum, (ObjectSize{16, 2}));

  const ObjectTypeDescriptor& picture = *findObjectTypeDescriptor("picture");
  EXPECT_EQ(picture.label, "");
  EXPECT_EQ(addMenuLabel(picture), "Picture");

  EXPECT_FALSE(findObjectTypeDescriptor("ac-panel")->size.has_value());
  EXPECT_TRUE(findObjectTypeDescriptor("energy-meter")->menu->hidden);
  EXPECT_FALSE(findObjectTypeDescriptor("genset-panel")->menu.has_value());
}

TEST(ObjectTypeDescriptors, AnAnalogValueWithoutKeysIsDrawnOtherwiseThanANewOne) {
  // A new analog value holds 50 at 15 pixels, aligned left; one without these keys reads 0 at 24,
  // centred.
  const Json fresh = newObjectProperties(*findObjectTypeDescriptor("analog-value"), 1);
  // The fresh map holds the key, so read gives the stored 15; the empty map below has none and
  // gives the fallback 24.
  EXPECT_EQ(AnalogValueProperties::fontSize.read(fresh), 15);
  EXPECT_EQ(AnalogValueProperties::displayValue.read(fresh), 50);
  EXPECT_EQ(TextValueProperties::valueTextAlignment.read(fresh), "Left");
  const Json empty = Json::object();
  EXPECT_EQ(AnalogValueProperties::fontSize.read(empty), 24);
  EXPECT_EQ(AnalogValueProperties::displayValue.read(empty), 0);
  EXPECT_EQ(TextValueProperties::valueTextAlignment.read(empty), "Center");
}

// ---- Reading one property ------------------------------------------------------------------------

TEST(ObjectProperty, NumberReadsTable) {
  const NumberProperty opacity = NumberProperty{"lineOpacity", 100}.clampedTo(0, 100);
  const struct {
    const char* stored;  // the map's JSON
    double expected;
  } cases[] = {
      {R"({})", 100},                       // missing: the default
      {R"({"lineOpacity": null})", 100},    // null
      {R"({"lineOpacity": true})", 100},    // another kind
      {R"({"lineOpacity": "half"})", 100},  // a text that is no number
      {R"({"lineOpacity": 40})", 40},       // an integer
      {R"({"lineOpacity": 40.5})", 40.5},   // a real
      {R"({"lineOpacity": " 30 "})", 30},   // a number written as text
      {R"({"lineOpacity": 150})", 100},     // clamped above
      {R"({"lineOpacity": -3})", 0},        // clamped below
      {R"({"lineOpacity": "1e9"})", 100},   // a text number clamped too
  };
  // A text is parsed before the range applies: " 30 " reads 30 and "1e9" is clamped to 100. A
  // value that can't be read as a number gives the default 100, while -3 is a number and goes to
  // 0.
  for (const auto& c : cases) EXPECT_EQ(opacity.read(Json::parse(c.stored)), c.expected) << c.stored;
  // stored() clamps as read() does, 150 to 100, but leaves a missing key as nullopt, so a caller
  // can tell it from a stored 100.
  EXPECT_EQ(opacity.stored(Json::parse(R"({"lineOpacity": 150})")), 100);
  EXPECT_EQ(opacity.stored(Json::object()), std::nullopt);
}

TEST(ObjectProperty, FlagAndTextReadsTakeOnlyTheirKind) {
  const FlagProperty shown{"showLabel", true};
  EXPECT_TRUE(shown.read(Json::object()));
  EXPECT_FALSE(shown.read(Json{{"showLabel", false}}));
  // Neither the text "false" nor the number 0 is converted: a value that isn't a boolean gives the
  // default, here true.
  EXPECT_TRUE(shown.read(Json{{"showLabel", "false"}}));
  EXPECT_TRUE(shown.read(Json{{"showLabel", 0}}));

  const TextProperty style{"gateStyle", "full"};
  EXPECT_EQ(style.read(Json::object()), "full");
  EXPECT_EQ(style.read(Json{{"gateStyle", "round"}}), "round");
  EXPECT_EQ(style.read(Json{{"gateStyle", ""}}), "");  // an empty text is a stored text
  EXPECT_EQ(style.read(Json{{"gateStyle", 3}}), "full");
  EXPECT_EQ(style.read(Json{{"gateStyle", nullptr}}), "full");
}

TEST(ObjectProperty, ListsAndMapsAreReadOnlyAsTheirKind) {
  const JsonProperty series = JsonProperty::list("graphSeries");
  // A null pointer stands for a missing key as well as for a value of the wrong kind, in the next
  // line a map where a list is due.
  EXPECT_EQ(series.read(Json::object()), nullptr);
  EXPECT_EQ(series.read(Json{{"graphSeries", Json::object()}}), nullptr);
  const Json map{{"graphSeries", Json::array({1, 2})}};
  ASSERT_NE(series.read(map), nullptr);
  EXPECT_EQ(series.read(map)->size(), 2u);
  EXPECT_EQ(series.initialJson(), Json::array());
  EXPECT_EQ(JsonProperty::map("fieldBindings").initialJson(), Json::object());
}

TEST(ObjectProperty, NewMapsWriteWholeNumbersAsIntegers) {
  const PropertyTable table = {NumberProperty{"fontSize", 12}, NumberProperty{"hvacHysteresis", 0.5},
                               FlagProperty{"showLabel", true}, TextProperty{"cameraLocalPort", "554"},
                               JsonProperty::list("graphSeries")};
  // A whole number is written as 12, not 12.0, while 0.5 stays a real and the port stays a quoted
  // text. The dump also fixes the order of the keys, which follows the table's rows.
  EXPECT_EQ(
      newPropertyMap(table).dump(),
      R"({"fontSize":12,"hvacHysteresis":0.5,"showLabel":true,"cameraLocalPort":"554","graphSeries":[]})");
}

}  // namespace object_type_descriptor_test
