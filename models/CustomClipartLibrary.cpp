/*
 * Keeps the custom images in one static list that is replaced as a whole and never changed in
 * place, so a caller holding the pointer from images keeps the list as it was. add and remove
 * build a new list and swap it in. Loading parses everything through readJson before replace runs,
 * so a bad entry that throws leaves the current list untouched. Names and ids are made unique
 * against the current list only on add, not on load.
 */
#include "models/CustomClipartLibrary.h"

#include <algorithm>
#include <unordered_set>

#include "utils/JsonRead.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

CustomClipartImageList emptyList() {
  static const CustomClipartImageList empty = std::make_shared<const std::vector<CustomClipartImage>>();
  return empty;
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The base without one trailing "_<digits>" (as "IMG_2024" gives "IMG").
std::string withoutNumberSuffix(std::string base) {
  std::size_t digitsStart = base.size();
  while (digitsStart > 0 && isAsciiDigit(base[digitsStart - 1])) --digitsStart;
  // "2024" stays whole because no character precedes its digits, and "photo7" stays because no
  // underscore does. "_5" becomes empty, which uniqueName then replaces.
  if (digitsStart < base.size() && digitsStart > 0 && base[digitsStart - 1] == '_') {
    base.erase(digitsStart - 1);
  }
  return base;
}

struct NameParts {
  std::string base;
  std::string extension;  // from the last dot, or empty
};

// The extension starts at the last dot, unless that dot is the first character.
NameParts splitExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

std::string nameKey(std::string_view name) { return text::toLowerCase(text::trim(name)); }

}  // namespace

// The pointer is never null, which lets the other methods dereference it unchecked; replace keeps
// this up by turning null into the empty list.
CustomClipartImageList CustomClipartLibrary::images_ = emptyList();

CustomClipartImageList CustomClipartLibrary::images() { return images_; }

CustomClipartLibrary::ImportResult CustomClipartLibrary::add(std::string dataUrl, std::string_view fileName,
                                                             std::int64_t nowMicros) {
  // Has to be worked out before dataUrl is moved into the image below. A duplicate is only flagged
  // and is still added, under its own id and name.
  const bool wasDuplicate =
      std::any_of(images_->begin(), images_->end(),
                  [&](const CustomClipartImage& image) { return image.dataUrl == dataUrl; });
  CustomClipartImage image{uniqueId(nowMicros), uniqueName(fileName), std::move(dataUrl)};
  auto next = std::make_shared<std::vector<CustomClipartImage>>(*images_);
  next->push_back(image);
  images_ = std::move(next);
  return {std::move(image), wasDuplicate};
}

void CustomClipartLibrary::remove(std::string_view id) {
  auto next = std::make_shared<std::vector<CustomClipartImage>>();
  std::copy_if(images_->begin(), images_->end(), std::back_inserter(*next),
               [&](const CustomClipartImage& image) { return image.id != id; });
  // When no id matched, the old list stays in place, so its pointer does not change.
  if (next->size() != images_->size()) images_ = std::move(next);
}

Json CustomClipartLibrary::toJson() { return toJson(images_); }

Json CustomClipartLibrary::toJson(const CustomClipartImageList& images) {
  Json out = Json::array();
  for (const CustomClipartImage& image : *images) out.push_back(image.toJson());
  return out;
}

void CustomClipartLibrary::loadFromJson(const Json& value) { replace(readJson(value)); }

CustomClipartImageList CustomClipartLibrary::readJson(const Json& value) {
  if (value.is_null()) return emptyList();
  if (!value.is_array()) {
    throw JsonTypeError("The value of \"customClipartImages\" must be a list, not " + jsonKindName(value) +
                        ".");
  }
  auto read = std::make_shared<std::vector<CustomClipartImage>>();
  read->reserve(value.size());
  for (const Json& entry : value) {
    requireObjectEntry(entry, "customClipartImages");
    read->push_back(CustomClipartImage::fromJson(entry));
  }
  return read;
}

void CustomClipartLibrary::replace(CustomClipartImageList images) {
  images_ = images ? std::move(images) : emptyList();
}

std::string CustomClipartLibrary::uniqueName(std::string_view fileName) {
  std::string trimmed = text::trim(fileName);
  if (trimmed.empty()) trimmed = "image.png";
  auto [base, extension] = splitExtension(trimmed);
  // The number suffix goes even when the name is free: "IMG_2024.png" becomes "IMG.png", or
  // "IMG_1.png" if the library already has "img.PNG", since names are compared in lower case.
  base = withoutNumberSuffix(std::move(base));
  if (base.empty()) base = "image";

  std::unordered_set<std::string> taken;
  for (const CustomClipartImage& image : *images_) taken.insert(nameKey(image.name));
  std::string candidate = base + extension;
  for (int counter = 1; taken.count(nameKey(candidate)) > 0; ++counter) {
    candidate = base + "_" + std::to_string(counter) + extension;
  }
  return candidate;
}

std::string CustomClipartLibrary::uniqueId(std::int64_t nowMicros) {
  std::unordered_set<std::string_view> taken;
  for (const CustomClipartImage& image : *images_) taken.insert(image.id);
  // Two imports with the same time, say 1000, get "custom:1000" and "custom:1001".
  std::int64_t number = nowMicros;
  while (taken.count("custom:" + std::to_string(number)) > 0) ++number;
  return "custom:" + std::to_string(number);
}

}  // namespace orbisane
