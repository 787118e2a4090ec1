/*
 * Drives the process-wide clipart library through its static calls and checks the names and ids it
 * hands out, its JSON form and what stays unchanged after a failure. Images enter through add,
 * loadFromJson or a ready list given to replace, and are read back through images or toJson.
 * Because that state is shared by the tests, the fixture resets it around each one. Times are
 * passed in where an exact id is expected.
 */
#include <gtest/gtest.h>

#include "models/CustomClipartLibrary.h"
#include "utils/JsonRead.h"

namespace custom_clipart_library_test {

using namespace orbisane;

namespace {

// Ids are built from this number, so a fixed value makes them predictable: the first image added
// at kNow gets "custom:1734180000000000".
constexpr std::int64_t kNow = 1734180000000000;

// Every test starts and ends with an empty library.
class CustomClipartLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { CustomClipartLibrary::replace(nullptr); }
  void TearDown() override { CustomClipartLibrary::replace(nullptr); }

  // Keeps the order of the list, so the expectations check order as well as content.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const CustomClipartImage& image : *CustomClipartLibrary::images()) out.push_back(image.name);
    return out;
  }
};

}  // namespace

// The name is trimmed, one trailing underscore and number is cut from the stem, and an empty stem
// becomes "image". If the result is taken, ignoring letter case and outer spaces, the first free
// number from 1 is appended. With "photo.png" present, "photo_7.png" is cut to "photo.png", which
// is taken, and ends as "photo_1.png".
TEST_F(CustomClipartLibraryTest, UniqueNames) {
  struct Case {
    std::vector<std::string> present;
    std::string fileName;
    std::string name;
  };
  const Case cases[] = {
      {{}, "photo.png", "photo.png"},
      {{"photo.png"}, "photo.png", "photo_1.png"},
      {{"photo.png", "photo_1.png"}, "photo.png", "photo_2.png"},
      {{"photo.png"}, "Photo.PNG", "Photo_1.PNG"},
      {{"  PHOTO.png "}, "photo.png", "photo_1.png"},
      {{}, "photo_7.png", "photo.png"},
      {{"photo.png"}, "photo_7.png", "photo_1.png"},
      {{}, "IMG_2024.jpg", "IMG.jpg"},
      {{}, "   ", "image.png"},
      {{}, "_12.png", "image.png"},
      {{"image.png"}, "", "image_1.png"},
      {{}, "  logo.svg  ", "logo.svg"},
      {{}, ".hidden", ".hidden"},                // a leading dot is not an extension
      {{}, "archive.tar.gz", "archive.tar.gz"},  // the extension starts at the last dot
      {{}, "a_1_2.png", "a_1.png"},              // one trailing number only
      {{}, "plan_v2.png", "plan_v2.png"},        // digits must follow the underscore directly
      {{}, "noextension_3", "noextension"},
      {{"Äpfel.png"}, "äpfel.png", "äpfel_1.png"},  // letter case beyond ASCII
  };
  for (const Case& c : cases) {
    auto present = std::make_shared<std::vector<CustomClipartImage>>();
    for (std::size_t i = 0; i < c.present.size(); ++i) {
      // Filling the list directly bypasses the name rules of add, so "  PHOTO.png " keeps its
      // spaces and capitals for the comparison.
      present->push_back({"custom:" + std::to_string(i), c.present[i], "data:x"});
    }
    // Replaces the whole list, so the image added by the previous case cannot occupy a name in
    // this one.
    CustomClipartLibrary::replace(present);
    EXPECT_EQ(CustomClipartLibrary::add("data:image/png;base64,AA==", c.fileName, kNow).image.name, c.name)
        << "\"" << c.fileName << "\" after " << c.present.size() << " images";
  }
}

