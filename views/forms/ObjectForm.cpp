/*
 * Builds a titled form widget for one object out of a table of rows, and wraps the making of it in
 * a factory. The factory creates the frame, has the rows made for the site and hands them to
 * showTable, which completes their help and keeps the table. showObject shows a newer object
 * through that kept table, so showTable has to run first. Edits travel from the form view to the
 * change callback, touches to the help callback.
 */
#include "views/forms/ObjectForm.h"

#include <optional>
#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"

namespace orbisane::forms {

namespace {

QLabel* title(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  QFont font = theme::interfaceFont(theme::interfaceFont().pointSizeF() * 1.2);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

ObjectFormFrame::ObjectFormFrame(ObjectFormSpec spec, const SmartObject& object, Change onChange,
                                 HelpCallback onHelp, QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      object_(object),
      onChange_(std::move(onChange)),
      onHelp_(std::move(onHelp)) {
  // The stem and the id make the widget's name: "switch-properties" with the id "7" gives
  // "switch-properties-7". The heading and the list are named from the stem alone.
  setObjectName(QString::fromStdString(spec_.keyStem + "-" + object_.id));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(theme::kFormSideMargin, theme::kFormTopMargin, theme::kFormSideMargin,
                             theme::kFormBottomMargin);
  layout->setSpacing(14);
  QLabel* heading = title(spec_.title, this);
  heading->setObjectName(QString::fromStdString(spec_.keyStem + "-title"));
  layout->addWidget(heading);
  // The touch hook is set before the hooks are moved into the view, which is their only way in.
  FormHooks hooks;
  hooks.touched = [this](const FieldTouch& touch) {
    // Section headers and notes are no help groups.
    if (touch.fieldKey.empty() || !onHelp_) return;
    onHelp_({QString::fromStdString(touch.caption), QString::fromStdString(touch.help)});
  };
  form_ = new FormView(FormLayout{}, std::move(hooks), this);
  form_->setObjectName(QString::fromStdString(spec_.keyStem + "-list"));
  layout->addWidget(form_);
  layout->addStretch(1);
}

void ObjectFormFrame::showTable(ObjectFormTable table) {
  // A row that brings its own help (a field sharing its key with another field) keeps it.
  for (ObjectRow& row : table) {
    // Help is settled here, before the rows are shown, because a touch reports just the caption
    // and help it carries.
    if (row.info.help.empty()) row.info.help = helpOf(row.info);
  }
  // Kept as a member since showObject passes the same rows again, with the help filled in above.
  table_ = std::move(table);
  showForm(*form_, FormKey{spec_.keyStem, object_.id, ""}, table_, object_,
           [this](const FormEdit<SmartObject>& edit) {
             if (onChange_) onChange_(edit.fields);
           });
}

void ObjectFormFrame::showObject(const SmartObject& object) {
  // Without a key no table has been shown yet, so there are no rows to update.
  if (!form_->key()) return;
  // The same key: the rows keep their widgets and take the object as it is now.
  showForm(*form_, *form_->key(), table_, object, FormEditReport<SmartObject>{});
}

std::string ObjectFormFrame::helpOf(const std::string& fieldKey) const {
  const std::optional<std::string_view> own = spec_.help ? fieldHelp(*spec_.help, fieldKey) : std::nullopt;
  // generalText is a view, so the text behind it has to outlive the form; the caller gets a copy.
  return std::string(own.value_or(spec_.generalText));
}

std::string ObjectFormFrame::helpOf(const FieldInfo& field) const {
  if (spec_.help == nullptr) return std::string(spec_.generalText);
  // A field that shares its key with another field of the form has its entry under its own name.
  std::optional<std::string_view> own =
      field.name.empty() ? std::nullopt : fieldHelp(*spec_.help, field.name);
  // The key is tried only when the name is empty or has no entry. A field named "b" with the key
  // "a" takes the entry of "b", else that of "a", else the general text.
  if (!own) own = fieldHelp(*spec_.help, field.key);
  return std::string(own.value_or(spec_.generalText));
}

// The site has to carry an object when the form is made, while a refresh without one is skipped. A
// form that doesn't follow its object returns an empty refresh callback.
PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormRows rows) {
  return [spec = std::move(spec), rows = std::move(rows)](const PropertyFormSite& site) {
    auto* frame = new ObjectFormFrame(spec, *site.object, site.edit.object, site.onHelp);
    frame->showTable(rows(site));
    if (!spec.followsObject) return PropertyForm{frame, {}};
    return PropertyForm{frame, [frame](const PropertyFormSite& again) {
                          if (again.object) frame->showObject(*again.object);
                        }};
  };
}

// Wraps the fixed table in a function that ignores the site and returns a copy, so each frame can
// fill in help on rows of its own.
PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormTable rows) {
  return objectForm(std::move(spec),
                    ObjectFormRows([rows = std::move(rows)](const PropertyFormSite&) { return rows; }));
}

}  // namespace orbisane::forms
