/*
 * Supplies the label, text style, access and geometry rows that the object forms share. What
 * differs between forms sits in a table of frames: a form looks its frame up by name and passes it
 * to the row builders, which turn its flags, font limits and order into rows. A builder returns an
 * empty table for a group the frame leaves out, so callers can join the results without checking.
 * Two wrappers let a row show a stored value whose JSON kind is not the one the row expects.
 */
#include "views/devices/ObjectFormRows.h"

#include <algorithm>
#include <stdexcept>

#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

using forms::WholeShown;
constexpr auto kWhole = WholeShown::WholePart;
constexpr auto kRounded = WholeShown::Rounded;

// The braces fill ObjectFrame by position, so their order must follow the struct's. Every styled
// frame has 8 as its smallest font size, and access switches the PIN row and the user access row
// together.
ObjectFrame styled(std::string_view form, int fontSize, WholeShown shown, int max, bool access) {
  return {form, true, fontSize, shown, 8, max, TextStyleOrder::SizeColourFamily, access, access};
}

ObjectFrame plain(std::string_view form, bool access) { return plainObjectFrame(form, access); }

}  // namespace

// Fields not set here keep the defaults of ObjectFrame.
ObjectFrame plainObjectFrame(std::string_view form, bool access) {
  ObjectFrame frame;
  frame.form = form;
  frame.requirePin = access;
  frame.userAccess = access;
  return frame;
}

// The table is built once, on the first call, and never changes afterwards, so references into it
// stay valid until the program's static objects are destroyed.
const std::vector<ObjectFrame>& objectFrameTable() {
  static const std::vector<ObjectFrame> table = [] {
    ObjectFrame actionButton = styled("action-button", 14, kWhole, 96, true);
    // The one frame that puts the font family before the colour, so it is adjusted before it goes
    // into the list.
    actionButton.order = TextStyleOrder::SizeFamilyColour;
    return std::vector<ObjectFrame>{
        actionButton,
        styled("state-action", 12, kWhole, 200, true),
        styled("analog-value", 24, kWhole, 200, true),
        styled("event-actions", 15, kRounded, 200, false),
        styled("system-text", 15, kRounded, 200, false),
        plain("graph", true),
        styled("clock", 12, kWhole, 72, true),
        styled("static-text", 15, kWhole, 200, true),
        styled("picture", 12, kWhole, 200, true),
        plain("camera", false),
        plain("intercom", false),
        styled("gate-object", 15, kRounded, 200, false),
        styled("network-object", 15, kRounded, 200, false),
        plain("weather", false),
        plain("web-browser", false),
        plain("shape", false),
        plain("line", false),
    };
  }();
  return table;
}

// The name must match a table entry exactly, and the first match wins, so names should stay
// unique. An unknown name throws instead of giving a default frame, so a new form needs its entry
// before it asks for one.
const ObjectFrame& objectFrameOf(std::string_view form) {
  const auto& table = objectFrameTable();
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const ObjectFrame& f) { return f.form == form; });
  if (found == table.end()) throw std::out_of_range("no object frame for " + std::string(form));
  return *found;
}

forms::ObjectRow numbersShownAsText(forms::ObjectRow row) {
  // The key is copied first because the row is moved from in the next statement.
  const std::string key = row.info.key;
  // Only a stored number replaces what the row read. A colour stored as the number 255 is shown as
  // 255, while a text or a missing property keeps the row's own reading.
  return forms::shownAs(std::move(row), [key](const SmartObject& object, const Json& read) {
    const Json* stored = object.property(key);
    return stored != nullptr && stored->is_number() ? *stored : read;
  });
}

// The mirror of numbersShownAsText for number rows: a font size stored as the text "12px" is shown
// as that text instead of the number the row would make of it.
forms::ObjectRow textsShownAsStored(forms::ObjectRow row) {
  const std::string key = row.info.key;
  return forms::shownAs(std::move(row), [key](const SmartObject& object, const Json& read) {
    const Json* stored = object.property(key);
    return stored != nullptr && stored->is_string() ? *stored : read;
  });
}

forms::ObjectRow objectLabelRow() { return forms::labelRow("Label", forms::textField(), ""); }

forms::ObjectFormTable textStyleRows(const ObjectFrame& frame) {
  using namespace forms;
  using C = CommonProperties;
  if (!frame.textStyle) return {};
  // The default size differs by frame, 24 for "analog-value" but 12 for "clock", so the property
  // is made here from the frame.
  const NumberProperty fontSize{"fontSize", static_cast<double>(frame.fontSize)};
  // The limits come from the frame too: 8 to 72 for the clock, 8 to 96 for the action button.
  ObjectRow size =
      textsShownAsStored(wholeNumberRow(fontSize, "Font Size", numberField(), "", frame.fontSizeShown)
                             .clampedTo(frame.fontSizeMin, frame.fontSizeMax));
  ObjectRow colour = numbersShownAsText(
      propertyRow(C::textColor, "Text Color (R,G,B)", colourField(ColourText::Rgb), "").hint("255,255,255"));
  ObjectRow family = propertyRow(C::fontFamily, "Font Family", dropdown(fontFamilyOptions()), "");
  if (frame.order == TextStyleOrder::SizeFamilyColour) return {section("Text Style"), size, family, colour};
  return {section("Text Style"), size, colour, family};
}

forms::ObjectFormTable accessControlRows(const ObjectFrame& frame) {
  using namespace forms;
  // Without this check a frame with neither row would still show the section heading.
  if (!frame.requirePin && !frame.userAccess) return {};
  ObjectFormTable rows = {section("Access Control")};
  if (frame.requirePin) {
    rows.push_back(propertyRow(CommonProperties::pinProtection, "Require PIN", toggle("Require PIN"), "")
                       .named("require-pin"));
  }
  if (frame.userAccess) {
    rows.push_back(
        propertyRow(DeviceFormProperties::restrictedUserIds, "User access", userAccess("label"), "")
            .named("restrict-users"));
  }
  return rows;
}

// Only the two size captions vary. The line form passes "Width (Length)" and "Height (Thickness)",
// yet its rows still edit objectWidth and objectHeight and keep the control names "width" and
// "height".
forms::ObjectFormTable objectGeometryRows(std::string widthCaption, std::string heightCaption) {
  using namespace forms;
  return {
      section("Geometry"),
      geometryRow("objectWidth", std::move(widthCaption), numberField(), "").named("width"),
      geometryRow("objectHeight", std::move(heightCaption), numberField(), "").named("height"),
      geometryRow("x", "Position X", numberField(), "").named("position-x"),
      geometryRow("y", "Position Y", numberField(), "").named("position-y"),
      scalePercentRow("Size %", numberField(), ""),
  };
}

}  // namespace orbisane::views::devices
