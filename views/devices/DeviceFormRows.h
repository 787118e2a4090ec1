#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "models/ObjectTypeProperties.h"
#include "views/devices/DevicePickers.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyRows.h"

// The rows that every device form shares, over the object itself: each reads and writes one declared
// property of the control types (ObjectTypeProperties.h) or one of the object's own fields. A form's
// table is the head, its own rows with the protocol block, and the geometry:
//
//   join({frameHeadRows({onImageSlot(), offImageSlot()}), {propertyRow(SwitchProperties::usePopup, …)},
//         protocolRows(block), {voiceCommandRow()}, frameGeometryRows()})
//
// forms::ObjectFormFrame gives each row the help of its field's key.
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
  TextProperty label;
  TextProperty path;
};

ImageSlot onImageSlot();
ImageSlot offImageSlot();
// The third image, whatever a form calls it ("Dim Image", "Partial Image", "Low Speed Image").
ImageSlot thirdImageSlot(std::string caption, std::string name);

// A slot's row: shows the label, and a pick from the gallery sets the label and the path together.
forms::ObjectRow imageSlotRow(const ImageSlot& slot);

// ---- The common sections -------------------------------------------------------------------------

// Label, Show Label, Label Position, the text style, the image slots and the access control.
forms::ObjectFormTable frameHeadRows(const std::vector<ImageSlot>& images);
// Width, Height, Position X and Y, Size %, Rotation, Mirror, Image Fitting and Image Display.
forms::ObjectFormTable frameGeometryRows();
// The rows that only some forms have.
forms::ObjectRow voiceCommandRow();
forms::ObjectRow timeScheduleRow();

// ---- The protocol block --------------------------------------------------------------------------

struct ProtocolBlock {
  QStringList protocols;           // the Protocol drop-down's options, in order
  forms::ObjectFormTable knxRows;  // shown under "KNX"
  std::string zigbeeValueHint = "e.g., state";
  std::optional<HuePicker> hue;                            // offered: "Hue" shows its picker
  std::optional<LutronPicker> lutron;                      // offered: "Lutron" shows its picker
  TextProperty deviceId = DeviceFormProperties::deviceId;  // where "Device ID" is stored
  // Where other fields share Device ID's key: filled from the object when the form is made rather
  // than when the field first appears.
  bool deviceIdFilledWhenMade = false;
};

// The rows, shown only while the rule holds (and any rule of their own).
forms::ObjectFormTable shownUnder(forms::ObjectFormTable rows, std::function<bool(const SmartObject&)> rule);
std::function<bool(const SmartObject&)> protocolIs(std::string protocol);

forms::ObjectFormTable protocolRows(const ProtocolBlock& block);

// The parts of a protocol block, for a form that lays them out in its own order: the Hue and Lutron
// pickers ("Hue Device", "Lutron Device") with the grey note while they offer no device, and "Device
// ID" stored under the key (where other fields share the key, filled when first shown unless asked
// to be filled when the form is made).
forms::ObjectFormTable huePickerRows(const HuePicker& picker);
forms::ObjectFormTable lutronPickerRows(const LutronPicker& picker);
forms::ObjectRow deviceIdRow(const TextProperty& key, bool filledWhenMade = false);
// Whether the object's protocol is none of the protocols.
std::function<bool(const SmartObject&)> protocolIsNone(std::vector<std::string> protocols);

// The tables one after the other.
forms::ObjectFormTable join(std::initializer_list<forms::ObjectFormTable> parts);

}  // namespace orbisane::views::devices
