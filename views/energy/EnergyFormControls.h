#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orbisane_app_export.h"
#include "views/forms/Controls.h"

class QWidget;

// The controls of the energy managers' forms that the shared ones do not cover.
namespace orbisane::views::energy {

// An address whose kind follows another field: while the row's hint is set (a row that follows the
// record gives it for a KNX protocol) it is the KNX group-address field with that hint, the
// suggestions of the nearest project scope (each showing the address alone) and the browse button;
// without a hint it is a plain one-line field. It is one text field throughout, so the text stays as
// typed when the kind changes.
ORBISANE_APP_EXPORT forms::Control protocolAddressField();

// A number field for a real whose first text (and the text of a refill) is the number rounded to a
// whole one, halves away from zero ("2500" for 2499.5). Each change of the text reports the typed
// finite number, or null when the text is none ("inf" and "nan" included); the field keeps the text
// as typed.
ORBISANE_APP_EXPORT forms::Control wholeShownNumberField();

// A line of small grey text that follows the record: the caption the row's rule makes
// (FormRow::follows) after every change; no caption of its own.
ORBISANE_APP_EXPORT forms::Control followingText();

// A line of text in a tinted box, captionless.
ORBISANE_APP_EXPORT forms::Control hintBox(std::string text);

// A button that opens and closes a group of rows: each press flips the flag and has the form show
// its rows anew (rows shown while the flag is set); it changes nothing in the record.
ORBISANE_APP_EXPORT forms::Control expander(std::string text, std::shared_ptr<bool> open);

// A captioned line of wrapped grey text that follows the record: the hint the row's rule makes
// (FormRow::follows) after every change, such as the text shown where no device can be chosen.
ORBISANE_APP_EXPORT forms::Control followingNote();

// A line of small grey wrapped text, captionless, named after its row: the row's caption is the text
// (forms::note's rows, given a name).
ORBISANE_APP_EXPORT forms::Control namedNote();

// A masked one-line field (each character shown as "•") for a PIN of at most maxLength characters,
// with the numeric keyboard and no counter; reports the whole text on every change, as typed.
ORBISANE_APP_EXPORT forms::Control maskedDigitsField(int maxLength);

// A field that shows the row's value and follows it after every change of the form (the row must
// follow the record, FormRow::follows); it cannot be focused or edited and reports nothing.
ORBISANE_APP_EXPORT forms::Control followingReadOnlyField();

// A strip of tabs over the rows that follow it: each press of a tab sets `current` to its index and
// has the form show its rows anew (rows shown by the tab they belong to); it changes nothing in the
// record. Each tab's text is its name.
ORBISANE_APP_EXPORT forms::Control tabStrip(std::vector<std::string> tabs, std::shared_ptr<int> current);

// Gives every caption of a form the small look of a card's captions: the monospace face at 11 points
// in a muted grey.
ORBISANE_APP_EXPORT void useSmallCaptions(QWidget* widget);

}  // namespace orbisane::views::energy
