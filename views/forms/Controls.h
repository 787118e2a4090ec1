#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QStringList>

#include "orbisane_app_export.h"
#include "core/Json.h"
#include "views/forms/FormTable.h"

class QWidget;

// The shared controls of the forms, as controls of form rows (FormTable.h). Each shows the value it
// is built with and reports the user's changes; none validates or shows an error.
namespace orbisane::forms {

class FieldEditor;

// A one-line text field; reports the whole text on every change. Enter submits the form.
ORBISANE_APP_EXPORT Control textField();

// A number field. Reports the typed number clamped to the field's range; a text that is not a number
// of the field's kind (a whole number for an integer field) reports the field's default. The field
// keeps the text as typed.
ORBISANE_APP_EXPORT Control numberField();

// One entry of a drop-down: the value stored and the text shown.
struct Option {
  Json value;
  std::string shown;
};

// Options shown as their own texts.
ORBISANE_APP_EXPORT std::vector<Option> textOptions(const QStringList& texts);

// A drop-down over the options. A stored value that is not among them shows as an extra entry at the
// end (its own text, or what shownForOther makes of it, such as "15 seconds") and is reported only
// when the user picks an entry; an empty stored value shows the first option. Showing never reports.
ORBISANE_APP_EXPORT Control dropdown(std::vector<Option> options,
                                     std::function<std::string(const Json&)> shownForOther = {});

// The two entries true "Enabled" (or trueText) and false "Disabled".
ORBISANE_APP_EXPORT Control enabledDropdown(std::string trueText = "Enabled");

// A switch followed by its text, in place of a caption.
ORBISANE_APP_EXPORT Control toggle(std::string text);

// How a colour field writes its colour.
enum class ColourText {
  Rgb,  // "255,255,255"
  Hex,  // "#RRGGBB"
};

// A colour text field with a swatch of its colour beside it; the swatch opens the colour picker and
// puts the picked colour into the field in the field's form.
ORBISANE_APP_EXPORT Control colourField(ColourText form);

// A control that a form builds itself (for a part(...) row). When the form shows another record,
// fill (if any) brings the built widget up to date.
ORBISANE_APP_EXPORT Control customControl(std::function<QWidget*(FieldEditor&)> build,
                                          std::function<void(QWidget*)> fill = {}, bool captioned = true);

}  // namespace orbisane::forms
