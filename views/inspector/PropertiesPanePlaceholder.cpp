/*
 * Builds a plain widget that shows the form name of a dispatch row in bold, to stand where a form
 * would.
 */
#include "views/inspector/PropertiesPanePlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orbisane::views::inspector {

PlaceholderForm::PlaceholderForm(const FormDescription& description, QWidget* parent) : QWidget(parent) {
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
  // The stretch takes the spare height, so the title stays at the top.
  layout->addStretch(1);
}

PaneForm placeholderForm(const FormDescription& description) {
  // The widget starts without a parent, so the taker of the PaneForm must place or delete it; the
  // empty second member leaves nothing to run on a refresh.
  return {new PlaceholderForm(description), {}};
}

}  // namespace orbisane::views::inspector
