#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "views/devices/DeviceFrame.h"
#include "views/devices/DeviceImageSlot.h"
#include "views/devices/DevicePickers.h"
#include "views/forms/Controls.h"
#include "views/forms/FormTable.h"

// The rows that every device form shares, as rows of the form table of its record R (derived from
// DeviceFrame). A form's table is the head, its own rows with the protocol block, and the geometry:
//
//   join<R>({frameHeadRows<R>({kOnImage, kOffImage}), {row(&R::switchingType, …)},
//            protocolRows<R>(block), {voiceCommandRow<R>()}, frameGeometryRows<R>()})
//
// DevicePropertiesForm gives each row the help of its field's key.
namespace orbisane::views::devices {

// ---- Options -------------------------------------------------------------------------------------

std::vector<forms::Option> fontFamilyOptions();
std::vector<forms::Option> mirrorOptions();
std::vector<forms::Option> imageFittingOptions();
std::vector<forms::Option> imageDisplayOptions();

// ---- Image slots ---------------------------------------------------------------------------------

struct ImageSlot {
  std::string caption;  // "On Image"; the button reads "Change On Image" or "On Image: <label>"
  std::string name;     // the control's name in the form ("on-image")
  std::string DeviceFrame::*label;
  std::string DeviceFrame::*path;
};

inline ImageSlot onImageSlot() {
  return {"On Image", "on-image", &DeviceFrame::onImageLabel, &DeviceFrame::onImageAssetPath};
}
inline ImageSlot offImageSlot() {
  return {"Off Image", "off-image", &DeviceFrame::offImageLabel, &DeviceFrame::offImageAssetPath};
}
// The third image, whatever a form calls it ("Dim Image", "Partial Image", "Low Speed Image").
inline ImageSlot thirdImageSlot(std::string caption, std::string name) {
  return {std::move(caption), std::move(name), &DeviceFrame::dimImageLabel, &DeviceFrame::dimImageAssetPath};
}

// A slot's row: shows the label, and a pick from the gallery sets the label and the path together.
template <class R>
forms::FormRow<R> imageSlotRow(const ImageSlot& slot) {
  forms::FormRow<R> result = forms::row<R>(slot.label, slot.caption, imageSlotButton(slot.caption), "");
  result = result.named(slot.name);
  result.write = [label = slot.label, path = slot.path](const R& record, const Json& picked) {
    R next = record;
    next.*label = picked.value("name", std::string());
    next.*path = picked.value("path", std::string());
    return next;
  };
  return result;
}

// ---- Rows of numbers -----------------------------------------------------------------------------

// A decimal geometry field: a text that is not a number keeps the value not-a-number, and the form
// sends nothing for it.
template <class R>
forms::FormRow<R> decimalRow(double DeviceFrame::*member, std::string caption, std::string name) {
  forms::FormRow<R> result = forms::row<R>(member, std::move(caption), forms::numberField(), "").named(name);
  result.write = [member](const R& record, const Json& value) {
    R next = record;
    next.*member = value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
    return next;
  };
  return result;
}

// ---- The common sections -------------------------------------------------------------------------

// Label, Show Label, Label Position, the text style, the image slots and the access control.
template <class R>
forms::FormTable<R> frameHeadRows(const std::vector<ImageSlot>& images) {
  using namespace forms;
  using F = DeviceFrame;
  FormTable<R> rows = {
      row<R>(&F::label, "Label", textField(), ""),
      row<R>(&F::showLabel, "Show Label", toggle("Show Label"), ""),
      row<R>(&F::labelOffsetY, "Label Position (px)", numberField(), "").named("label-position"),
      section("Text Style"),
      row<R>(&F::fontSize, "Font Size", numberField(), "").clampedTo(8, 72),
      row<R>(&F::textColor, "Text Color (R,G,B)", colourField(ColourText::Rgb), "").hint("255,255,255"),
      row<R>(&F::fontFamily, "Font Family", dropdown(fontFamilyOptions()), ""),
  };
  for (const ImageSlot& image : images) rows.push_back(imageSlotRow<R>(image));
  rows.push_back(section("Access Control"));
  rows.push_back(row<R>(&F::pinProtection, "Require PIN", toggle("Require PIN"), "").named("require-pin"));
  rows.push_back(
      row<R>(&F::restrictedUserIds, "User access", userAccess("label"), "").named("restrict-users"));
  return rows;
}

// Width, Height, Position X and Y, Size %, Rotation, Mirror, Image Fitting and Image Display.
template <class R>
forms::FormTable<R> frameGeometryRows() {
  using namespace forms;
  using F = DeviceFrame;
  return {
      section("Geometry"),
      decimalRow<R>(&F::objectWidth, "Width", "width"),
      decimalRow<R>(&F::objectHeight, "Height", "height"),
      decimalRow<R>(&F::x, "Position X", "position-x"),
      decimalRow<R>(&F::y, "Position Y", "position-y"),
      row<R>(&F::scale, "Size %", numberField(), ""),
      row<R>(&F::rotation, "Rotation", numberField(), ""),
      row<R>(&F::mirror, "Mirror", dropdown(mirrorOptions()), ""),
      row<R>(&F::imageFitting, "Image Fitting", dropdown(imageFittingOptions()), ""),
      row<R>(&F::imageDisplay, "Image Display", dropdown(imageDisplayOptions()), ""),
  };
}

// The rows that only some forms have.
template <class R>
forms::FormRow<R> voiceCommandRow() {
  return forms::row<R>(&DeviceFrame::voiceCommandPhrase, "Voice Command Phrase", forms::textField(), "")
      .named("voice-command");
}
template <class R>
forms::FormRow<R> timeScheduleRow() {
  return forms::row<R>(&DeviceFrame::timeSchedule, "Time Schedule", forms::enabledDropdown(), "");
}

// ---- The protocol block --------------------------------------------------------------------------

template <class R>
struct ProtocolBlock {
  QStringList protocols;        // the Protocol drop-down's options, in order
  forms::FormTable<R> knxRows;  // shown under "KNX"
  std::string zigbeeValueHint = "e.g., state";
  std::optional<HuePicker> hue;                                 // offered: "Hue" shows its picker
  std::optional<LutronPicker> lutron;                           // offered: "Lutron" shows its picker
  std::string DeviceFrame::*deviceId = &DeviceFrame::deviceId;  // where "Device ID" is stored
};

// The rows, shown only while the rule holds (and any rule of their own).
template <class R>
forms::FormTable<R> shownUnder(forms::FormTable<R> rows, std::function<bool(const R&)> rule) {
  for (forms::FormRow<R>& r : rows) {
    if (r.visible) {
      r.visible = [rule, own = r.visible](const R& record) { return rule(record) && own(record); };
    } else {
      r.visible = rule;
    }
  }
  return rows;
}

template <class R>
std::function<bool(const R&)> protocolIs(std::string protocol) {
  return [protocol](const R& record) { return record.protocol == protocol; };
}

// A picker's row: a drop-down over the devices whose pick sets the device and its bindings, with the
// grey note while it offers no device.
template <class R, class Picker, class Patch>
forms::FormTable<R> pickerRows(std::string DeviceFrame::*member, std::string caption, Picker picker,
                               std::vector<forms::Option> options, Patch patch, std::string noDeviceNote) {
  const bool none = options.size() == 1;
  forms::FormRow<R> pick =
      forms::row<R>(member, std::move(caption), forms::dropdown(std::move(options), notFound), "");
  pick.write = [member, picker = std::move(picker), patch](const R& record, const Json& id) {
    const Json sent = patch(picker, id.is_string() ? id.get<std::string>() : std::string());
    R next = record;
    next.*member = sent.begin()->template get<std::string>();
    next.fieldBindings = sent.at("fieldBindings");
    return next;
  };
  forms::FormTable<R> rows = {pick};
  if (none) rows.push_back(forms::note(std::move(noDeviceNote)));
  return rows;
}

template <class R>
forms::FormTable<R> protocolRows(const ProtocolBlock<R>& block) {
  using namespace forms;
  using F = DeviceFrame;
  FormTable<R> rows = {row<R>(&F::protocol, "Protocol", dropdown(textOptions(block.protocols)), "")};
  const auto add = [&rows](FormTable<R> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  std::vector<std::string> ownBlocks = {"KNX", "Zigbee"};
  add(shownUnder<R>(block.knxRows, protocolIs<R>("KNX")));
  add(shownUnder<R>(
      {row<R>(&F::zigbeeDevice, "Zigbee Device", textField(), "").hint("e.g., 0x00124b0012345678"),
       row<R>(&F::zigbeeValue, "Zigbee Value", textField(), "").hint(block.zigbeeValueHint)},
      protocolIs<R>("Zigbee")));
  if (block.hue) {
    ownBlocks.push_back("Hue");
    add(shownUnder<R>(pickerRows<R>(&F::hueDevice, "Hue Device", *block.hue, hueDeviceOptions(*block.hue),
                                    hueDevicePatch, hueNoDeviceNote()),
                      protocolIs<R>("Hue")));
  }
  if (block.lutron) {
    ownBlocks.push_back("Lutron");
    add(shownUnder<R>(
        pickerRows<R>(&F::lutronDevice, "Lutron Device", *block.lutron, lutronDeviceOptions(*block.lutron),
                      lutronDevicePatch, lutronNoDeviceNote(*block.lutron)),
        protocolIs<R>("Lutron")));
  }
  const auto other = [ownBlocks](const R& record) {
    return std::find(ownBlocks.begin(), ownBlocks.end(), record.protocol) == ownBlocks.end();
  };
  add(shownUnder<R>({row<R>(block.deviceId, "Device ID", textField(), "").named("device-id")}, other));
  return rows;
}

// The tables one after the other.
template <class R>
forms::FormTable<R> join(std::initializer_list<forms::FormTable<R>> parts) {
  forms::FormTable<R> all;
  for (const forms::FormTable<R>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace orbisane::views::devices
