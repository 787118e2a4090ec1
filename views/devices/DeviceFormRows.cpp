/*
 * Assembles the row tables that device forms have in common: head, protocol block and geometry,
 * plus the rows and option lists they draw on. Tables are plain vectors of rows, put together with
 * join or by appending. Which protocol rows appear is decided by predicates that shownUnder
 * attaches to them and that read the object's protocol each time they are called. Device pickers
 * and image slots use pair rows, where one pick sets two properties together.
 */
#include "views/devices/DeviceFormRows.h"

#include <algorithm>
#include <utility>

#include "views/devices/DeviceFormControls.h"
#include "views/devices/DeviceImageSlot.h"
#include "views/devices/ObjectFormRows.h"

namespace orbisane::views::devices {

namespace {

using C = CommonProperties;
using D = DeviceFormProperties;

// A picker's row: a drop-down over the devices whose pick sets the device and its bindings (nothing
// when it picks the device it holds), with the grey note while it offers no device.
template <class Picker, class Patch>
forms::ObjectFormTable pickerRows(const TextProperty& device, std::string caption, Picker picker,
                                  std::vector<forms::Option> options, Patch patch, std::string noDeviceNote) {
  // A list of one entry counts as offering no device, so the list is expected to hold one entry
  // that is not a device. The size must be taken here, before the options are moved into the
  // drop-down.
  const bool none = options.size() == 1;
  const std::string key(device.key());
  forms::ObjectFormTable rows = {forms::pairRow(
      device, D::fieldBindings, std::move(caption), forms::dropdown(std::move(options), notFound), "",
      [key, picker = std::move(picker), patch](const Json& id) {
        // An id that is not text is passed to the patch as the empty text. The patch result must
        // hold both the device key and "fieldBindings", because at() throws on a missing key.
        const Json sent = patch(picker, id.is_string() ? id.get<std::string>() : std::string());
        return std::pair{sent.at(key), sent.at("fieldBindings")};
      },
      true)};
  if (none) rows.push_back(forms::note(std::move(noDeviceNote)));
  return rows;
}

}  // namespace

std::vector<forms::Option> fontFamilyOptions() {
  return forms::textOptions({"Arial Regular", "Arial Bold", "Times New Roman Regular", "Times New Roman Bold",
                             "Courier New Regular", "Courier New Bold", "Verdana Regular", "Verdana Bold",
                             "Georgia Regular", "Georgia Bold"});
}

std::vector<forms::Option> mirrorOptions() {
  return forms::textOptions({"None", "Horizontal", "Vertical", "Both"});
}

std::vector<forms::Option> imageFittingOptions() {
  return forms::textOptions({"Contain", "Cover", "Fill", "None"});
}

std::vector<forms::Option> imageDisplayOptions() { return forms::textOptions({"On image", "Off image"}); }

ImageSlot onImageSlot() {
  return {"On Image", "on-image", D::onImageLabel, ControlProperties::onImageAssetPath};
}

ImageSlot offImageSlot() {
  return {"Off Image", "off-image", D::offImageLabel, ControlProperties::offImageAssetPath};
}

// The caption and name vary by form but the two keys do not, so two such slots in one form would
// edit the same image.
ImageSlot thirdImageSlot(std::string caption, std::string name) {
  return {std::move(caption), std::move(name), D::dimImageLabel, D::dimImageAssetPath};
}

forms::ObjectRow imageSlotRow(const ImageSlot& slot) {
  return forms::pairRow(slot.label, slot.path, slot.caption, imageSlotButton(slot.caption), "",
                        [](const Json& picked) {
                          // A pick lacking a name or path stores the empty text for it, so the
                          // label and path of different images are never mixed.
                          return std::pair{Json(picked.value("name", std::string())),
                                           Json(picked.value("path", std::string()))};
                        })
      .named(slot.name);
}

// The image rows keep the order of the given list and stand between the text style and the access
// control; an empty list simply leaves them out.
forms::ObjectFormTable frameHeadRows(const std::vector<ImageSlot>& images) {
  using namespace forms;
  ObjectFormTable rows = {
      objectLabelRow(),
      propertyRow(CaptionProperties::showLabel, "Show Label", toggle("Show Label"), ""),
      wholeNumberRow(CaptionProperties::labelOffsetY, "Label Position (px)", numberField(), "")
          .named("label-position"),
      section("Text Style"),
      wholeNumberRow(CaptionProperties::fontSize, "Font Size", numberField(), "").clampedTo(8, 72),
      propertyRow(C::textColor, "Text Color (R,G,B)", colourField(ColourText::Rgb), "").hint("255,255,255"),
      propertyRow(C::fontFamily, "Font Family", dropdown(fontFamilyOptions()), ""),
  };
  for (const ImageSlot& image : images) rows.push_back(imageSlotRow(image));
  ObjectFrame access;
  access.requirePin = true;
  access.userAccess = true;
  const ObjectFormTable accessRows = accessControlRows(access);
  rows.insert(rows.end(), accessRows.begin(), accessRows.end());
  return rows;
}

// Extends the geometry rows common to all objects with the ones that concern a device's image, so
// those come last.
forms::ObjectFormTable frameGeometryRows() {
  using namespace forms;
  ObjectFormTable rows = objectGeometryRows();
  const ObjectFormTable more = {
      wholeNumberRow(C::rotation, "Rotation", numberField(), ""),
      propertyRow(C::mirror, "Mirror", dropdown(mirrorOptions()), ""),
      propertyRow(C::imageFitting, "Image Fitting", dropdown(imageFittingOptions()), ""),
      propertyRow(ControlProperties::imageDisplay, "Image Display", dropdown(imageDisplayOptions()), ""),
  };
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

forms::ObjectRow voiceCommandRow() {
  return forms::propertyRow(C::voiceCommandPhrase, "Voice Command Phrase", forms::textField(), "")
      .named("voice-command");
}

forms::ObjectRow timeScheduleRow() {
  return forms::propertyRow(SwitchProperties::timeSchedule, "Time Schedule", forms::enabledDropdown(), "");
}

// Narrows visibility and never widens it: a row with its own predicate needs both to hold, so
// nested calls add up. The rows are taken by value, which leaves the caller's table unchanged.
forms::ObjectFormTable shownUnder(forms::ObjectFormTable rows, std::function<bool(const SmartObject&)> rule) {
  for (forms::ObjectRow& r : rows) {
    if (r.visible) {
      // The row's old predicate is copied into the lambda before the assignment replaces it.
      // Capturing the row by reference instead would make the predicate call itself and dangle
      // once the table is gone.
      r.visible = [rule, own = r.visible](const SmartObject& object) { return rule(object) && own(object); };
    } else {
      r.visible = rule;
    }
  }
  return rows;
}

// The match is exact, including case, so the text must equal the stored protocol value.
std::function<bool(const SmartObject&)> protocolIs(std::string protocol) {
  return [protocol](const SmartObject& object) { return C::knxProtocol.read(object) == protocol; };
}

// Puts the rows of every block into the table at once and leaves it to their predicates to show
// the right one, so changing the protocol needs no new table.
forms::ObjectFormTable protocolRows(const ProtocolBlock& block) {
  using namespace forms;
  ObjectFormTable rows = {
      propertyRow(C::knxProtocol, "Protocol", dropdown(textOptions(block.protocols)), "")};
  const auto add = [&rows](ObjectFormTable more) { rows.insert(rows.end(), more.begin(), more.end()); };
  // Collects the protocols that have rows of their own; the Device ID row at the end is shown for
  // any protocol not in this list.
  std::vector<std::string> ownBlocks = {"KNX", "Zigbee"};
  add(shownUnder(block.knxRows, protocolIs("KNX")));
  // These rows are added whether or not the block's protocols offer Zigbee; they stay hidden until
  // the object's protocol is "Zigbee".
  add(shownUnder(
      {propertyRow(D::zigbeeDevice, "Zigbee Device", textField(), "").hint("e.g., 0x00124b0012345678"),
       propertyRow(D::zigbeeValue, "Zigbee Value", textField(), "").hint(block.zigbeeValueHint)},
      protocolIs("Zigbee")));
  // The name and the rows must be added together. With Hue offered but not Lutron, the list is
  // KNX, Zigbee, Hue, and an object whose protocol is "Lutron" shows Device ID instead of a
  // picker.
  if (block.hue) {
    ownBlocks.push_back("Hue");
    add(shownUnder(huePickerRows(*block.hue), protocolIs("Hue")));
  }
  if (block.lutron) {
    ownBlocks.push_back("Lutron");
    add(shownUnder(lutronPickerRows(*block.lutron), protocolIs("Lutron")));
  }
  // Must come after the optional blocks, since protocolIsNone takes a copy of the list as it
  // stands here.
  add(shownUnder({deviceIdRow(block.deviceId, block.deviceIdFilledWhenMade)}, protocolIsNone(ownBlocks)));
  return rows;
}

// The options are worked out once, when the table is made, and the row keeps its own copy of the
// picker for later picks.
forms::ObjectFormTable huePickerRows(const HuePicker& picker) {
  return pickerRows(D::hueDevice, "Hue Device", picker, hueDeviceOptions(picker), hueDevicePatch,
                    hueNoDeviceNote());
}

forms::ObjectFormTable lutronPickerRows(const LutronPicker& picker) {
  return pickerRows(D::lutronDevice, "Lutron Device", picker, lutronDeviceOptions(picker), lutronDevicePatch,
                    lutronNoDeviceNote(picker));
}

// The control is named "device-id" whatever key it stores under. With the default deviceId key a
// plain text field is enough; another key gets the refilling control unless filledWhenMade is set.
forms::ObjectRow deviceIdRow(const TextProperty& key, bool filledWhenMade) {
  // Stored under a key that other fields of the form edit too, it shows the object's text when it appears.
  const bool ownKey = filledWhenMade || key.key() == D::deviceId.key();
  return forms::propertyRow(key, "Device ID",
                            ownKey ? forms::textField() : filledWhenFirstShown(forms::textField()), "")
      .named("device-id");
}

// An empty list gives a predicate that holds for every object.
std::function<bool(const SmartObject&)> protocolIsNone(std::vector<std::string> protocols) {
  return [protocols](const SmartObject& object) {
    const std::string protocol = C::knxProtocol.read(object);
    return std::find(protocols.begin(), protocols.end(), protocol) == protocols.end();
  };
}

// The elements of an initializer list are const, so rows are copied rather than moved; an empty
// part adds nothing.
forms::ObjectFormTable join(std::initializer_list<forms::ObjectFormTable> parts) {
  forms::ObjectFormTable all;
  for (const forms::ObjectFormTable& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace orbisane::views::devices
