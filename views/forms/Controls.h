#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

#include "core/Color.h"
#include "core/Json.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

class QLabel;
class QWidget;

// The shared controls of the forms, as controls of form rows (FormTable.h). Each shows the value it
// is built with and reports the user's changes; none validates or shows an error.
namespace orbisane::forms {

class FieldEditor;

// The caption of a field: small grey text directly above the input; a required one has a red "* ".
ORBISANE_APP_EXPORT QLabel* pageFieldLabel(const QString& text, bool required = false);

struct TextOptions {
  bool numeric = false;  // asks for a numeric keyboard; what is typed is not filtered
  bool obscure = false;  // every character shown as "•", for passwords and PINs
  // The field keeps what the user types, but shows the stored text anew when another control of the
  // form changed its field (an emptied address when the device it belongs to changed).
  bool followsStored = false;
  bool monospace = false;  // the text in the monospaced font (an address, a code)
};

// A one-line text field; reports the whole text on every change. Enter submits the form. The row's
// hint is shown while it is empty.
ORBISANE_APP_EXPORT Control textField(TextOptions options = {});

// How a number field shows its stored number.
struct NumberOptions {
  // A real as the shortest text that reads back as the same number, with ".0" after a whole one
  // ("1.0", "0.1", "0.0002777777777777778"); off: up to 15 digits, a whole real without ".0".
  bool realsInFull = false;
};

// A number field. Each change of the text reports the typed number, or nothing usable (null) when
// the text is not a number of the field's kind (a whole number for an integer field); the row then
// gives the field's default, or the record's current value (currentWhenNotANumber), and clamps it to
// the record's range and the row's limits. The field keeps the text as typed.
ORBISANE_APP_EXPORT Control numberField(NumberOptions options = {});

// A text field that shows the value and cannot be focused or edited; it reports nothing.
ORBISANE_APP_EXPORT Control readOnlyField();

// Options shown as their own texts.
ORBISANE_APP_EXPORT std::vector<Option> textOptions(const QStringList& texts);

// What a drop-down does with an empty stored value (none, or the empty text).
enum class EmptyStored {
  ReportsFirst,  // shows the first option and reports it once after drawing
  KeptAsOther,   // shows as an extra entry, like any value outside the options, and reports nothing
  ShownAsFirst,  // shows the first option and reports nothing until the user picks (that entry too)
  // Like ShownAsFirst, for any stored value that no option holds, empty or not: no extra entry.
  UnlistedShownAsFirst,
};

// A drop-down over the options. A stored value that is not among them shows as an extra entry at the
// end (its own text, or what shownForOther makes of it, such as "15 seconds") and is reported only
// when the user picks an entry. An empty stored value shows the first option and reports it once,
// right after the form is drawn (in a row the form hides: once a change shows the row), unless the
// user picks first (EmptyStored::ReportsFirst), is kept like any other value (KeptAsOther), or is only
// shown (ShownAsFirst: choosing that shown entry writes it). Over
// no options it shows and reports nothing. The open list is at most 320 pixels tall; long texts are
// cut with an ellipsis.
ORBISANE_APP_EXPORT Control dropdown(std::vector<Option> options,
                                     std::function<std::string(const Json&)> shownForOther = {},
                                     EmptyStored empty = EmptyStored::ReportsFirst);

// A drop-down over the options, as dropdown(options) makes it: the control of a row whose field
// offers its options (row(member, caption, optionsDropdown, help)).
ORBISANE_APP_EXPORT Control optionsDropdown(std::vector<Option> options);

// A drop-down for which a stored value outside its options is no entry: the box is empty and shows
// the hint, and nothing is reported for it. A pick is reported only when it differs from the stored
// value, and the box follows the stored value when another control changes it.
struct UnlistedValue {
  std::string hint = "Choose";
};
ORBISANE_APP_EXPORT Control dropdown(std::vector<Option> options, UnlistedValue unlisted);

// The two entries true "Enabled" (or trueText) and false "Disabled".
ORBISANE_APP_EXPORT Control enabledDropdown(std::string trueText = "Enabled");

// A switch followed by its text, in place of a caption.
ORBISANE_APP_EXPORT Control toggle(std::string text);

// The on/off box at the top of an engine form: a switch and the word "Enabled" (green box) or
// "Disabled" (grey box), after the subject when there is one ("KNX Engine Enabled").
ORBISANE_APP_EXPORT Control enabledBox(std::string subject = {});

// Filter chips, one per option in order, 6 pixels apart, wrapping; the value is the list of chosen
// option values (texts). Choosing appends at the end; unchoosing removes every occurrence. Each chip
// is named by the field's name, "-" and its option's value.
ORBISANE_APP_EXPORT Control chips(std::vector<Option> options);

// A KNX group address typed freely, with suggestions from the project's imported addresses (those of
// the nearest ProjectKnxAddressesScope) and the browse button; the row's hint shows while it is empty.
ORBISANE_APP_EXPORT Control knxAddressField();
// The same field whose suggestions show the address text alone.
ORBISANE_APP_EXPORT Control knxAddressOnlyField();

// The per-object user picker: the value is the list of user ids the object is restricted to (none:
// all users); the users are those of the nearest ProjectUsersScope, and the access dialog's title
// names the object by the form's field labelKey.
ORBISANE_APP_EXPORT Control userAccess(std::string labelKey = "label");

// How a colour field writes its colour.
enum class ColourText {
  Rgb,       // "255,255,255"
  Hex,       // "#RRGGBB"
  LowerHex,  // "#rrggbb", as the clock keeps its colours
};

// A colour text field with a swatch of its colour beside it; the swatch opens the colour picker and
// puts the picked colour into the field in the field's form.
ORBISANE_APP_EXPORT Control colourField(ColourText form);

// A colour field's own reading of its text, for colours kept by a rule of their own (the clock's,
// with an opacity): reader turns the text into the swatch's colour (none: the swatch keeps its last
// colour). With keepsAlphaPair, a picked colour keeps the last two digits of a text that holds eight
// digits after its "#" (the opacity, which the picker does not choose).
struct ColourReading {
  std::function<std::optional<Color>(std::string_view text)> reader;
  bool keepsAlphaPair = false;
};
ORBISANE_APP_EXPORT Control colourField(ColourText form, ColourReading reading);

// A control that a form builds itself (for a part(...) row). When the form shows another record,
// fill (if any) brings the built widget up to date.
ORBISANE_APP_EXPORT Control customControl(std::function<QWidget*(FieldEditor&)> build,
                                          std::function<void(QWidget*)> fill = {}, bool captioned = true);

}  // namespace orbisane::forms
