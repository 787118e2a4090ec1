/*
 * Builds the whole command catalogue once, at construction, as self-painted buttons in a scrolled
 * column, and keeps a map from command id to button. A click passes the command to the owner's
 * callback and changes no highlight itself; the owner calls setSelected() for that. Selection
 * reaches a row as a dynamic property that its paint code reads, so changing it repaints at most
 * two rows.
 */
#include "views/commands/CommandCatalogueList.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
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

// One command of the list: its title on one line, on a light accent background while selected and a
// light grey one under the mouse. Drawn by itself, so that the hundred rows cost no style sheet.
class CommandRow : public QAbstractButton {
 public:
  CommandRow(const QString& title, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setFont(theme::interfaceFont());
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the row when the mouse enters or leaves, which the underMouse() test in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  // The width is only a modest hint, since the row expands to the list's width; the height is one
  // text line plus 7 pixels above and below.
  QSize sizeHint() const override { return {120, fontMetrics().height() + 2 * kPadding}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background(Qt::transparent);
    // Selection is tested before hover, so a selected row keeps its accent colour under the mouse.
    if (property("selectedCommand").toBool()) {
      background = theme::accentColor();
      // An alpha of 28 out of 255 leaves about 11% of the accent colour over the white surface.
      background.setAlpha(28);
    } else if (underMouse()) {
      background = QColor(0xF1, 0xF2, 0xF6);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(rect(), 6, 6);
    painter.setPen(QColor::fromRgba(theme::kText));
    const QRect inner = rect().adjusted(10, 0, -10, 0);
    painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, inner.width()));
  }

 private:
  static constexpr int kPadding = 7;
};

}  // namespace

void whiten(QWidget* surface) {
  QPalette palette = surface->palette();
  palette.setColor(QPalette::Window, Qt::white);
  surface->setPalette(palette);
  surface->setAutoFillBackground(true);
}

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
      // Commands are picked out per category, so they keep their catalogue order within it; one
      // whose category is not listed gets no row.
      if (command.category != category.id) continue;
      auto* row = new CommandRow(text(command.title), content);
      row->setObjectName(names + "-option-" + text(command.id));
      row->setToolTip(text(command.title));
      // The handler keeps a reference to the catalogue's entry, which must outlive the row. The
      // callback is looked up at the click, so it can be set after construction.
      connect(row, &QAbstractButton::clicked, this, [this, &command] {
        if (onPressed) onPressed(command);
      });
      rows_.emplace(command.id, row);
      column->addWidget(row);
    }
  }
  column->addStretch(1);
  setWidget(content);
  whiten(viewport());
}

void CommandCatalogueList::setSelected(const std::optional<std::string>& commandId) {
  // Visits the old row, then the new one: going from "a" to "b" clears "a" and marks "b". When
  // both are the same id, the row simply stays marked.
  for (const std::optional<std::string>& id : {selected_, commandId}) {
    if (QAbstractButton* shown = id ? row(*id) : nullptr) {
      shown->setProperty("selectedCommand", id == commandId);
      shown->update();
    }
  }
  selected_ = commandId;
}

void CommandCatalogueList::showSelected() {
  if (QAbstractButton* shown = selected_ ? row(*selected_) : nullptr) ensureWidgetVisible(shown, 0, 40);
}

QAbstractButton* CommandCatalogueList::row(const std::string& commandId) const {
  const auto found = rows_.find(commandId);
  return found == rows_.end() ? nullptr : found->second;
}

}  // namespace orbisane::views::commands
