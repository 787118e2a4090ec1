/*
 * Builds the page objects that make up one remote-control key. The property sets of the cap and
 * the button are put together first, and placedObject then turns each into an object with an id of
 * its own. Both get the same position and size, so their order in the returned list is what tells
 * lower from upper.
 */
#include "models/RemoteKeyObjects.h"

#include <memory>

#include "core/Identifiers.h"
#include "utils/Text.h"

namespace orbisane::remote_keys {

SmartObject placedObject(std::string type, std::string label, const std::string& pageId, double x, double y,
                         double width, double height, Json properties) {
  SmartObject object;
  object.id = newObjectId();
  object.pageId = pageId;
  object.type = std::move(type);
  object.label = std::move(label);
  object.x = x;
  object.y = y;
  object.objectWidth = width;
  object.objectHeight = height;
  object.scale = 1;
  // The properties end up as a const Json behind a shared pointer, so changing them later means
  // setting a new Json, not editing this one.
  object.properties = std::make_shared<const Json>(std::move(properties));
  return object;
}

// Counting decoded code points instead of bytes lets "°C", three bytes in UTF-8, keep size 24,
// while "Vol" gets 16.
int keyFontSize(std::string_view text) { return text::decodeUtf8(text).size() > 2 ? 16 : 24; }

std::vector<SmartObject> keyObjects(const std::string& pageId, double x, double y, std::string capLabel,
                                    std::string buttonLabel, const std::string& text, KeyCommand command) {
  Json cap = {{"shapeFillColor", "#3c4150"},
              {"shapeFillOpacity", 100},
              {"shapeBorderColor", "#6b7285"},
              {"shapeBorderWidth", 1}};
  // The text is needed twice, as the caption and to choose the font size, while the command's
  // parts are moved out.
  Json button = {{"protocol", "Internal"},
                 {"systemCommandCategory", std::move(command.category)},
                 {"systemCommandId", std::move(command.commandId)},
                 {"commandParameters", std::move(command.parameters)},
                 {"displayType", "Text"},
                 {"extraText", text},
                 {"valueTextAlignment", "Center"},
                 {"customFont", false},
                 {"textColor", "255,255,255"},
                 {"fontSize", keyFontSize(text)},
                 {"fontFamily", "Arial Regular"}};
  std::vector<SmartObject> objects;
  objects.push_back(
      placedObject("shape", std::move(capLabel), pageId, x, y, kKeyWidth, kKeyHeight, std::move(cap)));
  objects.push_back(placedObject("action-button", std::move(buttonLabel), pageId, x, y, kKeyWidth, kKeyHeight,
                                 std::move(button)));
  return objects;
}

}  // namespace orbisane::remote_keys
