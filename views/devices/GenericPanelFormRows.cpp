/*
 * Builds the rows that panel forms share, each working on a map stored as one property of the
 * object: readout bindings, the auto-map button, a source picker and a single entry of a map.
 * Since an edit sets a property as a whole, a write starts from the stored map, changes what it
 * must and hands back the entire map.
 */
#include "views/devices/GenericPanelFormRows.h"

#include <utility>

#include <QPushButton>

#include "models/ObjectEdits.h"
#include "views/controls/DialogParts.h"
#include "views/devices/FieldBindingFormRow.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

constexpr std::string_view kBindings = "fieldBindings";

using forms::textOf;

std::string boundId(const SmartObject& object, const std::string& fieldKey) {
  return boundValueId(fieldBindingsIn(*object.properties), fieldKey);
}

// The auto-map button; it reports once per press.
class AutoMapControl : public forms::FieldControl {
 public:
  explicit AutoMapControl(std::string caption) : caption_(std::move(caption)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QPushButton* button = plainButton(QString::fromStdString(caption_));
    button->setParent(editor.host());
    button->setObjectName(editor.objectName());
    // The reported value only signals the press; autoMapRow's write ignores it and computes the
    // bindings itself. With the editor as context, the connection ends when the editor is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, &editor, [&editor] { editor.report(Json(true)); });
    return button;
  }
  // The button looks the same whatever the bindings are, so there is nothing to refresh.
  void fill(QWidget*, forms::FieldEditor&) const override {}
  bool captioned() const override { return false; }

 private:
  std::string caption_;
};

}  // namespace

std::vector<forms::Option> dropdownOptions(const OptionList& options) {
  std::vector<forms::Option> entries;
  entries.reserve(options.size());
  for (const auto& [value, shown] : options) entries.push_back({Json(value), shown});
  return entries;
}

forms::ObjectFormTable fieldBindingRows(PanelReadouts readouts,
                                        const std::shared_ptr<const BindingOptionMap>& options,
                                        const TextProperty& phaseType) {
  forms::ObjectFormTable rows;
  for (const PanelReadout& readout : readouts) {
    forms::ObjectRow row =
        fieldBindingRow(std::string(readout.fieldKey), std::string(readout.caption), options);
    // Readouts of this group show only while the phase type reads "three"; those of other groups
    // carry no condition.
    if (readout.group == PhaseGroup::Three) {
      row =
          row.shownWhen([phaseType](const SmartObject& object) { return phaseType.read(object) == "three"; });
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

forms::ObjectRow autoMapRow(std::string caption, std::function<Json(const Json& fieldBindings)> mapped) {
  forms::ObjectRow row =
      forms::part(std::string(kBindings), caption, std::make_shared<AutoMapControl>(caption));
  row.read = [](const SmartObject& object) { return fieldBindingsIn(*object.properties); };
  row.write = [mapped = std::move(mapped)](const SmartObject& object, const Json&) {
    // An object without stored bindings passes a null Json to the mapping, which must accept that
    // as well as a map.
    const Json* stored = object.property(kBindings);
    return withEdits(object, {{std::string(kBindings), mapped(stored != nullptr ? *stored : Json())}});
  };
  return row.named("auto-map");
}

forms::ObjectRow sourcePickerRow(std::string fieldKey, std::string caption, const OptionList& options) {
  // Labels a stored id that is not among the options: the text g1 shows as "g1 (not found)", the
  // number 7 as "7 (not found)".
  const auto notFound = [](const Json& id) {
    return (id.is_string() ? id.get<std::string>() : id.dump()) + " (not found)";
  };
  forms::ObjectRow row =
      forms::part(std::string(kBindings) + "." + fieldKey, std::move(caption),
                  forms::dropdown(dropdownOptions(options), notFound, forms::EmptyStored::ShownAsFirst));
  row.read = [fieldKey](const SmartObject& object) { return Json(boundId(object, fieldKey)); };
  row.write = [fieldKey](const SmartObject& object, const Json& value) {
    return withEdits(object, {{std::string(kBindings), objectBindingsWith(object, fieldKey, textOf(value))}});
  };
  // Picking the source already bound yields no edits; otherwise the whole map is sent, not just
  // the changed key.
  row.edits = [fieldKey](const SmartObject& before, const SmartObject& next) {
    if (boundId(before, fieldKey) == boundId(next, fieldKey)) return FieldEdits{};
    return FieldEdits{{std::string(kBindings), fieldBindingsIn(*next.properties)}};
  };
  return row;
}

forms::ObjectRow mapEntryRow(const JsonProperty& map, std::string entry, Json missing, std::string caption,
                             forms::Control control) {
  const std::string mapKey(map.key());
  const auto mapOf = [mapKey](const SmartObject& object) {
    const Json* stored = object.property(mapKey);
    // A stored value that is not an object counts as an empty map, so the next write replaces it
    // with a proper one.
    return stored != nullptr && stored->is_object() ? *stored : Json::object();
  };
  forms::ObjectRow row = forms::part(mapKey + "." + entry, std::move(caption), std::move(control));
  row.read = [mapOf, entry, missing](const SmartObject& object) {
    const Json stored = mapOf(object);
    const auto found = stored.find(entry);
    // Null and empty text count as absent and give the fallback, while 0 and false are values of
    // their own and are shown.
    const bool absent = found == stored.end() || found->is_null() || *found == "";
    return absent ? missing : *found;
  };
  row.write = [mapOf, mapKey, entry](const SmartObject& object, const Json& value) {
    Json next = mapOf(object);
    // Sets this entry alone; the map's other entries are carried over from the stored copy.
    next[entry] = value;
    return withEdits(object, {{mapKey, std::move(next)}});
  };
  row.edits = [mapOf, mapKey](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{mapKey, mapOf(next)}};
  };
  return row;
}

}  // namespace orbisane::views::devices
