#include "views/devices/DevicePropertiesForm.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "theme/Fonts.h"

namespace orbisane::views::devices {

namespace {

using ObjectChanges = document::EditorShellPageState::ObjectChanges;

// The decimal geometry fields: sent as the object's own fields, and only when the text is a number.
struct GeometryField {
  std::string_view key;
  std::optional<double> ObjectChanges::*change;
};
constexpr GeometryField kGeometry[] = {
    {"x", &ObjectChanges::x},
    {"y", &ObjectChanges::y},
    {"objectWidth", &ObjectChanges::objectWidth},
    {"objectHeight", &ObjectChanges::objectHeight},
};

// Keys sent together with the edited one: an image's path with its label, a device's bindings with it.
struct Companion {
  std::string_view key;
  std::string_view with;
};
constexpr Companion kCompanions[] = {
    {"onImageLabel", "onImageAssetPath"},   {"offImageLabel", "offImageAssetPath"},
    {"dimImageLabel", "dimImageAssetPath"}, {"hueDevice", "fieldBindings"},
    {"lutronDevice", "fieldBindings"},
};

const Companion* companionOf(std::string_view key) {
  for (const Companion& companion : kCompanions) {
    if (companion.key == key) return &companion;
  }
  return nullptr;
}

const GeometryField* geometryOf(std::string_view key) {
  for (const GeometryField& field : kGeometry) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

Json whole(double value) { return Json(static_cast<std::int64_t>(std::llround(value))); }

QLabel* title(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * 1.2);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

DevicePropertiesForm::DevicePropertiesForm(DeviceFormSpec spec, const SmartObject& object, Change onChange,
                                           inspector::HelpCallback onHelp, QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      object_(object),
      onChange_(std::move(onChange)),
      onHelp_(std::move(onHelp)) {
  setObjectName(QString::fromStdString(spec_.keyStem + "-" + object_.id));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 12);
  layout->setSpacing(14);
  QLabel* heading = title(spec_.title, this);
  heading->setObjectName(QString::fromStdString(spec_.keyStem + "-title"));
  layout->addWidget(heading);
  forms::FormHooks hooks;
  hooks.editing = [this](const std::string& fieldKey) { editing_ = fieldKey; };
  hooks.touched = [this](const forms::FieldTouch& touch) {
    // Section headers and notes are no help groups.
    if (touch.fieldKey.empty() || !onHelp_) return;
    onHelp_({QString::fromStdString(touch.caption), QString::fromStdString(touch.help)});
  };
  form_ = new forms::FormView(forms::FormLayout{}, std::move(hooks), this);
  form_->setObjectName(QString::fromStdString(spec_.keyStem + "-list"));
  layout->addWidget(form_);
  layout->addStretch(1);
}

Json DevicePropertiesForm::recordMapOf(const SmartObject& object) {
  Json map = *object.properties;
  map["label"] = object.label;
  map["x"] = whole(object.x);
  map["y"] = whole(object.y);
  map["objectWidth"] = whole(object.objectWidth);
  map["objectHeight"] = whole(object.objectHeight);
  map["scale"] = whole(object.scale * 100);
  return map;
}

std::string DevicePropertiesForm::helpOf(const std::string& fieldKey) const {
  const std::optional<std::string_view> own = spec_.help ? fieldHelp(*spec_.help, fieldKey) : std::nullopt;
  return std::string(own.value_or(spec_.generalText));
}

void DevicePropertiesForm::report(Json fields) {
  const Json before = std::exchange(shown_, fields);
  const std::string& key = editing_;
  ObjectChanges changes;
  if (key == "label") {
    changes.label = fields.at("label").get<std::string>();
  } else if (const GeometryField* geometry = geometryOf(key)) {
    const double value = fields.at(key).get<double>();
    if (!std::isfinite(value)) return;
    changes.*(geometry->change) = value;
  } else if (key == "scale") {
    // A scale of nothing or less would hide or flip the object: it is not sent.
    const std::int64_t percent = fields.at("scale").get<std::int64_t>();
    if (percent <= 0) return;
    changes.scale = static_cast<double>(percent) / 100.0;
  } else {
    const Companion* companion = companionOf(key);
    // A picker's pick of the device it holds changes nothing.
    if (companion != nullptr && companion->with == "fieldBindings" && before.contains(key) &&
        before.at(key) == fields.at(key)) {
      return;
    }
    Json patch = Json{{key, fields.at(key)}};
    if (companion != nullptr) patch[std::string(companion->with)] = fields.at(std::string(companion->with));
    changes.rawPatch = std::move(patch);
  }
  if (onChange_) onChange_(changes);
}

}  // namespace orbisane::views::devices
