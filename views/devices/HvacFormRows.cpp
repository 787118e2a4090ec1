/*
 * Builds the rows that edit an HVAC object's numbers and flags, and one row that edits a setting
 * kept outside the object. Each factory starts from forms::part and then replaces the row's read
 * and write with lambdas. These hold their own copies of the key, the property or the shared
 * string, so a row does not depend on its caller's arguments. The number and flag rows write
 * through withEdits, while the project setting row hands the object back as it came.
 */
#include "views/devices/HvacFormRows.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "models/ObjectEdits.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "utils/Numbers.h"
#include "views/controls/ToggleSwitch.h"
#include "views/controls/WheelGuard.h"
#include "views/forms/FieldControl.h"
#include "views/forms/OnOffSwitch.h"

namespace orbisane::views::devices {

namespace {

// A stored number as its own kind reads: "3" for a whole number, "3.0" for a real.
QString numberText(const Json& value) {
  // The integer test comes first because is_number also holds for integers, and a stored 3 would
  // otherwise be formatted as a real. A value that is no number gives an empty text.
  if (value.is_number_integer()) return QString::fromStdString(value.dump());
  if (value.is_number()) return QString::fromStdString(shortestRealText(value.get<double>()));
  return {};
}

class RealNumberControl : public forms::FieldControl {
 public:
  explicit RealNumberControl(bool decimal) : decimal_(decimal) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    auto* field = new QLineEdit(numberText(editor.value()), editor.host());
    field->setObjectName(editor.objectName());
    guardWheel(field);
    field->setFont(theme::interfaceFont());
    field->setMinimumHeight(theme::kInputHeight);
    // The hint only steers on-screen keyboards and rejects nothing, so the handler below must cope
    // with text such as "abc", which it reports as 0.0.
    field->setInputMethodHints(decimal_ ? Qt::ImhFormattedNumbersOnly : Qt::ImhPreferNumbers);
    // Connected after the constructor has set the text, so building the field reports nothing.
    // With the editor as context object the connection ends when the editor is destroyed, which
    // keeps the captured reference valid.
    QObject::connect(field, &QLineEdit::textChanged, &editor, [&editor](const QString& text) {
      editor.report(Json(parseFiniteNumber(text.toStdString()).value_or(0.0)));
    });
    return field;
  }
  // The cast is unchecked, so the widget must be the one that build returned.
  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    static_cast<QLineEdit*>(built)->setText(numberText(editor.value()));
  }

 private:
  bool decimal_;
};

}  // namespace

forms::ObjectRow realNumberRow(const NumberProperty& property, std::string caption, bool decimal,
                               std::optional<double> atLeast) {
  const std::string key(property.key());
  forms::ObjectRow row = forms::part(key, std::move(caption), std::make_shared<RealNumberControl>(decimal));
  row.info.defaultValue = property.initialJson();
  // A stored number passes through unchanged, which keeps the whole or real kind that numberText
  // looks at. A missing property or one of another kind reads as the initial value.
  row.read = [key, property](const SmartObject& object) {
    const Json* stored = object.property(key);
    return stored != nullptr && stored->is_number() ? *stored : property.initialJson();
  };
  // With atLeast 0.1, an emptied field arrives as 0.0 and is stored as 0.1. Going through a double
  // makes the stored value a real, even for a typed 3.
  row.write = [key, atLeast](const SmartObject& object, const Json& value) {
    double number = value.is_number() ? value.get<double>() : 0.0;
    if (atLeast) number = std::max(number, *atLeast);
    return withEdits(object, {{key, Json(number)}});
  };
  return row;
}

forms::ObjectRow flagToggleRow(const FlagProperty& property, std::string helpCaption, std::string onText,
                               std::string offText) {
  const std::string key(property.key());
  // The caption names the field for the help pane only: the control has its own text.
  forms::ObjectRow row =
      forms::part(key, std::move(helpCaption),
                  forms::switchWithWords({std::move(onText), std::move(offText), "-caption", 4}));
  row.info.defaultValue = property.initial();
  row.read = [property](const SmartObject& object) { return Json(property.read(object)); };
  // A value that is not a boolean is stored as the property's fallback, which is asked for
  // separately from the initial value used as the default.
  row.write = [key, property](const SmartObject& object, const Json& value) {
    return withEdits(object, {{key, value.is_boolean() ? value : Json(property.fallback())}});
  };
  return row;
}

forms::ObjectRow projectSettingRow(std::string key, std::string caption, std::vector<forms::Option> options,
                                   std::shared_ptr<std::string> held,
                                   std::function<void(const std::string&)> set) {
  // An empty setting shows as an empty extra entry, so that showing it never writes the first option.
  const auto shownForOther = [](const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
  };
  forms::ObjectRow row =
      forms::part(std::move(key), std::move(caption), forms::dropdown(options, shownForOther));
  // The empty JSON object stands for an unset setting: it equals no string option, and
  // shownForOther turns it into an empty text.
  row.read = [held](const SmartObject&) { return held->empty() ? Json::object() : Json(*held); };
  row.write = [held, set](const SmartObject& object, const Json& value) {
    // Picking the current value or the entry of an unset setting changes nothing and does not call
    // set. The held string is updated before the call, so code that reads it from within set
    // already sees the new value.
    if (value.is_string() && value.get<std::string>() != *held) {
      *held = value.get<std::string>();
      if (set) set(*held);
    }
    return object;
  };
  // A pick changes only the held string, so the row reports no field edits for the object.
  row.edits = [](const SmartObject&, const SmartObject&) { return FieldEdits{}; };
  return row;
}

}  // namespace orbisane::views::devices
