/*
 * Builds the palette's widgets once and from then on only shows, hides and restyles them. The
 * constructor stacks the heading, Add Block, the search and the scrolled groups, and buildGroups
 * fills groups_, which showState later walks. Control runs in a circle: a click or typed text only
 * calls one of the Actions, and nothing on screen opens, closes or filters until showState is
 * called with the changed state. The groups start hidden, so showState has to run once before the
 * entries of an expanded category appear.
 */
#include "views/logic/LogicPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicSheetEdits.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicPaletteItem.h"
#include "views/logic/LogicStudioDialogState.h"

namespace orbisane::views::logic {

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* paletteHeading(QWidget* parent) {
  auto* heading = new QLabel(QStringLiteral("BLOCK PALETTE"), parent);
  QFont font = theme::monospaceFont(11 * 0.75);
  font.setWeight(QFont::DemiBold);
  heading->setFont(font);
  heading->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 138);"));
  return heading;
}

}  // namespace

LogicPalette::LogicPalette(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(paletteHeading(this));
  addBlock_ = accentButton(QStringLiteral("Add Block"));
  addBlock_->setObjectName("logic-studio-add-block");
  addBlock_->setIcon(theme::icon("add", Qt::white, 16));
  addBlock_->setFixedHeight(36);
  // In a QDialog push buttons are auto-default and Enter can press them; switching this off keeps
  // Enter in the search field from adding a block.
  addBlock_->setAutoDefault(false);
  // The palette calls its callbacks without testing them, so each one must be set: an empty
  // std::function throws std::bad_function_call.
  connect(addBlock_, &QPushButton::clicked, this, [this] { actions_.addChosen(); });
  column->addWidget(addBlock_);
  search_ = new QLineEdit(this);
  search_->setObjectName("logic-studio-block-search");
  search_->setPlaceholderText(QStringLiteral("Search blocks..."));
  search_->addAction(theme::icon("search", QColor(0x8C, 0x8C, 0x8C), 16), QLineEdit::LeadingPosition);
  styleFieldInput(search_);
  // textEdited fires for the user's typing but not for setText, so text set by code starts no
  // search.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { actions_.search(text); });
  column->addWidget(search_);
  column->addWidget(buildGroups(), 1);
}

QWidget* LogicPalette::buildGroups() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("logic-studio-palette");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* host = new QWidget(scroll);
  auto* column = new QVBoxLayout(host);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  for (std::string_view category : logicPaletteOrder()) {
    groups_.push_back(buildGroup(category, host));
    column->addWidget(groups_.back().header);
    column->addWidget(groups_.back().items);
  }
  // The stretch takes the height left over, so closed groups stay packed at the top instead of
  // spreading out.
  column->addStretch(1);
  scroll->setWidget(host);
  return scroll;
}

LogicPalette::Group LogicPalette::buildGroup(std::string_view key, QWidget* host) {
  // The result is dereferenced at once, so each key in logicPaletteOrder must have a category in
  // the catalogue.
  const LogicCategory& category = *findLogicCategory(key);
  Group group;
  group.category = std::string(key);
  group.header = new QPushButton(host);
  group.header->setObjectName("logic-studio-palette-group-" + qt(key));
  group.header->setCursor(Qt::PointingHandCursor);
  group.header->setAutoDefault(false);
  group.header->setMinimumHeight(30);
  group.header->setStyleSheet(QStringLiteral("QPushButton { border: none; border-left: 3px solid %1; "
                                             "background: transparent; text-align: left; }"
                                             "QPushButton:hover { background: #F5F5F7; }")
                                  .arg(QColor::fromRgb(category.colour).name()));
  auto* line = new QHBoxLayout(group.header);
  line->setContentsMargins(8, 0, 8, 0);
  line->setSpacing(6);
  group.sign = new QLabel(QStringLiteral("+"), group.header);
  auto* caption = new QLabel(qt(category.title), group.header);
  caption->setFont(logicFont(12.5, QFont::DemiBold));
  // The labels lie over the button; letting the mouse through gives presses and hover to the
  // header itself.
  for (QLabel* label : {group.sign, caption}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  line->addWidget(group.sign);
  line->addWidget(caption, 1);
  // The lambda holds its own copy of the category, since the local group is gone once this
  // function returns.
  connect(group.header, &QPushButton::clicked, this,
          [this, category = group.category] { actions_.toggleGroup(category); });
  group.items = new QWidget(host);
  auto* items = new QVBoxLayout(group.items);
  items->setContentsMargins(0, 0, 0, 4);
  items->setSpacing(0);
  for (std::string_view type : category.types) {
    // Owned strings, because the callbacks below outlive the loop's string views.
    const std::string c(key);
    const std::string t(type);
    auto* item = new LogicPaletteItem(
        c, t, {[this, c, t] { actions_.choose(c, t); }, [this, c, t] { actions_.add(c, t); }}, group.items);
    items->addWidget(item);
    group.entries.push_back(item);
  }
  group.items->hide();
  return group;
}

void LogicPalette::showState(const LogicStudioDialogState& state) {
  addBlock_->setEnabled(state.selectedSheet() != nullptr);
  const std::string query = logicPaletteQuery(state.paletteQuery.c_str());
  const bool searching = !query.empty();
  for (Group& group : groups_) {
    bool anyMatch = false;
    for (LogicPaletteItem* item : group.entries) {
      // Entries are filtered without a search too, so an open group relies on logicPaletteMatches
      // accepting an empty query.
      const bool matches = logicPaletteMatches(item->type(), query);
      anyMatch = anyMatch || matches;
      item->setVisible(matches);
      // Both parts are compared, so a type name listed under two categories is marked only in the
      // chosen one.
      item->setChosen(item->category() == state.selectedPaletteCategory &&
                      item->type() == state.selectedPaletteType);
    }
    // A search opens groups without touching expandedPaletteCategories, so clearing it restores
    // what the user had open. While searching, a group with no match has open true but anyMatch
    // false, and its header and items are both hidden.
    const bool open = searching || state.expandedPaletteCategories.count(group.category) != 0;
    group.header->setVisible(!searching || anyMatch);
    group.items->setVisible(open && (!searching || anyMatch));
    group.sign->setText(open ? QStringLiteral("-") : QStringLiteral("+"));
  }
}

}  // namespace orbisane::views::logic
