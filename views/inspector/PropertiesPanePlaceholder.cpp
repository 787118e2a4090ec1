#include "views/inspector/PropertiesPanePlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "views/forms/FormBuilder.h"

namespace orbisane::views::inspector {

namespace {

QString lineText(const FormArgument& argument, const PaneFormContext& context) {
  return QString::fromUtf8(argument.name.data(), static_cast<qsizetype>(argument.name.size())) + ": " +
         (argument.describe ? argument.describe(context) : QString());
}

}  // namespace

PlaceholderForm::PlaceholderForm(const FormDescription& description, const PaneFormContext& context,
                                 QWidget* parent)
    : QWidget(parent), description_(description) {
  setObjectName("placeholder-form");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 8);
  auto* title = new QLabel(
      QString::fromUtf8(description.form.data(), static_cast<qsizetype>(description.form.size())), this);
  title->setObjectName("placeholder-form-title");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  for (const FormArgument& argument : description_.arguments) {
    auto* line = new QLabel(this);
    line->setObjectName(QString::fromStdString("placeholder-argument-" + forms::kebabCase(argument.name)));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(line);
    lines_.push_back(line);
  }
  layout->addStretch(1);
  refresh(context);
}

void PlaceholderForm::refresh(const PaneFormContext& context) {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    lines_[i]->setText(lineText(description_.arguments[i], context));
}

PaneForm placeholderForm(const PaneFormContext& context, const FormDescription& description) {
  auto* form = new PlaceholderForm(description, context);
  return {form, [form](const PaneFormContext& newer) { form->refresh(newer); }};
}

}  // namespace orbisane::views::inspector
