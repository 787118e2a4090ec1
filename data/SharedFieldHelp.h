/*
 * Keeps shared help wording as compile-time views and assembles it into rows that pair a field key
 * with its text. plainGeometryRows makes one block of rows, and joined strings such blocks
 * together into a single result. Both return by value and keep no state.
 */
#pragma once

#include <initializer_list>
#include <string_view>

#include "data/InspectorHelpTexts.h"

// Help texts and rows that several forms share, each declared once.
namespace orbisane::sharedhelp {

inline constexpr std::string_view kPanelWidth =
    "The panel's on-canvas width, in design pixels. The canvas offers no resize handles for the panel, so "
    "this field is the only way to change its size.";
inline constexpr std::string_view kPanelHeight =
    "The panel's on-canvas height, in design pixels. The canvas offers no resize handles for the panel, so "
    "this field is the only way to change its size.";
inline constexpr std::string_view kPlainX =
    "This object's own horizontal position on the canvas, in design pixels from the left edge.";
inline constexpr std::string_view kPlainWidth = "This object's own on-canvas width, in design pixels.";
inline constexpr std::string_view kPlainY =
    "This object's own vertical position on the canvas, in design pixels from the top edge.";
// plainGeometryRows uses kPlainX, so a form that wants the dragging remark has to give its own "x"
// row.
inline constexpr std::string_view kDraggedX =
    "This object's own horizontal position on the canvas, in design pixels from the left edge - the same "
    "value dragging it changes.";
inline constexpr std::string_view kPlainHeight = "This object's own on-canvas height, in design pixels.";
// For example, a width of 200 at 125% appears as 250.
inline constexpr std::string_view kUniformScale =
    "A uniform scale multiplier applied on top of Width/Height - 100% is actual size, 125% is a quarter "
    "larger, and so on.";
inline constexpr std::string_view kOwnSizeScale =
    "A scale multiplier applied to this object's own size - 100% is actual size.";
inline constexpr std::string_view kObjectUserAccess =
    "Only the selected users see and can use this object. The gateway also refuses commands from "
    "everybody else. Leave empty for all users.";

// The rows of the parts, one after the other, in the form's order.
inline FieldHelpMap joined(std::initializer_list<FieldHelpMap> parts) {
  // Inserting at end() appends each part, so rows keep their order and a key found in two parts
  // stays twice. Parts of five and two rows give seven, and no parts give an empty map.
  FieldHelpMap map;
  for (const FieldHelpMap& part : parts) map.insert(map.end(), part.begin(), part.end());
  return map;
}

// Width, height and position with their plain texts, then the scale with the given text.
inline FieldHelpMap plainGeometryRows(std::string_view scaleText) {
  // The scale text is a parameter because its wording differs: kUniformScale refers to
  // Width/Height, kOwnSizeScale to the object's own size.
  return {{"objectWidth", kPlainWidth},
          {"objectHeight", kPlainHeight},
          {"x", kPlainX},
          {"y", kPlainY},
          {"scale", scaleText}};
}

}  // namespace orbisane::sharedhelp
