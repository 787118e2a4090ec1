#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "data/InspectorHelpTexts.h"
#include "document/EditorShellPageState.h"
#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/inspector/InspectorSelection.h"

class QLabel;

namespace orbisane::views::devices {

// What tells one device form from the next.
struct DeviceFormSpec {
  std::string keyStem;  // "switch-properties": the form's key is it, "-" and the object id
  std::string title;    // "Switch Properties"
  const FieldHelpMap* help = nullptr;
  std::string_view generalText;  // the help of a field without an entry of its own
};

// The frame of the device forms: the bold title over the form's rows, built from the form's table over
// the object read once. Each edit is sent at once as one change of the object: the label and geometry
// as its fixed fields, every other field as a patch of its property bag. A decimal geometry text that is
// not a number and a Size % of 0 or below send nothing; a picker's pick of the device it holds sends
// nothing. Touching a field reports its help (the form's entry for the field's key, else the general
// text). Showing the form sends nothing.
class ORBISANE_APP_EXPORT DevicePropertiesForm : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<void(const document::EditorShellPageState::ObjectChanges&)>;

  DevicePropertiesForm(DeviceFormSpec spec, const SmartObject& object, Change onChange,
                       inspector::HelpCallback onHelp, QWidget* parent = nullptr);

  forms::FormView* form() const { return form_; }

  // The object's map as the form's record reads it: the property bag with the fixed fields, the
  // geometry rounded to whole pixels and the scale as a whole percentage.
  static Json recordMapOf(const SmartObject& object);

 protected:
  // Builds the rows of the table over the object's values.
  template <class Record>
  void showRecord(const forms::FormTable<Record>& table) {
    const Record record = Record::fromJson(recordMapOf(object_));
    shown_ = record.fieldsJson();
    forms::showForm(*form_, forms::FormKey{spec_.keyStem, object_.id, ""}, withHelp(table), record,
                    [this](const Record& next, SaveRule) { report(next.fieldsJson()); });
  }

 private:
  template <class Record>
  forms::FormTable<Record> withHelp(forms::FormTable<Record> table) const {
    for (forms::FormRow<Record>& row : table) row.info.help = helpOf(row.info.key);
    return table;
  }
  std::string helpOf(const std::string& fieldKey) const;
  void report(Json fields);

  DeviceFormSpec spec_;
  SmartObject object_;
  Change onChange_;
  inspector::HelpCallback onHelp_;
  forms::FormView* form_ = nullptr;
  std::string editing_;  // the key of the field being reported
  Json shown_;           // the record's fields as last reported
};

}  // namespace orbisane::views::devices
