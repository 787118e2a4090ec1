/*
 * Builds the form button with which a user picks an image for a named slot. The control draws the
 * button from the editor's value, redraws it on refill, and on a pick shows the new label and then
 * reports name and path to the editor. The current label lives in a property of the button, so
 * drawing and clicking share it without any state in the control.
 */
#include "views/devices/DeviceImageSlot.h"

#include <QFontMetrics>
#include <QPushButton>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"
#include "views/devices/SlotButtonLook.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kLabelPixels = 240;  // a longer label is cut with an ellipsis

// A value that is not a string, null included, counts as no label, so the button then offers
// "Change" and the slot name.
std::string labelOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

class ImageSlotControl : public forms::FieldControl {
 public:
  explicit ImageSlotControl(std::string slotName) : slotName_(std::move(slotName)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QPushButton* button = slotButton(editor);
    show(button, labelOf(editor.value()));
    // The editor is the connection's context, so the handler is dropped when the editor is
    // destroyed. It also captures this control, which must outlive the button.
    QObject::connect(button, &QPushButton::clicked, &editor, [this, &editor, button] {
      // Read at click time, not captured at build, because a refill or an earlier pick may have
      // changed the label since.
      const std::string current = button->property(kLabel).toString().toStdString();
      const std::optional<ClipartSelection> picked = ClipartGalleryDialog::pick(
          button->window(), current.empty() ? std::nullopt : std::optional<std::string>(current),
          MessageScope::of(button));
      if (!picked) return;
      show(button, picked->name);
      editor.report(Json{{"name", picked->name}, {"path", picked->path}});
    });
    return button;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    show(static_cast<QPushButton*>(built), labelOf(editor.value()));
  }

 private:
  static constexpr const char* kLabel = "imageLabel";

  void show(QPushButton* button, const std::string& label) const {
    const QString slot = QString::fromStdString(slotName_);
    button->setProperty(kLabel, QString::fromStdString(label));
    if (label.empty()) {
      button->setText("Change " + slot);
      return;
    }
    const QString full = slot + ": " + QString::fromStdString(label);
    // The width limit covers the slot name and colon too, so a long slot name leaves less room for
    // the label; the tooltip keeps the uncut text.
    button->setText(button->fontMetrics().elidedText(full, Qt::ElideRight, kLabelPixels));
    button->setToolTip(full);
  }

  std::string slotName_;
};

}  // namespace

forms::Control imageSlotButton(std::string slotName) {
  return std::make_shared<ImageSlotControl>(std::move(slotName));
}

}  // namespace orbisane::views::devices
