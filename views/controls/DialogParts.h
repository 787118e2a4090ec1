#pragma once

#include <functional>

#include <QString>

#include "orbisane_app_export.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class QIcon;

// The pieces that the tool's small dialogs share: a title row with a close button, captions,
// dividers and the filled and plain buttons.
namespace orbisane::views {

// The close button of a dialog: the close glyph, 20 pixels square in grey, with a hover highlight.
ORBISANE_APP_EXPORT QToolButton* dialogCloseButton(const QString& objectName, const QString& toolTip,
                                                   const std::function<void()>& onClose);

// Title at the left (after an optional icon) and a close button at the right.
ORBISANE_APP_EXPORT QWidget* dialogTitleRow(const QString& title, const QIcon& icon,
                                            const QString& closeToolTip,
                                            const std::function<void()>& onClose);

// The caption of a field, in every form and dialog: small grey text; a required one has a red bold
// "* " in front.
ORBISANE_APP_EXPORT QLabel* fieldCaption(const QString& text, bool required = false);

// Gives an input (a text field, a drop-down, a spin box) the look every field of a form or dialog
// shares: the interface font, the input height, and the mouse wheel only while it has the keyboard
// focus (otherwise a wheel turn scrolls what encloses it).
ORBISANE_APP_EXPORT void styleFieldInput(QWidget* input);

// A one-line text field that holds a text of any length. A bare QLineEdit keeps at most 32,767
// characters and cuts a longer text when it is set, so a stored value shown in it would be written
// back cut by the next edit.
ORBISANE_APP_EXPORT QLineEdit* wholeTextField(const QString& text = {}, QWidget* parent = nullptr);

// A field of a dialog as the forms lay it out: its caption directly above its input.
ORBISANE_APP_EXPORT QWidget* captionedField(const QString& caption, QWidget* input, bool required = false);

// The column of a dialog's content, with the margins every dialog shares.
ORBISANE_APP_EXPORT QVBoxLayout* dialogColumn(QWidget* dialog, int spacing);
ORBISANE_APP_EXPORT QLabel* sectionHeading(const QString& text);
// Small print in grey: notes, captions of values, empty-list texts. scale: of the label's font size.
ORBISANE_APP_EXPORT QLabel* mutedLabel(const QString& text, qreal scale = 1);
// Gives a label the look of mutedLabel.
ORBISANE_APP_EXPORT void muteLabel(QLabel* label, qreal scale = 1);
ORBISANE_APP_EXPORT QFrame* divider();

// A button filled in the accent colour, a plain one and a red one for deletions (Enter never presses
// it), in the looks of the application's style sheet.
ORBISANE_APP_EXPORT QPushButton* accentButton(const QString& text);
ORBISANE_APP_EXPORT QPushButton* plainButton(const QString& text);
ORBISANE_APP_EXPORT QPushButton* destructiveButton(const QString& text);

// White rounded dialog surface styling for the dialog's own widgets.
ORBISANE_APP_EXPORT void styleAsWhiteDialog(QWidget* dialog);

}  // namespace orbisane::views
