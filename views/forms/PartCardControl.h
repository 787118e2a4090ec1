#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::forms {

// What a card over a part record is made of: its title, the part's rows, how the part is read from the
// row's JSON and written back to it.
template <class Part>
struct PartCard {
  std::string title;
  FormTable<Part> table;
  std::function<Part(const Json&)> read;
  std::function<Json(const Part&)> write;
  // The names of the title ("<names>-title") and of the part's fields; empty: the row's own name.
  std::string names = {};
  // Done to the fields' view once it is made (a smaller caption type, say).
  std::function<void(QWidget* fields)> dressFields = {};
};

// A white framed card with its title in bold over the fields of a part record, shown from and reported
// as the row's JSON. A new value of the row fills the fields anew.
template <class Part>
class PartCardControl : public FieldControl {
 public:
  explicit PartCardControl(PartCard<Part> card) : card_(std::move(card)) {}

  QWidget* build(FieldEditor& editor) const override {
    auto* box = new QFrame(editor.host());
    box->setObjectName(editor.objectName());
    box->setStyleSheet("QFrame#" + editor.objectName() +
                       " { border: 1px solid #D5D8E2; border-radius: 8px; background: white; }");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    auto* title = new QLabel(QString::fromStdString(card_.title), box);
    title->setObjectName(QString::fromStdString(namesOf(editor) + "-title"));
    QFont bold = theme::interfaceFont();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    FormLayout layout;
    layout.captionGap = kCaptionGap;
    auto* fields = new FormView(layout, {}, box);
    if (card_.dressFields) card_.dressFields(fields);
    column->addWidget(fields);
    show(*fields, editor, 0);
    return box;
  }
  void fill(QWidget* built, FieldEditor& editor) const override {
    auto* fields = built->findChild<FormView*>();
    const int generation = fields->property(kGeneration).toInt() + 1;
    show(*fields, editor, generation);
  }
  bool captioned() const override { return false; }

 private:
  static constexpr int kCaptionGap = 3;
  static constexpr const char* kGeneration = "orbisaneCardGeneration";

  std::string namesOf(const FieldEditor& editor) const {
    return card_.names.empty() ? editor.objectName().toStdString() : card_.names;
  }

  // The part under the card's names; a new generation fills the fields anew.
  void show(FormView& fields, FieldEditor& editor, int generation) const {
    fields.setProperty(kGeneration, generation);
    showForm<Part>(fields, FormKey{namesOf(editor), std::to_string(generation), {}}, card_.table,
                   card_.read(editor.value()), [&editor, write = card_.write](const Part& next, SaveRule) {
                     editor.report(write(next));
                   });
  }

  PartCard<Part> card_;
};

template <class Part>
Control partCard(PartCard<Part> card) {
  return std::make_shared<PartCardControl<Part>>(std::move(card));
}

}  // namespace orbisane::forms
