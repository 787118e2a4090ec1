#include <gtest/gtest.h>

#include "models/KnxGroupAddress.h"
#include "models/KnxGroupNames.h"
#include "utils/JsonRead.h"

using namespace orbisane;

TEST(KnxGroupAddress, ReadsWithDefaultsAndWritesDescriptionOnlyWhenSet) {
  const KnxGroupAddress bare = KnxGroupAddress::fromJson(Json::parse(R"({"address":"1/2/3"})"));
  EXPECT_EQ(bare.name, "");
  EXPECT_EQ(bare.dpt, "Unknown");
  EXPECT_EQ(bare.description, std::nullopt);
  EXPECT_EQ(bare.toJson().dump(), R"({"address":"1/2/3","name":"","dpt":"Unknown"})");

  const char* full = R"({"address":"1/2/4","name":"Blind","dpt":"5.001","description":"West"})";
  EXPECT_EQ(KnxGroupAddress::fromJson(Json::parse(full)).toJson().dump(), full);
  EXPECT_EQ(KnxGroupAddress::fromJson(Json::parse(R"({"dpt":null,"description":null})")).dpt, "Unknown");
}

TEST(KnxGroupAddress, EveryValueMustBeText) {
  for (const char* text :
       {R"({"address":1})", R"({"name":true})", R"({"dpt":1.001})", R"({"description":[]})"}) {
    EXPECT_THROW(KnxGroupAddress::fromJson(Json::parse(text)), JsonTypeError) << text;
  }
}

TEST(KnxGroupNames, WrittenFromTheProcessWideMapInItsOrder) {
  KnxGroupNames::names = KnxGroupNames::fromJson(Json::parse(R"({"2":"Blinds","1":"Lights","1/1":"Hall"})"));
  EXPECT_EQ(KnxGroupNames::toJson().dump(), R"({"2":"Blinds","1":"Lights","1/1":"Hall"})");
  KnxGroupNames::names.clear();
  EXPECT_EQ(KnxGroupNames::toJson().dump(), "{}");
}
