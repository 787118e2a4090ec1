/*
 * Lays out the common frame of an object form and connects its rows to the owner's callbacks. The
 * constructor makes the heading and an empty form view; a derived form then calls showTable to
 * fill that view. Touches travel through the form hooks to the help callback, and edits through
 * showForm to the change callback. The rows are built over a copy of the object taken at
 * construction.
 */
#include "views/devices/DevicePropertiesForm.h"

#include <optional>
#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"

namespace orbisane::views::devices {

namespace {

// The heading is scaled from the interface font, so it stays 1.2 times its size: 10 points give
// 12.
QLabel* title(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * 1.2);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

DevicePropertiesForm::DevicePropertiesForm(DeviceFormSpec spec, const SmartObject& object, Change onChange,
                                           forms::HelpCallback onHelp, QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      object_(object),
      onChange_(std::move(onChange)),
      onHelp_(std::move(onHelp)) {
  // Names are built from spec_ and not from the parameter, which has been moved from by now. With
  // the stem "switch-properties" and the object id "7" the form is named "switch-properties-7".
  setObjectName(QString::fromStdString(spec_.keyStem + "-" + object_.id));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(theme::kFormSideMargin, theme::kFormTopMargin, theme::kFormSideMargin,
                             theme::kFormBottomMargin);
  layout->setSpacing(14);
  QLabel* heading = title(spec_.title, this);
  heading->setObjectName(QString::fromStdString(spec_.keyStem + "-title"));
  layout->addWidget(heading);
  forms::FormHooks hooks;
  hooks.touched = [this](const forms::FieldTouch& touch) {
    // Section headers and notes are no help groups.
    if (touch.fieldKey.empty() || !onHelp_) return;
    onHelp_({QString::fromStdString(touch.caption), QString::fromStdString(touch.help)});
  };
  form_ = new forms::FormView(forms::FormLayout{}, std::move(hooks), this);
  form_->setObjectName(QString::fromStdString(spec_.keyStem + "-list"));
  layout->addWidget(form_);
  // The stretch takes the spare height, so the rows stay at the top of a tall panel.
  layout->addStretch(1);
}

void DevicePropertiesForm::showTable(const forms::ObjectFormTable& table) {
  // The caller's table is const, so the help texts are filled into a copy.
  forms::ObjectFormTable helped = table;
  // A row that brings its own help (a field sharing its key with another field) keeps it.
  for (forms::ObjectRow& row : helped) {
    if (row.info.help.empty()) row.info.help = helpOf(row.info);
  }
  // The form key joins the stem and the object id, which tells the same kind of form apart for
  // different objects.
  forms::showForm(*form_, forms::FormKey{spec_.keyStem, object_.id, ""}, helped, object_,
                  [this](const forms::FormEdit<SmartObject>& edit) {
                    // Just the changed fields are passed on; object_ itself is not updated here.
                    if (onChange_) onChange_(edit.fields);
                  });
}

std::string DevicePropertiesForm::helpOf(const std::string& fieldKey) const {
  const std::optional<std::string_view> own = spec_.help ? fieldHelp(*spec_.help, fieldKey) : std::nullopt;
  // The general text is held as a view in the spec, so its characters must outlive the form; the
  // returned string is a copy.
  return std::string(own.value_or(spec_.generalText));
}

std::string DevicePropertiesForm::helpOf(const forms::FieldInfo& field) const {
  if (spec_.help == nullptr) return std::string(spec_.generalText);
  // A field that shares its key with another field of the form has its entry under its own name.
  std::optional<std::string_view> own =
      field.name.empty() ? std::nullopt : fieldHelp(*spec_.help, field.name);
  // The key is tried after the name, so a named field without an entry of its own still gets the
  // key's help before the general text.
  if (!own) own = fieldHelp(*spec_.help, field.key);
  return std::string(own.value_or(spec_.generalText));
}

}  // namespace orbisane::views::devices
