#pragma once

#include <functional>
#include <string_view>

#include <QObject>
#include <QString>

#include "core/Json.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

class QWidget;

namespace orbisane::forms {

// The builder's side of one field of a built form, handed to the field's control while it builds.
// It lives as long as the field's widgets; connect the widgets' signals with it as the receiver.
class ORBISANE_APP_EXPORT FieldEditor : public QObject {
 public:
  struct Reports {
    std::function<void(const Json&)> change;      // the user changed the value
    std::function<void()> submit;                 // the user pressed Enter in the field
    std::function<void()> touch;                  // the user pressed the field or tabbed to it
    std::function<Json(std::string_view)> field;  // the current value of another field of the form
    // Makes the report of lastingReport; none: reports go through report() while the field lives.
    std::function<std::function<void(const Json&)>()> lasting;
  };

  FieldEditor(FieldInfo info, Json value, QString objectName, QWidget* host, Reports reports);

  const FieldInfo& info() const { return info_; }
  // The value the field shows: the record's when the form was built or last filled; null for a row
  // without a field.
  const Json& value() const { return value_; }
  // The name of the field's interactive element: the form's names, "-", the field's key in kebab case
  // and the form's suffix ("panel-field-font-size").
  const QString& objectName() const { return objectName_; }
  // The widget in which the control builds its widgets (as their parent, so nothing is moved later).
  QWidget* host() const { return host_; }

  // Shows another record's value in the widget the control built: the control fills it, and what
  // the widget says of the change is not reported.
  void fill(const FieldControl& control, QWidget* built, Json value);

  // The value another field of the form holds now, by its key (the object's label for a dialog's
  // title); null when the form has no such field.
  Json fieldValue(std::string_view fieldKey) const;

  void report(const Json& value) const;
  // A report for a callback that may outlive the field: the hand-back of a modal dialog the field
  // opens, which stays open while the pane may drop the form (a page made from the dialog becomes the
  // active one). Each value goes to the record the form showed when it was made: through the form
  // while the form still shows it, else straight to where the form reported (when the form's changes
  // go to what outlives it, FormHooks::reportsOutliveForm), else nowhere. It never reaches a form
  // that shows another record.
  std::function<void(const Json&)> lastingReport() const;
  void submit() const;
  // Reports a touch whenever the widget or one of its children is pressed, before it reacts to the
  // press, or takes the focus by Tab or Backtab; focus the program gives is no touch.
  void watchTouches(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FieldInfo info_;
  Json value_;
  QString objectName_;
  QWidget* host_;
  Reports reports_;
  bool filling_ = false;
};

// A control of a form row: one of the shared controls (Controls.h) or a form's own. It builds the
// widgets of one field inside editor.host(), shows editor.value() and reports each change of the
// user through editor.report. Its widgets are filled only when the form key changes, so they keep
// the user's text, cursor and focus while the form stays.
class ORBISANE_APP_EXPORT FieldControl {
 public:
  virtual ~FieldControl();
  virtual QWidget* build(FieldEditor& editor) const = 0;
  // Shows editor.value() in the widget that build returned, as if it had just been built with it.
  virtual void fill(QWidget* built, FieldEditor& editor) const = 0;
  // Shows what a row that follows the record shows now (FormRow::follows) in the built widget, with
  // the value the record holds now; reports nothing. Controls without such a part ignore it.
  virtual void follow(QWidget* built, FieldEditor& editor, const RowLook& look, const Json& current) const;
  // Whether the builder puts the row's caption above the control (a toggle row has its own text).
  virtual bool captioned() const { return true; }
  // Whether the form fills the control anew when a record it is shown holds another value for the
  // field than the control last showed or reported (another control changed the field).
  virtual bool followsStored() const { return false; }
};

}  // namespace orbisane::forms
