#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QWidget>

#include "core/SmartObject.h"
#include "data/InspectorHelpTexts.h"
#include "models/FieldEdit.h"
#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/HelpCallback.h"
#include "views/forms/PropertyFormSite.h"
#include "views/forms/PropertyRows.h"

// The factory of every object form: the selected object shown through its form table in the shared
// object-form frame. An object form is then one table in one file:
//
//   ObjectFormTable sceneTable() { return {labelRow("Label", textField(), ""), …}; }
//   const bool registered = registerPropertyForm("ScenePropertiesForm", [] {
//     return objectForm({"scene-properties", "Scene Properties", &sceneFieldHelp(), kClickAnyField},
//                       sceneTable());
//   });
namespace orbisane::forms {

// What tells one object form from the next.
struct ObjectFormSpec {
  std::string keyStem;  // "switch-properties": the form's key is it, "-" and the object id
  std::string title;    // "Switch Properties"
  const FieldHelpMap* help = nullptr;
  std::string_view generalText;  // the help of a field without an entry of its own
  // The form follows the object as the pane hands it again on each refresh (the base of the next change,
  // and what the rows that follow the object show); otherwise it keeps the object it was made with.
  bool followsObject = false;
};

// The frame of every object form (the device forms, the display forms and the dashboard forms): the bold
// title over the form's rows, built from the form's table over the object read once. Each edit is sent at
// once as the fields it changed, by their keys: the label and geometry are the object's own fields,
// every other key one of its properties. A press on a field reports its help (the form's entry for the
// field's control name, else for its key, else the general text). Showing the form sends nothing.
class ORBISANE_APP_EXPORT ObjectFormFrame : public QWidget {
  Q_OBJECT
 public:
  using Change = std::function<void(const FieldEdits&)>;

  ObjectFormFrame(ObjectFormSpec spec, const SmartObject& object, Change onChange, HelpCallback onHelp,
                  QWidget* parent = nullptr);

  const ObjectFormSpec& objectSpec() const { return spec_; }
  FormView* form() const { return form_; }

  // Builds the rows of the table over the object, each with the help of its field.
  void showTable(ObjectFormTable table);
  // The object as the pane hands it again while it stays selected: the base of the next change, and
  // what the rows that follow the object show.
  void showObject(const SmartObject& object);

  // The form's help of a field key (the general text when the map has none).
  std::string helpOf(const std::string& fieldKey) const;
  // The help of a row: under the field's own name first, then under its key.
  std::string helpOf(const FieldInfo& field) const;

 private:
  ObjectFormSpec spec_;
  SmartObject object_;
  Change onChange_;
  HelpCallback onHelp_;
  FormView* form_ = nullptr;
  ObjectFormTable table_;
};

// The table of an object form, made once for each form shown from what the pane hands (the option
// lists the form offers).
using ObjectFormRows = std::function<ObjectFormTable(const PropertyFormSite& site)>;

// Makes the form of the selected object: the frame of `spec` over the rows of `rows`, every edit sent
// to the object's change callback of the site.
ORBISANE_APP_EXPORT PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormRows rows);
// The same for a table that reads nothing of the site.
ORBISANE_APP_EXPORT PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormTable rows);

}  // namespace orbisane::forms
