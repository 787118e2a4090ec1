#include "views/devices/GateFormPictureButton.h"

#include <QFontMetrics>
#include <QPushButton>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kLabelPixels = 240;  // a longer label is cut with an ellipsis
constexpr const char* kLabel = "pictureLabel";
constexpr const char* kPath = "picturePath";

std::string textAt(const Json& value, const char* key) {
  if (!value.is_object()) return {};
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

class GatePictureControl : public forms::FieldControl {
 public:
  GatePictureControl(std::string slotName, ChoosePicture choose)
      : slotName_(std::move(slotName)), choose_(std::move(choose)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* button = new QPushButton(editor.host());
    button->setObjectName(editor.objectName());
    button->setFont(theme::interfaceFont());
    button->setMinimumHeight(theme::kInputHeight);
    button->setCursor(Qt::PointingHandCursor);
    show(button, textAt(editor.value(), "name"), textAt(editor.value(), "path"));
    QObject::connect(button, &QPushButton::clicked, &editor, [this, &editor, button] {
      if (!choose_) return;
      const CurrentPicture current{button->property(kLabel).toString().toStdString(),
                                   button->property(kPath).toString().toStdString()};
      const std::optional<ClipartSelection> picked = choose_(button->window(), current);
      if (!picked) return;
      show(button, picked->name, picked->path);
      editor.report(Json{{"name", picked->name}, {"path", picked->path}});
    });
    return button;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    show(static_cast<QPushButton*>(built), textAt(editor.value(), "name"), textAt(editor.value(), "path"));
  }

 private:
  void show(QPushButton* button, const std::string& label, const std::string& path) const {
    const QString slot = QString::fromStdString(slotName_);
    button->setProperty(kLabel, QString::fromStdString(label));
    button->setProperty(kPath, QString::fromStdString(path));
    if (label.empty()) {
      button->setText("Choose " + slot);
      button->setToolTip({});
      return;
    }
    const QString full = slot + ": " + QString::fromStdString(label);
    button->setText(button->fontMetrics().elidedText(full, Qt::ElideRight, kLabelPixels));
    button->setToolTip(full);
  }

  std::string slotName_;
  ChoosePicture choose_;
};

}  // namespace

forms::Control gatePictureButton(std::string slotName, ChoosePicture choose) {
  return std::make_shared<GatePictureControl>(std::move(slotName), std::move(choose));
}

ChoosePicture galleryPicture() {
  return [](QWidget* parent, const CurrentPicture& current) {
    return ClipartGalleryDialog::pick(parent, current, MessageScope::of(parent));
  };
}

}  // namespace orbisane::views::devices
