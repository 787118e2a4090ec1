/*
 * Pins how a SmartObject is read from JSON, changed and written back. Reading fills typed fields
 * and keeps the map as shared, constant properties; writing lays the current fields over that map,
 * so unknown keys and the order of the file survive an edit. One writer builds a Json tree and the
 * other goes straight to a stream, and the last test holds them to the same text.
 */
#include <gtest/gtest.h>

#include "core/SmartObject.h"
#include "utils/JsonRead.h"
#include "utils/JsonWriter.h"

namespace smart_object_test {

using namespace orbisane;

TEST(SmartObject, ReadsFieldsWithDefaults) {
  // The map gives id, type and x; the other fields show their defaults, such as an empty pageId, a
  // size of 96 by 64 and a scale of 1.
  const SmartObject o =
      SmartObject::fromJson(Json::parse(R"({"id": "object-1", "type": "switch", "x": 12})"));
  EXPECT_EQ(o.id, "object-1");
  EXPECT_EQ(o.type, "switch");
  EXPECT_EQ(o.pageId, "");
  EXPECT_EQ(o.x, 12);
  EXPECT_EQ(o.y, 0);
  EXPECT_EQ(o.objectWidth, 96);
  EXPECT_EQ(o.objectHeight, 64);
  EXPECT_EQ(o.scale, 1);
}

TEST(SmartObject, WrongKindFailsTheRead) {
  // A number in quotes is not converted: "12" for x throws instead of being read as 12.
  EXPECT_THROW(SmartObject::fromJson(Json::parse(R"({"x": "12"})")), JsonTypeError);
  EXPECT_THROW(SmartObject::fromJson(Json::parse(R"({"label": 3})")), JsonTypeError);
  EXPECT_THROW(SmartObject::fromJson(Json::parse(R"([])")), JsonTypeError);
}

TEST(SmartObject, RoundTripKeepsUnknownKeysAndFileOrder) {
  const char* file =
      R"({"zeta":1,"type":"dimmer-light","id":"o-1","custom":{"a":[1,2.5]},"x":10,"label":"Lamp","pageId":"p","y":20.5,"objectWidth":96,"objectHeight":64,"scale":1,"count":3})";
  const SmartObject o = SmartObject::fromJson(Json::parse(file));
  // The numeric fields are written as floating point, so 10 comes back as 10.0, while the unknown
  // count stays the integer 3 it was read as.
  EXPECT_EQ(
      o.toJson().dump(),
      R"({"zeta":1,"type":"dimmer-light","id":"o-1","custom":{"a":[1,2.5]},"x":10.0,"label":"Lamp","pageId":"p","y":20.5,"objectWidth":96.0,"objectHeight":64.0,"scale":1.0,"count":3})");
}

TEST(SmartObject, NewObjectWritesPropertiesThenTheNineFixedKeys) {
  SmartObject o;
  o.id = "object-9";
  o.pageId = "page-1";
  o.type = "switch";
  o.label = "Switch";
  o.objectWidth = 56;
  o.objectHeight = 56;
  o.properties = std::make_shared<const Json>(Json::parse(R"({"showLabel":true,"fontSize":14})"));
  EXPECT_EQ(
      o.toJson().dump(),
      R"({"showLabel":true,"fontSize":14,"id":"object-9","pageId":"page-1","type":"switch","label":"Switch","x":0.0,"y":0.0,"objectWidth":56.0,"objectHeight":56.0,"scale":1.0})");
}

TEST(SmartObject, FieldsWinOverStaleCopiesInProperties) {
  SmartObject o = SmartObject::fromJson(Json::parse(R"({"id":"a","x":1,"scale":2})"));
  o.x = 33;
  o.scale = 1.5;
  const Json out = o.toJson();
  EXPECT_EQ(out["x"], 33.0);
  EXPECT_EQ(out["scale"], 1.5);
  EXPECT_EQ((*o.properties)["x"], 1);  // the stored copy is left as it was read
}

TEST(SmartObject, CopiesShareTheirPropertiesMap) {
  const SmartObject a = SmartObject::fromJson(Json::parse(R"({"id":"a","k":"v"})"));
  SmartObject b = a;
  b.id = "b";
  // The pointers are compared, not the contents. Sharing works because the map is constant:
  // setting b.id changes a field of b and leaves the map alone.
  EXPECT_EQ(a.properties.get(), b.properties.get());
  EXPECT_EQ(b.property("k")->get<std::string>(), "v");
  EXPECT_EQ(b.property("none"), nullptr);
  EXPECT_NE(a, b);
}

// Writing an object straight to a stream gives the text of its map: fixed keys in their places among
// the properties, missing ones after them, fields winning over stale copies.
TEST(SmartObject, StreamedObjectIsTheTextOfItsMap) {
  const char* files[] = {
      R"({"zeta":1,"type":"dimmer-light","id":"o-1","custom":{"a":[1,2.5]},"x":10,"label":"Lamp","pageId":"p","y":20.5,"objectWidth":96,"objectHeight":64,"scale":1,"count":3})",
      R"({"showLabel":true,"x":3})",
      R"({"scale":2,"scale2":"not a fixed key","id":"a","label":"Ä \"q\"\n"})",
      R"({})",
      // Keys as long as a fixed key, or starting like one, are properties of their own.
      R"({"X":1,"z":2,"ix":3,"Id":4,"typo":5,"labels":6,"level":7,"scalf":8,"sizing":9,"pageID":10,"objectWidtH":11,"objectheight":12,"objectWidth2":13,"":14,"y":15})",
  };
  for (const char* file : files) {
    SmartObject o = SmartObject::fromJson(Json::parse(file));
    // The new values differ from those in the files, so a writer that copied a stored x or label
    // would show up. The tab and the character beyond U+FFFF check that both writers escape alike.
    o.x = 33.5;
    o.label = "moved\t𝄞";
    std::string streamed;
    JsonStream stream(streamed, 2);
    o.writeJson(stream);
    std::string whole;
    JsonWriter::appendIndented(whole, o.toJson(), 2);
    EXPECT_EQ(streamed, whole) << file;
  }
}

}  // namespace smart_object_test
