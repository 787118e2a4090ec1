/*
 * Shows the sheets of the dialog state as rows of buttons and hands clicks back through the
 * callbacks, without changing the state itself. The constructor makes the frame, the empty text
 * and the buttons once; showState then brings them in line with the state it is given. It remakes
 * the rows only when the ids or their order differ from those shown, and otherwise rewrites the
 * texts and styles in place. The row widgets and the shown ids run in parallel, one entry per
 * sheet in sheet order.
 */
#include "views/logic/LogicFunctionsList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/LogicSheetEdits.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/PlainTextLabel.h"
#include "views/logic/LogicDialogFields.h"
#include "views/logic/LogicStudioDialogState.h"

namespace orbisane::views::logic {

namespace {

constexpr int kStateColumn = 64;

QString qt(const std::string& text) { return QString::fromStdString(text); }

QString rowStyle(bool selected) {
  return selected ? QStringLiteral(
                        "QPushButton { text-align: left; border: none; border-radius: 6px; "
                        "background: rgba(90, 63, 240, 26); padding: 6px 8px; }")
                  : QStringLiteral(
                        "QPushButton { text-align: left; border: none; border-radius: 6px; "
                        "background: transparent; padding: 6px 8px; }"
                        "QPushButton:hover { background: #F5F5F7; }");
}

}  // namespace

LogicFunctionsList::LogicFunctionsList(Actions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  QLabel* heading = new QLabel(QStringLiteral("FUNCTIONS"), this);
  heading->setFont(logicFont(11, QFont::DemiBold));
  heading->setObjectName("logic-studio-functions-heading");
  column->addWidget(heading);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("logic-studio-sheets-list");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  rowsHost_ = new QWidget(scroll);
  rows_ = new QVBoxLayout(rowsHost_);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2);
  empty_ = mutedLabel(QStringLiteral("No logic functions yet."));
  empty_->setObjectName("logic-studio-sheets-empty");
  rows_->addWidget(empty_);
  // The stretch stays the last item and pushes the rows to the top; rebuildRows counts on it being
  // there.
  rows_->addStretch(1);
  scroll->setWidget(rowsHost_);
  column->addWidget(scroll, 1);

  auto* buttonRow = new QWidget(this);
  auto* buttons = new FlowLayout(buttonRow, 6, 6);
  buttons->setContentsMargins(0, 0, 0, 0);
  QPushButton* add = accentButton(QStringLiteral("Add"));
  add->setObjectName("logic-studio-add-sheet");
  add->setIcon(theme::icon("add", Qt::white, 16));
  clone_ = plainButton(QStringLiteral("Clone Function"));
  clone_->setObjectName("logic-studio-clone-sheet");
  remove_ = plainButton(QStringLiteral("Remove"));
  remove_->setObjectName("logic-studio-remove-sheet");
  for (QPushButton* button : {add, clone_, remove_}) {
    button->setAutoDefault(false);
    button->setMinimumWidth(button->sizeHint().width());
    buttons->addWidget(button);
  }
  column->addWidget(buttonRow);
  connect(add, &QPushButton::clicked, this, [this] { actions_.add(); });
  connect(clone_, &QPushButton::clicked, this, [this] { actions_.clone(); });
  connect(remove_, &QPushButton::clicked, this, [this] { actions_.remove(); });
}

QWidget* LogicFunctionsList::makeRow(const std::string& id) {
  auto* row = new QPushButton(rowsHost_);
  row->setObjectName(qt("logic-studio-sheet-row-" + id));
  row->setCursor(Qt::PointingHandCursor);
  row->setAutoDefault(false);
  row->setMinimumHeight(32);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(8, 0, 8, 0);
  auto* name = plainTextLabel(QString(), row);  // a function's name shows as written
  name->setObjectName("name");
  name->setFont(logicFont(12.5));
  // Ignored makes the row's width independent of the name's length, so a long name cannot widen
  // the list.
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* enabled = new QLabel(row);
  enabled->setObjectName("enabled");
  enabled->setFont(logicFont(11));
  enabled->setFixedWidth(kStateColumn);
  enabled->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The labels cover the button, so clicks have to pass through them to reach the row.
  for (QLabel* label : {name, enabled}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  line->addWidget(name, 1);
  line->addWidget(enabled);
  // The id is captured by value, since the sheet it came from may be gone by the time of a click.
  connect(row, &QPushButton::clicked, this, [this, id] { actions_.select(id); });
  return row;
}

void LogicFunctionsList::rebuildRows(const LogicStudioDialogState& state) {
  // Deleting a row also takes it out of the layout, so the empty text and the stretch are what
  // remain.
  for (QWidget* row : rowWidgets_) delete row;
  rowWidgets_.clear();
  shownIds_.clear();
  for (const LogicSheet& sheet : state.sheets) {
    QWidget* row = makeRow(sheet.id());
    // Goes in just before the stretch: with the empty text and the stretch alone the count is 2,
    // so the first row lands at index 1.
    rows_->insertWidget(rows_->count() - 1, row);
    rowWidgets_.push_back(row);
    shownIds_.push_back(sheet.id());
  }
}

void LogicFunctionsList::showState(const LogicStudioDialogState& state) {
  std::vector<std::string> ids;
  for (const LogicSheet& sheet : state.sheets) ids.push_back(sheet.id());
  // After this line there is one row per sheet in the same order, which the indexing below needs.
  if (ids != shownIds_) rebuildRows(state);
  for (std::size_t i = 0; i < state.sheets.size(); ++i) {
    const LogicSheet& sheet = state.sheets[i];
    QWidget* row = rowWidgets_[i];
    const QString text = qt(logicSheetRowText(sheet, i));
    auto* name = row->findChild<QLabel*>("name");
    // The name is cut to 170 pixels with an ellipsis, and the tooltip keeps it whole.
    name->setText(name->fontMetrics().elidedText(text, Qt::ElideRight, 170));
    name->setToolTip(text);
    row->findChild<QLabel*>("enabled")->setText(sheet.enabled() ? "Enabled" : "Disabled");
    const QString style = rowStyle(state.selectedSheetId == sheet.id());
    // Setting a style sheet makes Qt style the row anew, so it is skipped while the row's look
    // stays the same.
    if (row->styleSheet() != style) row->setStyleSheet(style);
  }
  empty_->setVisible(state.sheets.empty());
  const bool selected = state.selectedSheet() != nullptr;
  clone_->setEnabled(selected);
  remove_->setEnabled(selected);
}

}  // namespace orbisane::views::logic