// A duplicate is reported but still stored, under its own name and id.
TEST_F(CustomClipartLibraryTest, ImportingTheSameFileThreeTimes) {
  const std::string url = "data:image/png;base64,iVBORw0KGgo=";
  const auto first = CustomClipartLibrary::add(url, "photo.png", kNow);
  const auto second = CustomClipartLibrary::add(url, "photo.png", kNow);
  const auto third = CustomClipartLibrary::add(url, "photo.png", kNow);
  EXPECT_FALSE(first.wasDuplicate);
  EXPECT_TRUE(second.wasDuplicate);
  EXPECT_TRUE(third.wasDuplicate);
  EXPECT_EQ(names(), (std::vector<std::string>{"photo.png", "photo_1.png", "photo_2.png"}));
  // Added within the same microsecond: the ids are one apart.
  EXPECT_EQ(first.image.id, "custom:1734180000000000");
  EXPECT_EQ(second.image.id, "custom:1734180000000001");
  EXPECT_EQ(third.image.id, "custom:1734180000000002");
  EXPECT_EQ(third.image.dataUrl, url);
}

TEST_F(CustomClipartLibraryTest, IdIsRaisedUntilFree) {
  CustomClipartLibrary::loadFromJson(Json::parse(
      R"([{"id":"custom:1734180000000001","name":"a.png"},{"id":"custom:1734180000000000","name":"b.png"}])"));
  // Both kNow and kNow + 1 are taken, in reverse list order, so the id rises two steps.
  EXPECT_EQ(CustomClipartLibrary::add("data:x", "c.png", kNow).image.id, "custom:1734180000000002");
  EXPECT_EQ(CustomClipartLibrary::add("data:x", "c.png", kNow + 10).image.id, "custom:1734180000000010");
  // Without a time argument the id can't be predicted, only that there is one.
  EXPECT_FALSE(CustomClipartLibrary::add("data:y", "d.png").image.id.empty());
}

TEST_F(CustomClipartLibraryTest, RemoveDropsEveryImageWithTheIdAndNothingElse) {
  CustomClipartLibrary::loadFromJson(Json::parse(
      R"([{"id":"custom:1","name":"a.png"},{"id":"custom:2","name":"b.png"},{"id":"custom:1","name":"c.png"}])"));
  const CustomClipartImageList before = CustomClipartLibrary::images();
  CustomClipartLibrary::remove("custom:9");
  // Compares the list handles, not the images: removing an unknown id leaves the very same list in
  // place.
  EXPECT_EQ(CustomClipartLibrary::images(), before);
  CustomClipartLibrary::remove("custom:1");
  EXPECT_EQ(names(), (std::vector<std::string>{"b.png"}));
  EXPECT_EQ(before->size(), 3u);  // a list handed out earlier never changes
}

TEST_F(CustomClipartLibraryTest, JsonFormRoundTripsWithMissingKeysAsEmptyTexts) {
  CustomClipartLibrary::loadFromJson(Json::parse(
      R"([{"dataUrl":"data:image/png;base64,AA==","name":"a.png","id":"custom:1"},{"id":"custom:2","name":null},{}])"));
  // Keys come out in a fixed order whatever the input order, and a null text reads like a missing
  // one.
  EXPECT_EQ(
      CustomClipartLibrary::toJson().dump(),
      R"([{"id":"custom:1","name":"a.png","dataUrl":"data:image/png;base64,AA=="},{"id":"custom:2","name":"","dataUrl":""},{"id":"","name":"","dataUrl":""}])");
  // A null document loads as an empty library, which is written as an empty array rather than
  // null.
  CustomClipartLibrary::loadFromJson(Json());
  EXPECT_EQ(CustomClipartLibrary::toJson().dump(), "[]");
}

TEST_F(CustomClipartLibraryTest, WrongKindsFailAndLeaveTheLibraryAsItWas) {
  CustomClipartLibrary::add("data:x", "kept.png", kNow);
  const CustomClipartImageList before = CustomClipartLibrary::images();
  // The third text starts with a valid image, so it would expose a load that stored entries before
  // checking them all. The last shows that a number is refused where null would pass.
  for (const char* text : {R"({})", R"("custom:1")", R"([{"id":"ok"},"custom:1"])", R"([{"dataUrl":5}])"}) {
    EXPECT_THROW(CustomClipartLibrary::loadFromJson(Json::parse(text)), JsonTypeError) << text;
    EXPECT_EQ(CustomClipartLibrary::images(), before) << text;
  }
}

}  // namespace custom_clipart_library_test
