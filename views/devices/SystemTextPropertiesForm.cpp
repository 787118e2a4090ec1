#include <utility>

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include "data/ValueFormHelpTexts.h"
#include "models/EngineBlockHolders.h"
#include "models/ObjectEdits.h"
#include "models/ObjectTypeProperties.h"
#include "models/ValueCatalog.h"
#include "models/ValuePickerOptions.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/GroupedValuePickerFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"

namespace orbisane::views::devices {

namespace {

constexpr TextProperty kValueId{"systemObjectSourceId", ""};
constexpr TextProperty kTimeFormat{"systemObjectTimeFormat", "12-hour"};
constexpr TextProperty kDateFormat{"systemObjectDateFormat", "short"};
constexpr TextProperty kAlignment{"valueTextAlignment", "Left"};

using forms::textOf;

// The drop-down of every bindable value. It shows the id held, or "<id> (not found)" after the list
// for an id the list does not offer, and writes nothing until the user picks. A pick also puts the
// format drop-downs named in `resets` back to their first entry, as the pick clears both formats.
class SystemValueControl : public forms::FieldControl {
 public:
  SystemValueControl(std::shared_ptr<const OptionList> values, QStringList resets)
      : values_(std::move(values)), resets_(std::move(resets)) {}

  QWidget* build(forms::FieldEditor& editor) const override {
    QComboBox* box = pickerBox(editor);
    fill(box, editor);
    QObject::connect(box, &QComboBox::currentIndexChanged, &editor, [this, &editor, box](int index) {
      box->setProperty(kPicked, index);
      pick(editor, index);
    });
    QObject::connect(box, &QComboBox::activated, &editor, [this, &editor, box](int index) {
      if (box->property(kPicked).toInt() != index) pick(editor, index);
      box->setProperty(kPicked, -1);
    });
    return box;
  }

  void fill(QWidget* built, forms::FieldEditor& editor) const override {
    auto* box = static_cast<QComboBox*>(built);
    const QSignalBlocker quiet(box);
    box->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(values_->size()));
    int shown = -1;
    const std::string id = textOf(editor.value());
    for (std::size_t i = 0; i < values_->size(); ++i) {
      texts << QString::fromStdString((*values_)[i].second);
      if (shown < 0 && (*values_)[i].first == id) shown = static_cast<int>(i);
    }
    box->addItems(texts);
    if (shown < 0) {
      box->addItem(QString::fromStdString(id + " (not found)"));
      shown = box->count() - 1;
    }
    box->setCurrentIndex(shown);
    box->setProperty(kPicked, -1);
  }

 private:
  static constexpr const char* kPicked = "pickedIndex";

  void pick(forms::FieldEditor& editor, int index) const {
    if (index < 0) return;
    const auto entry = static_cast<std::size_t>(index);
    editor.report(entry < values_->size() ? Json((*values_)[entry].first) : editor.value());
    // The form's own name before this control's: the format drop-downs are named after it.
    const QString own = QString::fromStdString(editor.info().name);
    const QString names = editor.objectName().chopped(own.size());
    for (const QString& reset : resets_) {
      for (auto* format : editor.host()->parentWidget()->findChildren<QComboBox*>(names + reset)) {
        const QSignalBlocker quiet(format);
        format->setCurrentIndex(0);
      }
    }
  }

  std::shared_ptr<const OptionList> values_;
  QStringList resets_;
};

// Picking a value writes its id and clears both formats.
forms::ObjectRow systemValueRow(std::shared_ptr<const OptionList> values) {
  forms::ObjectRow row = forms::propertyRow(
      kValueId, "System Value",
      std::make_shared<SystemValueControl>(std::move(values), QStringList{"time-format", "date-format"}), "");
  row.info.name = "system-object";
  row.write = [](const SmartObject& object, const Json& value) {
    const std::string id = textOf(value);
    return withEdits(object, {{std::string(kValueId.key()), Json(id)},
                              {std::string(kTimeFormat.key()), Json()},
                              {std::string(kDateFormat.key()), Json()}});
  };
  row.edits = [](const SmartObject&, const SmartObject& next) {
    return FieldEdits{{std::string(kValueId.key()), Json(kValueId.read(next))},
                      {std::string(kTimeFormat.key()), Json()},
                      {std::string(kDateFormat.key()), Json()}};
  };
  return row;
}

std::function<bool(const SmartObject&)> valueKindIs(SystemObjectValueKind kind) {
  return [kind](const SmartObject& object) {
    return ValueCatalog::getSystemObjectValueKind(kValueId.read(object)) == kind;
  };
}

forms::ObjectFormTable valueSourceRows(std::shared_ptr<const OptionList> values) {
  using namespace forms;
  const std::vector<Option> times = {{Json("12-hour"), "AM/PM"}, {Json("24-hour"), "24-hour"}};
  const std::vector<Option> dates = {{Json("short"), "Short (8/15/2026)"},
                                     {Json("medium"), "Medium (Aug 15, 2026)"},
                                     {Json("long"), "Long (August 15, 2026)"},
                                     {Json("dmy"), "DD/MM/YYYY (15/08/2026)"}};
  return {section("Value Source"), systemValueRow(std::move(values)),
          propertyRow(kTimeFormat, "Time Format", dropdown(times), "")
              .named("time-format")
              .shownWhen(valueKindIs(SystemObjectValueKind::time)),
          propertyRow(kDateFormat, "Date Format", dropdown(dates), "")
              .named("date-format")
              .shownWhen(valueKindIs(SystemObjectValueKind::date))};
}

forms::ObjectFormTable systemTextTable(std::shared_ptr<const OptionList> values) {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("system-text");
  return join(
      {{objectLabelRow()},
       valueSourceRows(std::move(values)),
       {section("Text"),
        numbersShownAsText(propertyRow(SystemTextProperties::extraText, "Text Format", textField(), ""))
            .hint("Value: {value}")
            .named("extra-text"),
        propertyRow(kAlignment, "Value Text Alignment", dropdown(textOptions({"Left", "Center", "Right"})),
                    "")
            .named("alignment")},
       textStyleRows(frame),
       objectGeometryRows()});
}

forms::ObjectFormSpec systemTextSpec() {
  return {"system-text-properties", "System Text Properties", &systemTextFieldHelp(),
          systemTextGeneralHelp()};
}

}  // namespace

// The form of a line of text built around one gateway value: the value (from one list of every
// bindable value), its time or date format when it is a time or a date, the text around it, its
// alignment, text style and geometry. On the frame of every object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm("SystemTextPropertiesForm", [] {
  return forms::objectForm(systemTextSpec(), [](const forms::PropertyFormSite& site) {
    const std::shared_ptr<const ValuePickerOptions> options = sharedValuePickerOptions(site.engines);
    return systemTextTable(std::shared_ptr<const OptionList>(options, &options->systemValues));
  });
});

}  // namespace

}  // namespace orbisane::views::devices
