#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Identifiers.h"
#include "core/Json.h"
#include "models/CustomClipartImage.h"

namespace orbisane {

// A list of images that never changes: every change of the library makes a new list, so a list
// handed out earlier stays as it was for its holder.
using CustomClipartImageList = std::shared_ptr<const std::vector<CustomClipartImage>>;

// The custom clipart library of the open project: the images the user imported, in import order.
// One per process, like the open project: emptied when a project is created or closed, replaced when
// one is opened, written with every save (project key "customClipartImages"). UI thread only.
class CustomClipartLibrary {
 public:
  struct ImportResult {
    CustomClipartImage image;
    bool wasDuplicate = false;  // an image with exactly the same data URL was already there
  };

  // The current list (a snapshot).
  static CustomClipartImageList images();

  // Appends an image under a name made unique from the file name and an id made unique from the
  // time. A duplicate data URL is still added, as a second image.
  static ImportResult add(std::string dataUrl, std::string_view fileName,
                          std::int64_t nowMicros = nowMicroseconds());

  // Drops every image with this id; an unknown id changes nothing.
  static void remove(std::string_view id);

  // The project file form: one {"id", "name", "dataUrl"} per image, in library order.
  static Json toJson();
  // The same form for the given list.
  static Json toJson(const CustomClipartImageList& images);

  // Replaces the list with the images of a project's "customClipartImages" value; null gives an
  // empty library. Throws JsonTypeError (leaving the library as it was) for a value that is not a
  // list, an entry that is not an object or a key that is neither text nor null.
  static void loadFromJson(const Json& value);

  // The images of a "customClipartImages" value, read as loadFromJson reads them, without touching
  // the library: an open reads every block before it changes anything.
  static CustomClipartImageList readJson(const Json& value);

  // Replaces the whole list; an empty list empties the library.
  static void replace(CustomClipartImageList images);

 private:
  // The file name made unique among the library's names, compared trimmed and regardless of case.
  static std::string uniqueName(std::string_view fileName);
  static std::string uniqueId(std::int64_t nowMicros);

  static CustomClipartImageList images_;
};

}  // namespace orbisane
