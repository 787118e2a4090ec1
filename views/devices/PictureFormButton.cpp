/*
 * Builds a push button that shows one picture slot and lets the user pick another picture. The
 * editor's value passes through fill into show, which sets the text and keeps the whole label and
 * path on the button itself. A click reads them back, asks the slot's choose function, shows the
 * pick and reports it to the editor.
 */
#include "views/devices/PictureFormButton.h"

#include <QPushButton>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"
#include "views/devices/SlotButtonLook.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

// Covers the slot name, the colon and the label together, so a longer slot name leaves less room
// for the label.
constexpr int kLabelPixels = 240;  // a longer text is cut with an ellipsis
constexpr const char* kLabel = "pictureLabel";
constexpr const char* kPath = "picturePath";

std::string textAt(const Json& value, const char* key) {
  if (!value.is_object()) return {};
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool hasValue(const Json& value, const char* key) {
  if (!value.is_object()) return false;
  const auto found = value.find(key);
  return found != value.end() && !found->is_null();
}

class PictureSlotControl : public forms::FieldControl {
 public:
  explicit PictureSlotControl(PictureSlot slot) : slot_(std::move(slot)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QPushButton* button = slotButton(editor);
    fill(button, editor);
    // The lambda reaches slot_ through this, so the control must live as long as the button can be
    // clicked.
    QObject::connect(button, &QPushButton::clicked, &editor, [this, &editor, button] {
      if (!slot_.choose) return;
      const CurrentPicture current{button->property(kLabel).toString().toStdString(),
                                   button->property(kPath).toString().toStdString()};
      const std::optional<ClipartSelection> picked = slot_.choose(button, current);
      if (!picked) return;
      // A picked name is a string and cannot be null, so under nullMeansNone even an empty one
      // counts as a picture.
      show(button, slot_.nullMeansNone || !picked->name.empty(), picked->name, picked->path);
      editor.report(Json{{"name", picked->name}, {"path", picked->path}});
    });
    return button;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    const Json& value = editor.value();
    const std::string label = textAt(value, slot_.labelKey);
    // With nullMeansNone, a label of "" counts as a picture and shows the slot name and colon
    // alone, while null or a missing key shows the "Choose" text; without it, "" shows the
    // "Choose" text too.
    const bool labelled = slot_.nullMeansNone ? hasValue(value, slot_.labelKey) : !label.empty();
    show(static_cast<QPushButton*>(built), labelled, label, textAt(value, "path"));
  }

 private:
  void show(QPushButton* button, bool labelled, const std::string& label, const std::string& path) const {
    // Stored before the early return, so a slot without a label still hands its path to choose.
    button->setProperty(kLabel, QString::fromStdString(label));
    button->setProperty(kPath, QString::fromStdString(path));
    if (!labelled) {
      button->setText("Choose " + slot_.slotName);
      button->setToolTip({});
      return;
    }
    const QString full = slot_.slotName + ": " + QString::fromStdString(label);
    button->setText(button->fontMetrics().elidedText(full, Qt::ElideRight, kLabelPixels));
    button->setToolTip(full);
  }

  PictureSlot slot_;
};

}  // namespace

forms::Control pictureSlotButton(PictureSlot slot) {
  return std::make_shared<PictureSlotControl>(std::move(slot));
}

forms::Control pictureFormButton() {
  return pictureSlotButton({"Picture", "label", true, [](QPushButton* button, const CurrentPicture& current) {
                              return ClipartGalleryDialog::pick(button->window(), current,
                                                                MessageScope::of(button));
                            }});
}

}  // namespace orbisane::views::devices
