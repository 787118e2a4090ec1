#include "views/devices/PictureFormButton.h"

#include <QPushButton>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"
#include "views/forms/FieldControl.h"

namespace orbisane::views::devices {

namespace {

constexpr int kLabelPixels = 240;  // a longer text is cut with an ellipsis
constexpr const char* kLabel = "pictureLabel";
constexpr const char* kPath = "picturePath";

std::string textAt(const Json& value, const char* key) {
  if (!value.is_object()) return {};
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool hasLabel(const Json& value) {
  if (!value.is_object()) return false;
  const auto found = value.find("label");
  return found != value.end() && !found->is_null();
}

void show(QPushButton* button, bool labelled, const std::string& label, const std::string& path) {
  button->setProperty(kLabel, QString::fromStdString(label));
  button->setProperty(kPath, QString::fromStdString(path));
  if (!labelled) {
    button->setText(QStringLiteral("Choose Picture"));
    button->setToolTip({});
    return;
  }
  const QString full = QStringLiteral("Picture: ") + QString::fromStdString(label);
  button->setText(button->fontMetrics().elidedText(full, Qt::ElideRight, kLabelPixels));
  button->setToolTip(full);
}

class PictureButtonControl : public forms::FieldControl {
 public:
  QWidget* build(forms::FieldEditor& editor) const override {
    auto* button = new QPushButton(editor.host());
    button->setObjectName(editor.objectName());
    button->setFont(theme::interfaceFont());
    button->setMinimumHeight(theme::kInputHeight);
    button->setCursor(Qt::PointingHandCursor);
    fill(button, editor);
    QObject::connect(button, &QPushButton::clicked, &editor, [&editor, button] {
      const CurrentPicture current{button->property(kLabel).toString().toStdString(),
                                   button->property(kPath).toString().toStdString()};
      const std::optional<ClipartSelection> picked =
          ClipartGalleryDialog::pick(button->window(), current, MessageScope::of(button));
      if (!picked) return;
      show(button, true, picked->name, picked->path);
      editor.report(Json{{"name", picked->name}, {"path", picked->path}});
    });
    return button;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    const Json& value = editor.value();
    show(static_cast<QPushButton*>(built), hasLabel(value), textAt(value, "label"), textAt(value, "path"));
  }
};

}  // namespace

forms::Control pictureFormButton() { return std::make_shared<PictureButtonControl>(); }

}  // namespace orbisane::views::devices
