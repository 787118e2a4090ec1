/*
 * Checks edits that travel as pairs of key and JSON value and are applied to a record or to a
 * smart object. For a page, the member's row in the field table supplies the key, and the same
 * table reads the value back when the edit is written. For a smart object, an edit goes either to
 * one of its own fields or to its shared property map. Applying edits returns a new value and
 * leaves the one passed in as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/FieldEdit.h"
#include "models/ObjectEdits.h"
#include "models/PageSpec.h"

namespace field_edit_test {

using namespace orbisane;

namespace {

// The result of with() has to be assigned back, as it returns the changed record. The font size of
// 18 and popup size of 60 are what a rejected edit must leave in place.
PageSpec page() {
  PageSpec spec;
  spec = spec.with(&PageSpec::id, "p1");
  spec = spec.with(&PageSpec::panelId, "panel-1");
  spec = spec.with(&PageSpec::name, "Home");
  spec = spec.with(&PageSpec::fontSize, 18);
  spec = spec.with(&PageSpec::popupSizePercent, 60);
  return spec;
}

}  // namespace

TEST(FieldEdit, ATypedEditIsKeyedByTheMembersRowInTheTable) {
  EXPECT_EQ(edit(&PageSpec::isPopup, true), (FieldEdit{"isPopup", true}));
  EXPECT_EQ(edit(&PageSpec::fontType, "Verdana Regular"), (FieldEdit{"fontType", "Verdana Regular"}));
  EXPECT_EQ(edit(&PageSpec::popupSizePercent, 90), (FieldEdit{"popupSizePercent", 90}));
}

// Each edit is written as the table reads its key: clamped, and a value of the wrong kind keeps what
// the page holds.
TEST(FieldEdit, EditsAreWrittenFieldByFieldAsTheTableReadsThem) {
  struct Case {
    const char* what;
    FieldEdits edits;
    PageSpec expected;
  };
  // Starts from a fresh page() for each case, so an expected record differs from the edited one
  // only in the fields its lambda sets.
  const auto with = [](auto change) {
    PageSpec spec = page();
    change(spec);
    return spec;
  };
  // Edits are applied in list order, which is why the second name wins. A popup size of 250 is cut
  // to 100, while a text for fontSize and the unknown key "colour" change nothing and raise no
  // error.
  const Case cases[] = {
      {"one field", {{"name", "Hall"}}, with([](PageSpec& p) { p = p.with(&PageSpec::name, "Hall"); })},
      {"two fields in order", {{"fontSize", 24}, {"isPopup", true}}, with([](PageSpec& p) {
         p = p.with(&PageSpec::fontSize, 24);
         p = p.with(&PageSpec::isPopup, true);
       })},
      {"clamped to the row's range", {{"popupSizePercent", 250}}, with([](PageSpec& p) {
         p = p.with(&PageSpec::popupSizePercent, 100);
       })},
      {"the later edit of a key wins", {{"name", "A"}, {"name", "B"}}, with([](PageSpec& p) {
         p = p.with(&PageSpec::name, "B");
       })},
      {"a value of the wrong kind", {{"fontSize", "big"}}, page()},
      {"a key outside the table", {{"colour", "red"}}, page()},
      {"nothing", {}, page()},
  };
  for (const Case& c : cases) EXPECT_EQ(withEdits(page(), c.edits), c.expected) << c.what;
}

TEST(FieldEdit, TheEditedValueIsFoundByItsKey) {
  const FieldEdits edits = {{"name", "Hall"}, {"fontSize", 20}};
  // A key without an edit gives a null pointer, so this has to hold before the value is
  // dereferenced.
  ASSERT_NE(editedValue(edits, "fontSize"), nullptr);
  EXPECT_EQ(*editedValue(edits, "fontSize"), 20);
  EXPECT_EQ(editedValue(edits, "index"), nullptr);
}

TEST(ObjectEdits, OwnFieldsGoToTheObjectAndEveryOtherKeyToItsProperties) {
  SmartObject object;
  object.label = "Lamp";
  object.properties = std::make_shared<const Json>(Json{{"protocol", "KNX"}, {"fontSize", 12}});
  // The rejected text for objectWidth is dropped and does not end up in the properties instead. In
  // the new map fontSize keeps its place and groupAddress is appended.
  const SmartObject edited = withEdits(object, {{"label", "Hall lamp"},
                                                {"x", 12.5},
                                                {"scale", 2},
                                                {"fontSize", 16},
                                                {"groupAddress", "1/2/3"},
                                                {"objectWidth", "wide"}});
  EXPECT_EQ(edited.label, "Hall lamp");
  EXPECT_EQ(edited.x, 12.5);
  EXPECT_EQ(edited.scale, 2);
  EXPECT_EQ(edited.objectWidth, object.objectWidth) << "a text is no width";
  EXPECT_EQ(edited.properties->dump(), R"({"protocol":"KNX","fontSize":16,"groupAddress":"1/2/3"})");
  EXPECT_EQ(object.properties->dump(), R"({"protocol":"KNX","fontSize":12})") << "a fresh map";
  EXPECT_FALSE(edited.properties->contains("label"));

  const SmartObject moved = withEdits(object, {{"y", 40}});
  // Compares the pointers and not the contents: the map is copied only when a property is edited.
  EXPECT_EQ(moved.properties, object.properties) << "no property edit: the same map";
  EXPECT_EQ(ownNumberOf(moved, "y"), 40);
  // NaN stands for a key that is not an own number field, and it needs isnan because NaN is
  // unequal even to itself.
  EXPECT_TRUE(std::isnan(ownNumberOf(moved, "fontSize")));
  for (const char* key : {"label", "x", "y", "objectWidth", "objectHeight", "scale"}) {
    EXPECT_TRUE(isObjectOwnField(key)) << key;
  }
  EXPECT_FALSE(isObjectOwnField("type"));
  EXPECT_FALSE(isObjectOwnField("fontSize"));
}

// The edits between two records name exactly the fields that differ, and applying them to the first
// gives the second.
TEST(FieldEdit, TheEditsBetweenTwoRecordsAreTheFieldsThatDiffer) {
  PageSpec after = page();
  EXPECT_TRUE(fieldEditsBetween(page(), after).empty());
  after = after.with(&PageSpec::name, "Hall");
  after = after.with(&PageSpec::isPopup, true);
  // The first argument is the old record and the second the new one, whose values the edits carry.
  const FieldEdits edits = fieldEditsBetween(page(), after);
  EXPECT_EQ(edits, (FieldEdits{{"name", "Hall"}, {"isPopup", true}}));
  EXPECT_EQ(withEdits(page(), edits), after);
}

}  // namespace field_edit_test
