/*
 * Builds the title, middle and OK rows of a command picker and keeps pointers to the widgets that
 * change later. The owner lays out the bands and supplies the callbacks. The title band must exist
 * before showTitle() is called, and the middle band before list() or showPage(), since these use
 * the stored pointers unchecked. For a chosen command, the owner fills a page through pageColumn()
 * and hands it to showPage().
 */
#include "views/commands/CommandPickerBands.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "views/commands/CommandCatalogueList.h"
#include "views/controls/DialogParts.h"

namespace orbisane::views::commands {

namespace {

constexpr int kListWidth = 320;
constexpr int kTitleWidth = 760;  // a longer title is cut with an ellipsis

}  // namespace

QWidget* CommandPickerBands::titleBand(QWidget* owner, std::function<void()> close) {
  auto* band = new QWidget(owner);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  title_ = sectionHeading(QString());
  title_->setObjectName(names_ + "-title");
  row->addWidget(title_, 1);
  row->addWidget(dialogCloseButton(names_ + "-close", "Close", close));
  return band;
}

QWidget* CommandPickerBands::middleBand(QWidget* owner,
                                        std::function<void(const SystemCommandDefinition&)> pressed) {
  auto* band = new QWidget(owner);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  list_ = new CommandCatalogueList(names_, band);
  list_->setFixedWidth(kListWidth);
  list_->onPressed = std::move(pressed);
  row->addWidget(list_);
  right_ = new QStackedWidget(band);
  auto* none = new QLabel("Select a command.", right_);
  none->setObjectName(names_ + "-none");
  none->setAlignment(Qt::AlignCenter);
  muteLabel(none);
  // The order of adding matters: this text becomes index 0 and the scroll area index 1, the
  // numbers showPage() switches between.
  right_->addWidget(none);
  parameters_ = new QScrollArea(right_);
  parameters_->setObjectName(names_ + "-parameters");
  parameters_->setWidgetResizable(true);
  parameters_->setFrameShape(QFrame::NoFrame);
  whiten(parameters_->viewport());
  right_->addWidget(parameters_);
  row->addWidget(right_, 1);
  return band;
}

QWidget* CommandPickerBands::doneBand(QWidget* owner, std::function<void()> done, bool takesEnter) const {
  auto* band = new QWidget(owner);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  QPushButton* button = accentButton("OK");
  button->setObjectName(names_ + "-done");
  // In a dialog a push button is auto-default unless told otherwise, and could then be triggered
  // by Enter.
  if (!takesEnter) button->setAutoDefault(false);
  // The callback is moved into the connection, so it lives as long as the button and does not
  // depend on this object. It must not be empty.
  QObject::connect(button, &QPushButton::clicked, button, [done = std::move(done)] { done(); });
  row->addWidget(button);
  return band;
}

void CommandPickerBands::showTitle(const SystemCommandDefinition* command) {
  const QString full =
      command ? "Command - " + QString::fromStdString(command->title) : QStringLiteral("Command");
  // Measured in the label's own font; a title that fits within 760 pixels is left whole.
  title_->setText(title_->fontMetrics().elidedText(full, Qt::ElideRight, kTitleWidth));
  title_->setToolTip(command ? full : QString());
}

QVBoxLayout* CommandPickerBands::pageColumn(QWidget* page, const SystemCommandDefinition& command) const {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 8, 8);
  column->setSpacing(theme::kFieldGap);
  QLabel* description = mutedLabel(QString::fromStdString(command.description));
  description->setObjectName(names_ + "-description");
  description->setWordWrap(true);
  column->addWidget(description);
  return column;
}

void CommandPickerBands::showPage(QWidget* page) {
  // The editors of the page shown before go with their widget.
  delete parameters_->takeWidget();
  // The old page is already deleted at this point, so its editors must not be used after this
  // call, whether or not a new page follows.
  if (page == nullptr) {
    right_->setCurrentIndex(0);
    return;
  }
  // The scroll area takes ownership of the page, which is why the next call can take it out and
  // delete it.
  parameters_->setWidget(page);
  right_->setCurrentIndex(1);
}

}  // namespace orbisane::views::commands
