#include "views/inspector/PropertiesPane.h"

#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "document/EditorShellPageState.h"

namespace orbisane::views::inspector {

PropertiesPane::PropertiesPane(document::EditorShellPageState& state, HelpCallback onHelp,
                               QWidget* parent)
    : QWidget(parent), state_(state), onHelp_(std::move(onHelp)) {
  setObjectName("properties-pane");
  auto* layout = new QVBoxLayout(this);
  fallback_ = new QLabel(this);
  fallback_->setObjectName("properties-fallback");
  fallback_->setWordWrap(true);
  layout->addWidget(fallback_);
  layout->addStretch(1);
}

PropertiesPane::~PropertiesPane() = default;

void PropertiesPane::showSelection(const InspectorSelection& selection) {
  QString text = "Properties panel - not built yet";
  if (selection.label) text += "\nSelected: " + *selection.label;
  fallback_->setText(text);
}

}  // namespace orbisane::views::inspector
