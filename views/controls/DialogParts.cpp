/*
 * Makes and styles the widgets that dialogs are put together from. The larger pieces build on the
 * smaller ones: the title row takes its button from dialogCloseButton, a captioned field its label
 * from fieldCaption, and captions and notes get their grey from muteLabel. Most results have no
 * parent yet, so they belong to nobody until the caller puts them into a layout or under a widget.
 */
#include "views/controls/DialogParts.h"

#include <limits>

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/IconButton.h"
#include "views/controls/WheelGuard.h"

namespace orbisane::views {

namespace {

constexpr qreal kCaptionScale = 0.9;

}  // namespace

QWidget* dialogTitleRow(const QString& title, const QIcon& icon, const QString& closeToolTip,
                        const std::function<void()>& onClose) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  if (!icon.isNull()) {
    auto* glyph = new QLabel;
    glyph->setPixmap(icon.pixmap(20, 20));
    layout->addWidget(glyph);
  }
  auto* text = new QLabel(title);
  text->setObjectName("dialog-title");
  text->setTextFormat(Qt::PlainText);  // a title may carry a name the user typed ("<b>Hall</b>")
  QFont font = text->font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  font.setBold(true);
  text->setFont(font);
  // The title takes all the spare width, which keeps the close button at the right edge.
  layout->addWidget(text, 1);
  layout->addWidget(dialogCloseButton("dialog-close-button", closeToolTip, onClose));
  return row;
}

QToolButton* dialogCloseButton(const QString& objectName, const QString& toolTip,
                               const std::function<void()>& onClose) {
  QToolButton* close = iconButton({objectName, "close", QColor(0x4A, 0x4E, 0x5A), toolTip});
  // onClose is copied into the connection and called without a check, so it has to hold a
  // function.
  QObject::connect(close, &QToolButton::clicked, close, [onClose] { onClose(); });
  return close;
}

QLabel* fieldCaption(const QString& text, bool required) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::RichText);
  // The label renders rich text for the sake of the red mark, so the caption itself must be
  // escaped: "A<B" becomes "A&lt;B" and shows as typed.
  const QString caption = text.toHtmlEscaped();
  label->setText(required
                     ? QStringLiteral("<span style=\"color:#E5484D; font-weight:700\">* </span>") + caption
                     : caption);
  muteLabel(label, kCaptionScale);
  return label;
}

void styleFieldInput(QWidget* input) {
  guardWheel(input);
  // Most inputs inherit the interface font; setting it anew would make a combo box build its list.
  const QFont font = theme::interfaceFont();
  if (input->font() != font) input->setFont(font);
  input->setMinimumHeight(theme::kInputHeight);
}

QLineEdit* wholeTextField(const QString& text, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  // The limit has to be raised before setText, which would otherwise already cut the text.
  field->setMaxLength(std::numeric_limits<int>::max());
  field->setText(text);
  return field;
}

QWidget* captionedField(const QString& caption, QWidget* input, bool required) {
  auto* field = new QWidget;
  auto* column = new QVBoxLayout(field);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(theme::kCaptionGap);
  column->addWidget(fieldCaption(caption, required));
  // The layout makes the input a child of the new widget, so the input is deleted along with it.
  column->addWidget(input);
  return field;
}

QVBoxLayout* dialogColumn(QWidget* dialog, int spacing) {
  // This installs the layout on the dialog, which must not have one yet: Qt refuses a second.
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(theme::kDialogSideMargin, theme::kDialogTopMargin, theme::kDialogSideMargin,
                             theme::kDialogBottomMargin);
  column->setSpacing(spacing);
  return column;
}

QLabel* mutedLabel(const QString& text, qreal scale) {
  auto* label = new QLabel(text);
  muteLabel(label, scale);
  return label;
}

void muteLabel(QLabel* label, qreal scale) {
  // The new size is worked out from the label's present font, so repeated calls add up: 10 pt at
  // 0.9 gives 9, then 8.1. At scale 1 the font is not set at all and the label goes on following
  // an inherited one.
  if (scale != 1) {
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
  }
  QPalette grey = label->palette();
  // Without a colour group, setColor covers them all, so a disabled label has the same grey.
  grey.setColor(QPalette::WindowText, QColor(0x6B, 0x70, 0x80));
  label->setPalette(grey);
}

QLabel* sectionHeading(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 0.85);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  label->setFont(font);
  label->setStyleSheet("color: #6B7080;");
  return label;
}

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: #E4E6EE;");
  return line;
}

QPushButton* accentButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setDefault(true);
  // Set before the button is first shown, the property is there when style sheet selectors are
  // matched; changing it later would need the button to be polished again.
  button->setProperty("look", "accent");
  return button;
}

QPushButton* plainButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  // A push button inside a dialog is auto-default unless told otherwise, and would become the one
  // Enter presses on getting the focus.
  button->setAutoDefault(false);
  return button;
}

QPushButton* destructiveButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);  // Enter never confirms a deletion
  button->setProperty("look", "destructive");
  return button;
}

void styleAsWhiteDialog(QWidget* dialog) {
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0x1F, 0x21, 0x29));
  dialog->setPalette(palette);
  // A child widget does not paint its palette's background by itself, so without this the white
  // would show only on a window.
  dialog->setAutoFillBackground(true);
}

}  // namespace orbisane::views
