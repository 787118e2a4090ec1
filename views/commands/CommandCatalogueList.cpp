#include "views/commands/CommandCatalogueList.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "theme/Palette.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::commands {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QLabel* categoryHeader(const SystemCommandCategory& category, const QString& names) {
  QLabel* header = mutedLabel(text(category.title).toUpper(), 0.85);
  header->setObjectName(names + "-category-" + text(category.id));
  header->setContentsMargins(10, 10, 10, 4);
  return header;
}

}  // namespace

CommandCatalogueList::CommandCatalogueList(const QString& names, QWidget* parent) : QScrollArea(parent) {
  setObjectName(names + "-list");
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  build(names);
}

void CommandCatalogueList::build(const QString& names) {
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 8);
  column->setSpacing(0);
  for (const SystemCommandCategory& category : systemCommandCategories()) {
    column->addWidget(categoryHeader(category, names));
    for (const SystemCommandDefinition& command : systemCommandDefinitions()) {
      if (command.category != category.id) continue;
      auto* row = new QPushButton(text(command.title), content);
      row->setObjectName(names + "-option-" + text(command.id));
      row->setFont(theme::interfaceFont());
      row->setCursor(Qt::PointingHandCursor);
      row->setFlat(true);
      row->setProperty("selectedCommand", false);
      connect(row, &QPushButton::clicked, this, [this, &command] {
        if (onPressed) onPressed(command);
      });
      rows_.emplace(command.id, row);
      column->addWidget(row);
    }
  }
  column->addStretch(1);
  QColor highlight = theme::accentColor();
  highlight.setAlpha(28);
  content->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; border-radius: 6px;"
                                        " padding: 7px 10px; background: transparent; }"
                                        "QPushButton:hover { background: #F1F2F6; }"
                                        "QPushButton[selectedCommand=\"true\"] { background: %1; }")
                             .arg(highlight.name(QColor::HexArgb)));
  setWidget(content);
}

void CommandCatalogueList::setSelected(const std::optional<std::string>& commandId) {
  if (QPushButton* before = selected_ ? row(*selected_) : nullptr) paintRow(before, false);
  selected_ = commandId;
  if (QPushButton* now = selected_ ? row(*selected_) : nullptr) paintRow(now, true);
}

QPushButton* CommandCatalogueList::row(const std::string& commandId) const {
  const auto found = rows_.find(commandId);
  return found == rows_.end() ? nullptr : found->second;
}

void CommandCatalogueList::paintRow(QPushButton* row, bool selected) const {
  row->setProperty("selectedCommand", selected);
  // The list's one style sheet picks the row's look by the property.
  row->style()->unpolish(row);
  row->style()->polish(row);
}

}  // namespace orbisane::views::commands
