#include "data/GraphClockPictureHelpTexts.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/CaptionFormRows.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/devices/PictureFormButton.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

constexpr std::string_view kPictureLabel = "customImageLabel";
constexpr std::string_view kPicturePath = PictureProperties::customImageAssetPath.key();

// The stored value of the key; null when it is missing.
Json storedOrNull(const SmartObject& object, std::string_view key) {
  const Json* stored = object.property(std::string(key));
  return stored != nullptr ? *stored : Json();
}

// "Picture": shows the stored label (none while it is missing) and writes the picked image's name and
// path in one change.
forms::ObjectRow pictureRow() {
  forms::ObjectRow row;
  row.info.key = std::string(kPictureLabel);
  row.info.name = "picture";
  row.info.caption = "Picture";
  row.info.control = pictureFormButton();
  row.read = [](const SmartObject& object) {
    return Json{{"label", storedOrNull(object, kPictureLabel)},
                {"path", Json(PictureProperties::customImageAssetPath.read(object))}};
  };
  row.write = [](const SmartObject& object, const Json& picked) {
    return withEdits(object, {{std::string(kPictureLabel), Json(picked.value("name", std::string()))},
                              {std::string(kPicturePath), Json(picked.value("path", std::string()))}});
  };
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{std::string(kPictureLabel), storedOrNull(next, kPictureLabel)},
                      {std::string(kPicturePath), storedOrNull(next, kPicturePath)}};
  };
  return row;
}

std::vector<forms::Option> pictureFittingOptions() {
  return forms::textOptions({"Native", "Stretch", "Center", "Contain", "Cover"});
}

forms::ObjectFormTable pictureTable() {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("picture");
  return join({captionRows(),
               textStyleRows(frame),
               {pictureRow()},
               accessControlRows(frame),
               objectGeometryRows(),
               turnRows(),
               {propertyRow(PictureProperties::imageFitting, "Image Fitting",
                            dropdown(pictureFittingOptions()), "")}});
}

forms::ObjectFormSpec pictureSpec() {
  return {"picture-properties", "Picture Properties", &pictureFieldHelp(), objectTypeHelp("picture").text};
}

}  // namespace

// The form of a picture from the clipart library: its caption with Show Label and the caption's offset,
// the caption's text style, the Picture button (label and path written together), access control, and
// the geometry with rotation, mirror and the picture's own five fitting options. On the frame of every
// object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "PicturePropertiesForm", [] { return forms::objectForm(pictureSpec(), pictureTable()); });

}  // namespace

}  // namespace orbisane::views::devices
