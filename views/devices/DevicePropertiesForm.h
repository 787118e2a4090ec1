#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "core/Json.h"
#include "core/SmartObject.h"
#include "data/InspectorHelpTexts.h"
#include "models/FieldEdit.h"
#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/HelpCallback.h"
#include "views/forms/PropertyRows.h"

class QLabel;

namespace orbisane::views::devices {

// What tells one device form from the next.
struct DeviceFormSpec {
  std::string keyStem;  // "switch-properties": the form's key is it, "-" and the object id
  std::string title;    // "Switch Properties"
  const FieldHelpMap* help = nullptr;
  std::string_view generalText;  // the help of a field without an entry of its own
};

// The frame of every object form (the device forms and the display forms): the bold title over the form's
// rows, built from the form's table over the object read once. Each edit is sent at once as the fields it
// changed, by their keys: the label and geometry are the object's own fields, every other key one of its
// properties (EditorShellPageState::updateObject). A decimal geometry text that is not a number and a Size %
// of 0 or below send nothing; a picker's pick of the device it holds sends nothing. A press on a field
// reports its help (the form's entry for the field's control name, else for its key, else the general text).
// Showing the form sends nothing.
class ORBISANE_APP_EXPORT DevicePropertiesForm : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<void(const FieldEdits&)>;

  DevicePropertiesForm(DeviceFormSpec spec, const SmartObject& object, Change onChange,
                       forms::HelpCallback onHelp, QWidget* parent = nullptr);

  forms::FormView* form() const { return form_; }

 protected:
  // Builds the rows of the table over the object.
  void showTable(const forms::ObjectFormTable& table);
  // The form's help of a field key (the general text when the map has none).
  std::string helpOf(const std::string& fieldKey) const;
  // The help of a row: under the field's own name first, then under its key.
  std::string helpOf(const forms::FieldInfo& field) const;

 private:
  DeviceFormSpec spec_;
  SmartObject object_;
  Change onChange_;
  forms::HelpCallback onHelp_;
  forms::FormView* form_ = nullptr;
};

}  // namespace orbisane::views::devices
