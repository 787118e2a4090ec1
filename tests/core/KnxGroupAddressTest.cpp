/*
 * Checks how KNX group address records and the group name map pass between JSON and memory.
 * Records are read with fromJson and written with toJson, and comparing dumped text also fixes the
 * key order. The group names live in one static map that every user of KnxGroupNames shares, so
 * the test that fills it empties it again.
 */
#include <gtest/gtest.h>

#include "models/KnxGroupAddress.h"
#include "models/KnxGroupNames.h"
#include "utils/JsonRead.h"

namespace knx_group_address_test {

using namespace orbisane;

TEST(KnxGroupAddress, ReadsWithDefaultsAndWritesDescriptionOnlyWhenSet) {
  const KnxGroupAddress bare = KnxGroupAddress::fromJson(Json::parse(R"({"address":"1/2/3"})"));
  EXPECT_EQ(bare.name(), "");
  EXPECT_EQ(bare.dpt(), "Unknown");
  EXPECT_EQ(bare.description(), std::nullopt);
  EXPECT_EQ(bare.toJson().dump(), R"({"address":"1/2/3","name":"","dpt":"Unknown"})");

  const char* full = R"({"address":"1/2/4","name":"Blind","dpt":"5.001","description":"West"})";
  EXPECT_EQ(KnxGroupAddress::fromJson(Json::parse(full)).toJson().dump(), full);
  // A null value counts as a missing key here, so the default applies instead of a type error.
  EXPECT_EQ(KnxGroupAddress::fromJson(Json::parse(R"({"dpt":null,"description":null})")).dpt(), "Unknown");
}

// Keys a newer tool or the user added travel through a save unchanged, after the record's own keys.
TEST(KnxGroupAddress, KeepsKeysItDoesNotKnow) {
  struct Case {
    const char* stored;
    const char* saved;
  };
  // Known keys are written in a fixed order whatever their stored order, and the others follow in
  // the order they were read. An unknown key keeps even a null value.
  const Case cases[] = {
      {R"({"address":"1/2/3","central":true,"name":"Hall","dpt":"1.001"})",
       R"({"address":"1/2/3","name":"Hall","dpt":"1.001","central":true})"},
      {R"({"security":{"keyring":"a"},"address":"1/2/4","description":"West","tags":["x",2]})",
       R"({"address":"1/2/4","name":"","dpt":"Unknown","description":"West","security":{"keyring":"a"},"tags":["x",2]})"},
      {R"({"address":"1/2/5","note":null})", R"({"address":"1/2/5","name":"","dpt":"Unknown","note":null})"},
  };
  for (const Case& c : cases) {
    const KnxGroupAddress read = KnxGroupAddress::fromJson(Json::parse(c.stored));
    EXPECT_EQ(read.toJson().dump(), c.saved) << c.stored;
    // Equality after a second pass shows that nothing is lost or changed by saving.
    EXPECT_EQ(KnxGroupAddress::fromJson(read.toJson()), read) << c.stored;
  }
}

TEST(KnxGroupAddress, EveryValueMustBeText) {
  // Numbers are refused, not converted: the unquoted 1.001 throws although its digits look like a
  // datapoint type.
  for (const char* text :
       {R"({"address":1})", R"({"name":true})", R"({"dpt":1.001})", R"({"description":[]})"}) {
    EXPECT_THROW(KnxGroupAddress::fromJson(Json::parse(text)), JsonTypeError) << text;
  }
}

TEST(KnxGroupNames, WrittenFromTheProcessWideMapInItsOrder) {
  // "2" before "1" shows that the map keeps insertion order and does not sort its keys.
  KnxGroupNames::names = KnxGroupNames::fromJson(Json::parse(R"({"2":"Blinds","1":"Lights","1/1":"Hall"})"));
  EXPECT_EQ(KnxGroupNames::toJson().dump(), R"({"2":"Blinds","1":"Lights","1/1":"Hall"})");
  KnxGroupNames::names.clear();
  EXPECT_EQ(KnxGroupNames::toJson().dump(), "{}");
}

}  // namespace knx_group_address_test
