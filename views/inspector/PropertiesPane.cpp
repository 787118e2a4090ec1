#include "views/inspector/PropertiesPane.h"

#include <utility>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "document/EditorShellPageState.h"
#include "models/UserAccess.h"
#include "views/controls/ProjectKnxAddressesScope.h"
#include "views/controls/ProjectUsersScope.h"
#include "views/inspector/PropertiesPaneDerivations.h"
#include "views/inspector/PropertiesPaneHelp.h"
#include "views/inspector/PropertiesPaneHelpPanel.h"
#include "views/inspector/PropertiesPaneRows.h"

namespace orbisane::views::inspector {

namespace {

constexpr int kHeaderPixels = 13;
constexpr int kFallbackPixels = 12;

QLabel* header(QWidget* parent) {
  auto* label = new QLabel("Properties", parent);
  label->setObjectName("properties-header");
  QFont font = label->font();
  font.setPixelSize(kHeaderPixels);
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* fallbackLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("properties-fallback");
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(kFallbackPixels);
  label->setFont(font);
  label->setStyleSheet("color: #8a8a8a;");
  return label;
}

}  // namespace

PropertiesPane::PropertiesPane(document::EditorShellPageState& state, HelpCallback onHelp, QWidget* parent)
    : QWidget(parent), state_(state), onHelp_(std::move(onHelp)) {
  setObjectName("properties-pane");
  users_ = new ProjectUsersScope(this);
  knxAddresses_ = new ProjectKnxAddressesScope(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* title = header(this);
  title->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(title);

  auto* body = new QScrollArea(this);
  body->setObjectName("properties-body");
  body->setWidgetResizable(true);
  body->setFrameShape(QFrame::NoFrame);
  // In a low pane the form gives way before the help below it.
  QSizePolicy yielding = body->sizePolicy();
  yielding.setVerticalPolicy(QSizePolicy::Ignored);
  body->setSizePolicy(yielding);
  auto* content = new QWidget(body);
  content_ = new QVBoxLayout(content);
  content_->setContentsMargins(0, 0, 0, 0);
  fallback_ = fallbackLabel(content);
  content_->addWidget(fallback_, 1);
  body->setWidget(content);
  layout->addWidget(body, 1);

  helpPanel_ = new PropertyHelpPanel(this);
  layout->addWidget(helpPanel_);
  // The forms are made on the first refresh; until then the pane reads as with nothing selected.
  showFallback({}, true);
  helpPanel_->setHelp(paneHelp({}, state_.pages, state_.objects));
}

PropertiesPane::~PropertiesPane() = default;

void PropertiesPane::showSelection(const InspectorSelection& selection) {
  const PaneFormContext context = contextFor(selection);
  refreshScopes(context);
  const bool gatewaySelected = context.nodeId.toStdString() == gatewayFormRow().nodeId;
  showGatewayForm(context, gatewaySelected);
  const std::optional<Choice> choice = gatewaySelected ? std::nullopt : choose(context);
  showForm(choice, context);
  showFallback(selection, !gatewaySelected && !choice);
  helpPanel_->setHelp(paneHelp(selection, state_.pages, state_.objects));
}

PaneFormContext PropertiesPane::contextFor(const InspectorSelection& selection) const {
  return paneFormSite(state_, onHelp_, selection.nodeId.value_or(QString()),
                      selectedPage(selection.nodeId, state_.pages),
                      selectedObject(selection.nodeId, state_.objects), state_.liveGatewaySettings());
}

std::optional<PropertiesPane::Choice> PropertiesPane::choose(const PaneFormContext& context) const {
  if (context.page != nullptr) {
    const PageFormRow& row = pageFormRow();
    return Choice{pageFormKey(*context.page), &row.description};
  }
  if (context.object) {
    const ObjectFormRow& row = objectFormRow(context.object->type);
    return Choice{objectFormKey(*context.object), &row.description};
  }
  const std::string nodeId = context.nodeId.toStdString();
  if (const EngineFormRow* row = engineFormRow(nodeId)) {
    return Choice{*engineFormKey(nodeId), &row->description};
  }
  return std::nullopt;
}

void PropertiesPane::showGatewayForm(const PaneFormContext& context, bool shown) {
  if (gatewayForm_.widget == nullptr) {
    // Made when the gateway node is first selected, then kept with its edits.
    if (!shown) return;
    gatewayForm_ = makePaneForm(context, gatewayFormRow().description);
    content_->insertWidget(0, gatewayForm_.widget);
  } else if (gatewayForm_.refresh) {
    gatewayForm_.refresh(context);
  }
  if (shown && gatewayForm_.widget->isHidden()) scrollToTop();
  gatewayForm_.widget->setVisible(shown);
}

void PropertiesPane::showForm(const std::optional<Choice>& choice, const PaneFormContext& context) {
  // A form keeps what it read of the project open when it was made, and writes it back with its next
  // change: with another project opened, created or closed since, it is made again from this one.
  if (choice && formKey_ == choice->key && formProjectGeneration_ == state_.projectGeneration) {
    if (form_.refresh) form_.refresh(context);
    return;
  }
  dropForm();
  if (!choice) return;
  form_ = makePaneForm(context, *choice->description);
  formKey_ = choice->key;
  formProjectGeneration_ = state_.projectGeneration;
  // Under the gateway form, when that is made.
  content_->insertWidget(gatewayForm_.widget != nullptr ? 1 : 0, form_.widget, 1);
  scrollToTop();
}

void PropertiesPane::rereadForm() { dropForm(); }

// A form that comes into view starts at its top, not where the one before it was scrolled to.
void PropertiesPane::scrollToTop() {
  findChild<QScrollArea*>("properties-body", Qt::FindDirectChildrenOnly)->verticalScrollBar()->setValue(0);
}

// The old form may be the one whose report led here, so it goes once control is back in the event loop.
void PropertiesPane::dropForm() {
  if (form_.widget != nullptr) {
    content_->removeWidget(form_.widget);
    form_.widget->hide();
    form_.widget->deleteLater();
  }
  form_ = {};
  formKey_.reset();
}

void PropertiesPane::refreshScopes(const PaneFormContext& context) {
  users_->setUsers(projectUserOptions(gatewayUsers(context.gatewaySettings)));
  knxAddresses_->setAddresses(state_.engines.knxGroupAddresses);
}

void PropertiesPane::showFallback(const InspectorSelection& selection, bool shown) {
  QString text = "Properties panel - not built yet";
  if (selection.label) text += "\nSelected: " + *selection.label;
  fallback_->setText(text);
  fallback_->setVisible(shown);
}

}  // namespace orbisane::views::inspector
