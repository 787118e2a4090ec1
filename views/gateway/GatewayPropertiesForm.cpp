#include "views/gateway/GatewayPropertiesForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/EditorShellPageState.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/gateway/GatewayPropertyGrid.h"
#include "views/gateway/UsersDialog.h"

namespace orbisane::views::gateway {

namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct ViewToggle {
  GatewayViewMode mode;
  const char* name;
  const char* text;
  const char* tip;
};

constexpr ViewToggle kViewToggles[] = {
    {GatewayViewMode::Categorized, "gateway-view-categorized", "Categories", "Categorized"},
    {GatewayViewMode::Alphabetical, "gateway-view-alphabetical", "A-Z", "Alphabetical"},
    {GatewayViewMode::DeclarationOrder, "gateway-view-declaration-order", "Order", "Declaration order"},
};

std::vector<QString> cloudPolicyTexts() {
  std::vector<QString> texts;
  for (std::string_view policy : GatewayPropertyRows::cloudPolicies()) texts.push_back(qText(policy));
  return texts;
}

}  // namespace

GatewayPropertiesForm::GatewayPropertiesForm(document::EditorShellPageState& state,
                                             std::optional<GatewaySeed> seed, inspector::HelpCallback onHelp,
                                             const std::vector<PanelSpec>& panels,
                                             const std::vector<PageSpec>& pages, QWidget* parent)
    : QWidget(parent), state_(state), onHelp_(std::move(onHelp)), panels_(panels), pages_(pages) {
  setObjectName("gateway-properties-form");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(buildToolbar());
  scroll_ = new QScrollArea;
  scroll_->setObjectName("gateway-property-grid");
  scroll_->setWidgetResizable(true);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_, 1);
  load(seed);
  // The first help once the first frame is drawn.
  QTimer::singleShot(0, this, [this] {
    if (form_.firstHelpReported) return;
    form_.firstHelpReported = true;
    reportHelp("System Name");
  });
}

GatewayPropertiesForm::~GatewayPropertiesForm() = default;

void GatewayPropertiesForm::showSeed(const std::optional<GatewaySeed>& seed) {
  if (seed == known_) return;
  load(seed);
}

void GatewayPropertiesForm::load(const std::optional<GatewaySeed>& seed) {
  form_.load(seed);
  known_ = seed;
  reported_ = form_.currentSnapshot();
  rebuildGrid();
}

QWidget* GatewayPropertiesForm::buildToolbar() {
  auto* bar = new QWidget;
  bar->setObjectName("gateway-view-toolbar");
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(8, 4, 8, 0);
  for (const ViewToggle& toggle : kViewToggles) {
    auto* button = new QToolButton;
    button->setObjectName(toggle.name);
    button->setText(toggle.text);
    button->setToolTip(toggle.tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, mode = toggle.mode] { setViewMode(mode); });
    viewButtons_.emplace_back(toggle.mode, button);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  return bar;
}

void GatewayPropertiesForm::rebuildGrid() {
  for (auto& [mode, button] : viewButtons_) button->setChecked(mode == form_.viewMode);
  discardLater(scroll_->takeWidget());
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  using Kind = GatewayGridEntry::Kind;
  for (const GatewayGridEntry& entry :
       GatewayPropertyRows::grid(form_.shown, form_.viewMode, form_.collapsed)) {
    if (entry.kind == Kind::Header) {
      rows->addWidget(categoryHeader(entry.category, entry.collapsed,
                                     [this, name = entry.category] { toggleCategory(name); }));
    } else if (entry.kind == Kind::Notice) {
      rows->addWidget(remoteAccessNotice());
    } else {
      const GatewayPropertyRow& row = *entry.row;
      rows->addWidget(propertyRow(row, buildEditor(row), [this, title = row.label] { reportHelp(title); }));
    }
  }
  rows->addStretch(1);
  scroll_->setWidget(content);
}

QWidget* GatewayPropertiesForm::buildEditor(const GatewayPropertyRow& row) {
  switch (row.editor) {
    case GatewayEditor::Text:
      return textEditor(row, QString::fromStdString(form_.shown.*row.text),
                        [this, member = row.text](const QString& text) {
                          form_.shown.*member = text.toStdString();
                          report();
                        });
    case GatewayEditor::CloudPolicy:
      return choiceEditor(
          row, cloudPolicyTexts(), QString::fromStdString(form_.shown.cloudPolicy), [this](int index) {
            form_.shown.cloudPolicy =
                std::string(GatewayPropertyRows::cloudPolicies().at(static_cast<std::size_t>(index)));
            report();
            rebuildGrid();
          });
    case GatewayEditor::TimeServer:
      return choiceEditor(row, {"Enabled", "Disabled"},
                          form_.shown.timeServerEnabled ? "Enabled" : "Disabled", [this](int index) {
                            form_.shown.timeServerEnabled = index == 0;
                            report();
                            rebuildGrid();
                          });
    case GatewayEditor::Users: return usersEditor(row, form_.users.size(), [this] { openUsersDialog(); });
  }
  return nullptr;
}

void GatewayPropertiesForm::setViewMode(GatewayViewMode mode) {
  form_.viewMode = mode;
  rebuildGrid();
}

void GatewayPropertiesForm::toggleCategory(std::string_view name) {
  if (const auto found = form_.collapsed.find(name); found != form_.collapsed.end()) {
    form_.collapsed.erase(found);
  } else {
    form_.collapsed.emplace(name);
  }
  rebuildGrid();
}

void GatewayPropertiesForm::openUsersDialog() {
  UsersDialog dialog(form_.users, panels_, pages_, this);
  dialog.exec();
  report();
  rebuildGrid();
}

void GatewayPropertiesForm::reportHelp(std::string_view title) {
  if (onHelp_) onHelp_({qText(title), qText(GatewayPropertyRows::helpFor(title))});
}

void GatewayPropertiesForm::report() {
  GatewaySeed snapshot = form_.currentSnapshot();
  if (snapshot == reported_) return;
  reported_ = snapshot;
  known_ = snapshot;  // the state hands these back: no reload
  state_.gatewayFormEdited(std::move(snapshot));
}

// The gateway form of the properties pane: made once for the pane and handed the project's gateway
// settings on refresh.
namespace {

std::optional<GatewaySeed> savedGateway(const document::EditorShellPageState& state) {
  if (!state.project) return std::nullopt;
  return state.project->gateway;
}

const bool registered =
    forms::registerPropertyForm("GatewayPropertiesForm", [](const forms::PropertyFormSite& site) {
      auto* form = new GatewayPropertiesForm(site.state, savedGateway(site.state), site.onHelp,
                                             site.state.panels, site.state.pages);
      return forms::PropertyForm{
          form, [form](const forms::PropertyFormSite& next) { form->showSeed(savedGateway(next.state)); }};
    });

}  // namespace

}  // namespace orbisane::views::gateway
