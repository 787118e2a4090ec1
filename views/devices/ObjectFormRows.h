#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/PropertyRows.h"

// The sections every object form shares (the device forms and the command and display forms): the
// Label field, "Text Style", "Access Control" and "Geometry". What tells one form's sections from the
// next is its row of the parameter table below, kept in this one place:
//
//   join({{objectLabelRow()}, textStyleRows(objectFrameOf("static-text")), {alignmentRow},
//         accessControlRows(objectFrameOf("static-text")), objectGeometryRows()})
namespace orbisane::views::devices {

// The order of the "Text Style" fields.
enum class TextStyleOrder {
  SizeColourFamily,  // Font Size, "Text Color (R,G,B)", Font Family
  SizeFamilyColour,  // Font Size, Font Family, "Text Color (R,G,B)" (the action button)
};

// One object form's row of the parameter table.
struct ObjectFrame {
  std::string_view form;  // the form's key prefix ("static-text")
  bool textStyle = false;
  // Of the text style: the font size shown while the object has none (and stored for a typed text
  // that is no whole number), how a stored size with a fraction shows, and the range a typed size is
  // kept in.
  int fontSize = 0;
  forms::WholeShown fontSizeShown = forms::WholeShown::WholePart;
  int fontSizeMin = 8;
  int fontSizeMax = 200;
  TextStyleOrder order = TextStyleOrder::SizeColourFamily;
  bool requirePin = false;
  bool userAccess = false;
};

// Every object form's row, in the order of the forms.
ORBISANE_APP_EXPORT const std::vector<ObjectFrame>& objectFrameTable();
// The row of a form without a text style: with "Require PIN" and "User access", or without either.
ORBISANE_APP_EXPORT ObjectFrame plainObjectFrame(std::string_view form, bool access);
// The row of the form with the key prefix; throws for a form without one.
ORBISANE_APP_EXPORT const ObjectFrame& objectFrameOf(std::string_view form);

// A text row that shows a number stored under its key as the number's text (the row reads text only),
// and rewrites it only when the user edits the field.
ORBISANE_APP_EXPORT forms::ObjectRow numbersShownAsText(forms::ObjectRow row);
// A number row that shows a text stored under its key as that text (the row reads numbers only), and
// rewrites it only when the user edits the field.
ORBISANE_APP_EXPORT forms::ObjectRow textsShownAsStored(forms::ObjectRow row);

// "Label": every keystroke writes the object's label as typed.
ORBISANE_APP_EXPORT forms::ObjectRow objectLabelRow();
// "Text Style" with its three fields, or nothing for a form without it.
ORBISANE_APP_EXPORT forms::ObjectFormTable textStyleRows(const ObjectFrame& frame);
// "Access Control" with "Require PIN" and "User access" as the form has them, or nothing.
ORBISANE_APP_EXPORT forms::ObjectFormTable accessControlRows(const ObjectFrame& frame);
// "Geometry": Width, Height, Position X, Position Y and Size % (the line names its width and height
// "Width (Length)" and "Height (Thickness)"). A decimal that is no finite number sends nothing; Size %
// takes whole numbers only, counts any other text as 100 and sends nothing at 0 or below.
ORBISANE_APP_EXPORT forms::ObjectFormTable objectGeometryRows(std::string widthCaption = "Width",
                                                              std::string heightCaption = "Height");

}  // namespace orbisane::views::devices
