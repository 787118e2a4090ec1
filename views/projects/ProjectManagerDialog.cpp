/*
 * Shows the projects as a searchable list beside a rail of actions, and carries those actions out
 * on the list and the project files. The selection is an index into projects_, so an action that
 * adds, removes or renames an entry also rebuilds the cards. Prompts and callbacks run other code
 * that may close or destroy the dialog, so actions test a QPointer to it, then stillShown(),
 * before they go on. Where an action catches a failure, it reports it in the message bar and
 * leaves the dialog open.
 */
#include "views/projects/ProjectManagerDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <system_error>

#include "models/ProjectListRules.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"
#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Palette.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/MessageBar.h"
#include "views/controls/ProjectManagerDialogWidgets.h"
#include "views/controls/RetiredWidget.h"
#include "views/controls/RowsTogether.h"
#include "views/controls/TappableRow.h"
#include "views/projects/NameDialog.h"
#include "views/projects/ProjectWizardDialog.h"

namespace orbisane::views {

namespace fs = std::filesystem;

namespace {

// The picture and the rail have fixed widths; the main column takes what is left of the dialog.
constexpr int kHeroWidth = 340;
constexpr int kRailWidth = 150;
constexpr QRgb kNearBlack = 0xFF1F2129;
constexpr QRgb kMutedText = 0xFF6B7080;
constexpr QRgb kDisabledGrey = 0xFFA3A6B0;
constexpr QRgb kCardBorder = 0xFFE5E5E5;

QString qText(const std::string& text) { return QString::fromStdString(text); }
std::string stdText(const QString& text) { return text.toStdString(); }

// The text of a failure as the file system or the project file service raised it.
QString errorText(const std::exception& error) {
  // A file system error is put together from its code and first path, such as "No such file or
  // directory: /a/b", instead of the library's longer what() text.
  if (const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&error)) {
    std::string text = fileError->code().message();
    if (!fileError->path1().empty()) text += ": " + platform::utf8OfPath(fileError->path1());
    return qText(text);
  }
  return qText(error.what());
}

// A prompt's answer trimmed; none when the prompt was cancelled or the answer is blank.
std::optional<std::string> trimmedAnswer(const std::optional<QString>& typed) {
  if (!typed) return std::nullopt;
  std::string answer = text::trim(stdText(*typed));
  if (answer.empty()) return std::nullopt;
  return answer;
}

// The file's size for its card, or "" when there is no file or it cannot be read.
std::string fileSizeOf(const ProjectEntry& entry) {
  if (!entry.file) return {};
  std::error_code error;
  // The overload with an error code does not throw, so a file that has gone costs the card its
  // size line and not the whole list.
  const auto size = fs::file_size(*entry.file, error);
  return error ? std::string() : formatFileSize(static_cast<std::int64_t>(size));
}

QLabel* styledLabel(const QString& text, const QFont& font, QRgb color) {
  auto* label = new QLabel(text);
  label->setFont(font);
  // name() gives the colour as #rrggbb, so the alpha part of the value has no effect here.
  label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(color).name()));
  return label;
}

}  // namespace

// One rail action: a tinted square with its icon over its label. A disabled action is grey and
// ignores clicks.
class RailAction : public QAbstractButton {
 public:
  static constexpr int kSquare = 34;

  RailAction(const QString& label, LineIcon icon, QWidget* parent = nullptr)
      : QAbstractButton(parent), icon_(icon) {
    setText(label);
    // The 16 pixels taken off are the rail's side margins, 12 on the left and 4 on the right,
    // which leaves 134 for the action.
    setFixedSize(kRailWidth - 16, 58);
    setCursor(Qt::PointingHandCursor);
    // The action can be reached with Tab, but a click on it does not take the focus from the
    // search field.
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QColor accent = theme::accentColor();
    QColor tint = enabled ? accent : QColor(0xEE, 0xEF, 0xF2);
    // The tint is the accent colour at low opacity, stronger under the mouse: 44 of 255 instead of
    // 26.
    if (enabled) tint.setAlpha(underMouse() ? 44 : 26);
    // Centres the square: with a width of 134 the left edge is at (134 - 34) / 2 = 50.
    const QRectF square((width() - kSquare) / 2.0, 2, kSquare, kSquare);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(square, 9, 9);
    paintLineIcon(painter, icon_, square.adjusted(7, 7, -7, -7),
                  enabled ? accent : QColor::fromRgba(kDisabledGrey));
    painter.setPen(QColor::fromRgba(enabled ? kNearBlack : kDisabledGrey));
    painter.setFont(sizedFont(this, 12, QFont::Medium));
    painter.drawText(QRectF(0, square.bottom() + 3, width(), 18), Qt::AlignHCenter | Qt::AlignTop, text());
  }

  // The tint depends on underMouse(), so entering and leaving each ask for a repaint.
  void enterEvent(QEnterEvent* event) override {
    QAbstractButton::enterEvent(event);
    update();
  }
  void leaveEvent(QEvent* event) override {
    QAbstractButton::leaveEvent(event);
    update();
  }

 private:
  LineIcon icon_;
};

// One saved project in the list. A click selects its entry, a double click opens it.
class ProjectCard : public TappableRow<QFrame> {
 public:
  // The index is the entry's place in projects_, not the card's place in the list. Both handlers
  // keep copies of it and of the callback, so a card is valid only until entries move; the list
  // must then be rebuilt.
  ProjectCard(const ProjectEntry& entry, std::size_t index, const std::function<void(std::size_t)>& onSelect,
              const std::function<void(std::size_t)>& onOpen, QWidget* parent = nullptr)
      : TappableRow([onSelect, index] { onSelect(index); }, [onOpen, index] { onOpen(index); }, parent),
        index_(index) {
    setObjectName(qText("project-card-" + entry.name));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    row->addWidget(houseSquare(), 0, Qt::AlignTop);
    row->addLayout(textColumn(entry), 1);
  }

  std::size_t index() const { return index_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = selected() ? 2 : 1;
    painter.setPen(QPen(selected() ? theme::accentColor() : QColor::fromRgba(kCardBorder), border));
    painter.setBrush(Qt::white);
    // The outline is drawn along its middle, so the rectangle is inset by half its width: 1 pixel
    // for a selected card, 0.5 otherwise. Without that the outer half would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 12,
                            12);
  }

 private:
  static QLabel* houseSquare() {
    constexpr int kSize = 40;
    // The picture has 80 by 80 pixels at a ratio of 2, so it is drawn in 40 by 40 units and stays
    // sharp on a dense screen.
    QPixmap pixmap(kSize * 2, kSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xEE, 0xEF, 0xF3));
    painter.drawRoundedRect(QRectF(0, 0, kSize, kSize), 10, 10);
    paintLineIcon(painter, LineIcon::house, QRectF(9, 9, 22, 22), QColor(0x6B, 0x70, 0x80));
    // Painting has to end before the pixmap is handed to the label, because a painter may not stay
    // active on a pixmap that is being copied.
    painter.end();
    auto* square = new QLabel;
    square->setPixmap(pixmap);
    square->setFixedSize(kSize, kSize);
    return square;
  }

  QVBoxLayout* textColumn(const ProjectEntry& entry) {
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    auto* name = styledLabel(qText(entry.name), sizedFont(this, 16, QFont::Bold), kNearBlack);
    // A label would otherwise guess the format, and a name that contains tags would be shown as
    // rich text.
    name->setTextFormat(Qt::PlainText);
    nameRow->addWidget(name);
    auto* chip = styledLabel("Project", sizedFont(this, 11, QFont::Medium), kMutedText);
    chip->setStyleSheet("color: #6B7080; border: 1px solid #C9CCD6; border-radius: 6px; padding: 0px 6px;");
    nameRow->addWidget(chip, 0, Qt::AlignVCenter);
    nameRow->addStretch(1);
    column->addLayout(nameRow);

    auto* owner = styledLabel(qText(projectOwnerLine(entry)), sizedFont(this, 13), 0xFF4A4E5A);
    owner->setTextFormat(Qt::PlainText);
    column->addWidget(owner);
    column->addWidget(styledLabel(qText("Last Updated : " + formatTimestamp(entry.modified)),
                                  sizedMonospaceFont(12), kMutedText));
    // A project without a file, or whose size cannot be read, gets no size line at all.
    if (const std::string size = fileSizeOf(entry); !size.empty()) {
      QLabel* sizeLine = styledLabel(qText("File Size : " + size), sizedMonospaceFont(12), kMutedText);
      sizeLine->setObjectName(qText("project-file-size-" + entry.name));
      column->addWidget(sizeLine);
    }
    return column;
  }

  std::size_t index_;
};

// The order of the three steps matters: buildLayout makes the search field, the list layout and
// the rail actions that rebuildList and refreshRail then use.
ProjectManagerDialog::ProjectManagerDialog(std::vector<ProjectEntry>& projects,
                                           std::optional<fs::path> activeProjectPath,
                                           ProjectManagerCallbacks callbacks, QWidget* parent)
    : QDialog(parent),
      projects_(projects),
      activeProjectPath_(std::move(activeProjectPath)),
      callbacks_(std::move(callbacks)) {
  setObjectName("project-manager-dialog");
  setWindowTitle("Project Manager");
  setModal(true);
  setFixedSize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  theme::withProjectManagerFont(this);
  buildLayout();
  rebuildList();
  refreshRail();
  closeOnOutsideClick(this);
}

ProjectManagerDialog::~ProjectManagerDialog() = default;

void ProjectManagerDialog::buildLayout() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(new HeroPicture(kHeroWidth));
  columns->addWidget(buildRail());
  auto* separator = new QFrame;
  separator->setFixedWidth(1);
  separator->setStyleSheet("background: #ECEDF1;");
  columns->addWidget(separator);
  columns->addWidget(buildMainColumn(), 1);
}

// Builds the rail from a table whose order is the order on screen. A new action needs a row with
// its handler, and needsSelection set if it works on the selected project.
QWidget* ProjectManagerDialog::buildRail() {
  struct Row {
    const char* label;
    LineIcon icon;
    void (ProjectManagerDialog::*action)();
    bool needsSelection;
  };
  static const Row rows[] = {
      {"Create New", LineIcon::plus, &ProjectManagerDialog::createNew, false},
      {"Open", LineIcon::openFolder, &ProjectManagerDialog::openSelected, true},
      {"Close Project", LineIcon::cancel, &ProjectManagerDialog::closeProject, false},
      {"Rename", LineIcon::pencil, &ProjectManagerDialog::rename, true},
      {"Import", LineIcon::downloadToFile, &ProjectManagerDialog::importProject, false},
      {"Export", LineIcon::uploadFromFile, &ProjectManagerDialog::exportProject, true},
      {"From Gateway", LineIcon::cloudDownload, &ProjectManagerDialog::openFromGateway, false},
      {"Clone", LineIcon::copy, &ProjectManagerDialog::clone, true},
      {"Remove", LineIcon::bin, &ProjectManagerDialog::remove, true},
  };

  auto* rail = new QWidget;
  rail->setFixedWidth(kRailWidth);
  auto* layout = new QVBoxLayout(rail);
  layout->setContentsMargins(12, 20, 4, 8);
  layout->setSpacing(10);
  layout->addWidget(brandHeader(28));
  layout->addWidget(divider());

  auto* actions = new QWidget;
  auto* actionColumn = new QVBoxLayout(actions);
  actionColumn->setContentsMargins(0, 0, 0, 0);
  actionColumn->setSpacing(1);
  for (const Row& row : rows) {
    auto* action = new RailAction(row.label, row.icon);
    connect(action, &QAbstractButton::clicked, this, row.action);
    actionColumn->addWidget(action);
    // These are the actions that refreshRail switches with the selection.
    if (row.needsSelection) selectionActions_.push_back(action);
    // Close Project depends on whether a project is open, not on the selection, so refreshRail
    // handles it through its own pointer.
    if (row.action == &ProjectManagerDialog::closeProject) closeProjectAction_ = action;
  }
  actionColumn->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(actions);
  layout->addWidget(scroll, 1);
  return rail;
}

QWidget* ProjectManagerDialog::buildTitleRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title = styledLabel("Project Manager", sizedFont(this, 26, QFont::Bold), theme::kAccent);
  layout->addWidget(title, 1);
  layout->addWidget(dialogCloseButton("project-manager-close-button", "Close", [this] { reject(); }), 0,
                    Qt::AlignTop);
  return row;
}

QWidget* ProjectManagerDialog::buildMainColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(28, 22, 28, 20);
  layout->setSpacing(8);
  layout->addWidget(buildTitleRow());
  layout->addWidget(
      styledLabel("Manage and access your automation projects.", sizedFont(this, 14), kMutedText));
  layout->addSpacing(6);
  layout->addWidget(divider());
  layout->addSpacing(6);
  layout->addWidget(styledLabel("Recent Projects", sizedFont(this, 18, QFont::Bold), kNearBlack));

  QLabel* path = styledLabel(qText(platform::utf8OfPath(ProjectFileService::projectsDirectory())),
                             sizedMonospaceFont(12), kMutedText);
  path->setObjectName("project-manager-projects-path");
  // The path can be selected with the mouse and copied.
  path->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(path);
  layout->addSpacing(4);

  searchField_ = new QLineEdit;
  searchField_->setObjectName("project-manager-search-field");
  searchField_->setPlaceholderText("Search Projects....");
  searchField_->addAction(lineIcon(LineIcon::search, QColor::fromRgba(kMutedText), 18),
                          QLineEdit::LeadingPosition);
  searchField_->setFont(sizedFont(this, 14));
  searchField_->setMinimumHeight(theme::kInputHeight);
  searchField_->setStyleSheet(
      "QLineEdit { border: 1px solid #D5D8E2; border-radius: 10px; padding: 0 8px; background: white; }"
      "QLineEdit:focus { border: 2px solid #5A3FF0; }");
  // Each change of the text makes the cards anew. The selection is left alone, so a selected
  // project that the search hides stays selected and is marked again when its card returns.
  connect(searchField_, &QLineEdit::textChanged, this, [this] { rebuildList(); });
  layout->addWidget(searchField_);
  layout->addSpacing(6);

  listHost_ = new QWidget;
  listHost_->setObjectName("project-manager-list");
  listLayout_ = new QVBoxLayout(listHost_);
  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(10);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(listHost_);
  layout->addWidget(scroll, 1);

  messageBar_ = new MessageBar(column, 20);
  messageBar_->setObjectName("project-manager-message");
  return column;
}

void ProjectManagerDialog::rebuildList() {
  retireLayoutContents(listLayout_);  // the cards go with the box that holds them
  // cards_ holds plain pointers, so it is emptied together with the layout; otherwise
  // refreshSelection would reach cards that were retired.
  cards_.clear();

  // These are indices into projects_. If the search matches entries 0 and 3, the two cards carry 0
  // and 3, not 0 and 1.
  const std::vector<std::size_t> visible = visibleProjectIndices(projects_, stdText(searchField_->text()));
  // The text tells an empty list apart from a search without a match. The stretches above and
  // below centre it.
  if (visible.empty()) {
    QLabel* empty = styledLabel(projects_.empty() ? "No projects yet - create or open one to get started."
                                                  : "No projects match your search.",
                                sizedFont(this, 14), kMutedText);
    empty->setObjectName("project-manager-empty-text");
    empty->setAlignment(Qt::AlignCenter);
    listLayout_->addStretch(1);
    listLayout_->addWidget(empty);
    listLayout_->addStretch(1);
    return;
  }
  for (const std::size_t index : visible) {
    auto* card = new ProjectCard(
        projects_[index], index, [this](std::size_t i) { select(i); },
        [this](std::size_t i) { openEntry(i); });
    // An empty optional equals no index, so without a selection no card is marked.
    card->setSelected(selectedIndex_ == index);
    cards_.push_back(card);
  }
  addRowsTogether(listLayout_, {cards_.begin(), cards_.end()});
  // The stretch takes up the spare height, so that a few cards stay at the top.
  listLayout_->addStretch(1);
}

// Marks the existing cards in place instead of rebuilding them. It runs from a card's own click,
// and a rebuild would retire that card before a second click could make a double click.
void ProjectManagerDialog::select(std::optional<std::size_t> index) {
  selectedIndex_ = index;
  refreshSelection();
}

void ProjectManagerDialog::refreshSelection() {
  for (ProjectCard* card : cards_) card->setSelected(selectedIndex_ == card->index());
  refreshRail();
}

void ProjectManagerDialog::refreshRail() {
  // An index past the end of the list counts as no selection, so the actions that need a project
  // are switched off.
  const bool selected = selectedIndex_ && *selectedIndex_ < projects_.size();
  for (RailAction* action : selectionActions_) action->setEnabled(selected);
  closeProjectAction_->setEnabled(activeProjectPath_.has_value());
}

void ProjectManagerDialog::showMessage(const QString& text, int milliseconds) {
  messageBar_->showMessage(text, milliseconds);
}

// A dialog can be closed and still exist, so this is asked in addition to the QPointer test and
// after it, since it is itself a call on the dialog.
bool ProjectManagerDialog::stillShown() const { return isVisible(); }

// An entry that has no file yet is never the open project, even when its name is the same.
bool ProjectManagerDialog::isOpenProject(const ProjectEntry& entry) const {
  return entry.file && activeProjectPath_ && platform::samePath(*entry.file, *activeProjectPath_);
}

QString ProjectManagerDialog::quoted(const std::string& name) { return "\"" + qText(name) + "\""; }

std::optional<std::string> ProjectManagerDialog::promptForName(const QString& initialValue,
                                                               const QString& title) {
  return trimmedAnswer(NameDialog::ask(this, title, "Project Name", {}, initialValue));
}

std::optional<std::string> ProjectManagerDialog::promptForPath(const QString& hint, const QString& title,
                                                               const QString& initialValue) {
  return trimmedAnswer(
      NameDialog::ask(this, title, "File path", hint, initialValue, NameDialog::Content::filePath));
}

void ProjectManagerDialog::openSelected() {
  if (selectedIndex_) openEntry(*selectedIndex_);
}

void ProjectManagerDialog::openEntry(std::size_t index) {
  if (index >= projects_.size()) return;
  // A copy, because the callback may change projects_, and the name is still needed for the
  // message after a failure.
  const ProjectEntry chosen = projects_[index];
  if (!chosen.file) {
    showMessage(quoted(chosen.name) + " has no saved file to open yet.");
    return;
  }
  // The pointer becomes null if the dialog is destroyed while the callback runs; members may be
  // used only after testing it.
  QPointer<ProjectManagerDialog> guard(this);
  try {
    if (callbacks_.onProjectOpened) callbacks_.onProjectOpened(chosen);
  } catch (const std::exception& error) {
    if (guard && stillShown()) showMessage("Could not open " + quoted(chosen.name) + ": " + errorText(error));
    return;
  }
  // The dialog closes only after the callback has returned without an exception.
  if (guard && stillShown()) accept();
}

void ProjectManagerDialog::createNew() {
  QPointer<ProjectManagerDialog> guard(this);
  const std::optional<ProjectWizardResult> result = ProjectWizardDialog::ask(this);
  if (!guard || !stillShown() || !result) return;

  // The entry is listed, with no file, before the callback runs, because the callback is given the
  // element in the list. The failure path below takes it out again.
  projects_.push_back({result->projectName(), result->ownerName(), result->ownerEmail(),
                       std::chrono::system_clock::now(), std::nullopt});
  const std::size_t index = projects_.size() - 1;
  selectedIndex_ = index;
  rebuildList();
  refreshRail();
  try {
    // The index is used to find the entry again, since a reference taken before other code changes
    // the vector could dangle.
    if (callbacks_.onProjectCreated) callbacks_.onProjectCreated(*result, projects_[index]);
  } catch (const std::exception& error) {
    if (!guard || !stillShown()) return;
    // The project was not made: it is not listed as if it had been.
    if (index < projects_.size()) projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(index));
    selectedIndex_.reset();
    rebuildList();
    refreshRail();
    showMessage("Could not create the project: " + errorText(error));
    return;
  }
  if (guard && stillShown()) accept();
}

void ProjectManagerDialog::rename() {
  if (!selectedIndex_ || *selectedIndex_ >= projects_.size()) return;
  const std::size_t index = *selectedIndex_;
  QPointer<ProjectManagerDialog> guard(this);
  const std::optional<std::string> newName = promptForName(qText(projects_[index].name), "Rename Project");
  // The prompt runs its own event loop, in which the list may have changed, so the index is
  // checked a second time.
  if (!guard || !stillShown() || !newName || index >= projects_.size()) return;

  ProjectEntry& entry = projects_[index];
  // Worked out before the rename: afterwards entry.file holds the new path and would no longer
  // match activeProjectPath_.
  const bool wasOpen = isOpenProject(entry);
  try {
    // The file goes first. If that throws, the name and the time of the entry are still the old
    // ones. An entry without a file is renamed in the list alone.
    if (entry.file) entry.file = ProjectFileService::renameProject(entry, *newName, projects_);
    entry.name = *newName;
    entry.modified = std::chrono::system_clock::now();
    // The open path follows the file, so that isOpenProject still recognises this entry later.
    if (wasOpen) activeProjectPath_ = entry.file;
    rebuildList();
    // An open project is handed to the callback again with its new name and path. The dialog stays
    // open after a rename.
    if (wasOpen && callbacks_.onProjectOpened) callbacks_.onProjectOpened(entry);
  } catch (const std::exception& error) {
    if (guard && stillShown()) showMessage("Could not rename: " + errorText(error));
  }
}

void ProjectManagerDialog::clone() {
  if (!selectedIndex_ || *selectedIndex_ >= projects_.size()) return;
  // A copy, so that the source stays valid through the prompt and while push_back may move the
  // entries.
  const ProjectEntry source = projects_[*selectedIndex_];
  if (!source.file) {
    showMessage(quoted(source.name) + " has no saved file to clone yet.");
    return;
  }
  QPointer<ProjectManagerDialog> guard(this);
  const std::optional<std::string> newName = promptForName(qText(source.name + " copy"), "Clone Project");
  if (!guard || !stillShown() || !newName) return;
  try {
    // If cloneProject throws, push_back is not reached and the list is unchanged.
    projects_.push_back(ProjectFileService::cloneProject(source, *newName, projects_));
    // No card exists yet for the new index, so this sets the selection and the rail; the rebuild
    // that follows makes the card already marked.
    select(projects_.size() - 1);
    rebuildList();
    showMessage("Cloned as " + quoted(*newName) + ".");
  } catch (const std::exception& error) {
    showMessage("Could not clone: " + errorText(error));
  }
}

void ProjectManagerDialog::importProject() {
  QPointer<ProjectManagerDialog> guard(this);
  const std::optional<std::string> typed =
      promptForPath("e.g. C:\\Users\\you\\Downloads\\house.orbix", "Import Project");
  if (!guard || !stillShown() || !typed) return;
  const fs::path path = platform::pathOfUtf8(*typed);
  std::error_code notThere;
  // With the error code an unreadable path does not throw, but is reported as not found like a
  // missing one.
  if (!fs::exists(path, notThere)) {
    showMessage("File not found: " + qText(*typed));
    return;
  }
  // Stays empty until the import has added an entry, so the handler can tell a failed import,
  // which leaves nothing to undo, from a failed opening.
  std::optional<fs::path> written;
  try {
    projects_.push_back(ProjectFileService::importProject(path, projects_));
    written = projects_.back().file;
    select(projects_.size() - 1);
    rebuildList();
    if (callbacks_.onProjectOpened) callbacks_.onProjectOpened(projects_.back());
  } catch (const std::exception& error) {
    // Undoing the import needs the dialog to exist, not to be visible, so stillShown() is asked
    // only for the message.
    if (!guard) return;
    // An import that did not open is not left behind as a project: trying again gives no second copy.
    if (written) dropImported(*written);
    if (stillShown()) showMessage("Could not import project file: " + errorText(error));
    return;
  }
  if (guard && stillShown()) accept();
}

// The path must not be a reference into projects_, because the entry that holds it is erased first
// and the path is used again for the file. The caller passes its own copy.
void ProjectManagerDialog::dropImported(const fs::path& file) {
  // Entries without a file never compare equal to a path, so they stay.
  std::erase_if(projects_, [&file](const ProjectEntry& entry) { return entry.file == file; });
  selectedIndex_.reset();
  rebuildList();
  refreshRail();
  try {
    ProjectFileService::remove(file);
  } catch (const std::exception&) {
    // The failed import is what the user is told; a file that stays is listed on the next start.
  }
}

void ProjectManagerDialog::exportProject() {
  if (!selectedIndex_ || *selectedIndex_ >= projects_.size()) return;
  const std::size_t index = *selectedIndex_;
  const ProjectEntry source = projects_[index];
  if (!source.file) {
    showMessage(quoted(source.name) + " has no saved file to export yet.");
    return;
  }
  const fs::path suggestion = ProjectFileService::exportSuggestion(source.name);
  QPointer<ProjectManagerDialog> guard(this);
  // The suggestion is the field's starting text, so Enter alone accepts it.
  const std::optional<std::string> typed =
      promptForPath("Destination file path", "Export Project", qText(platform::utf8OfPath(suggestion)));
  if (!guard || !stillShown() || !typed) return;
  const fs::path destination = platform::pathOfUtf8(*typed);
  // Asked before anything is written, so a destination reported as another project's file is left
  // as it is.
  if (const ProjectEntry* holder = ProjectFileService::projectHoldingFile(projects_, destination, index)) {
    showMessage("Could not export project: " + qText(*typed) + " is the file of the project " +
                quoted(holder->name) + ".");
    return;
  }
  try {
    ProjectFileService::exportProject(*source.file, destination);
    showMessage("Exported to " + qText(*typed));
  } catch (const std::exception& error) {
    showMessage("Could not export project: " + errorText(error));
  }
}

void ProjectManagerDialog::remove() {
  if (!selectedIndex_ || *selectedIndex_ >= projects_.size()) return;
  const std::size_t index = *selectedIndex_;
  QPointer<ProjectManagerDialog> guard(this);
  const bool confirmed = confirmDestructive(
      this, "Remove project?",
      quoted(projects_[index].name) + " and its saved file will be permanently deleted.", "Remove");
  // Both the dialog and the index are checked again, because the confirmation ran an event loop of
  // its own.
  if (!guard || !stillShown() || !confirmed || index >= projects_.size()) return;

  const ProjectEntry entry = projects_[index];
  // Has to be known before the entry and its path are gone, since it decides below whether the
  // application must close the project.
  const bool wasOpen = isOpenProject(entry);
  // A file that another listed project holds is that project's: the file of this entry was deleted
  // outside the tool, and a project written since took its name.
  if (entry.file && !ProjectFileService::projectHoldingFile(projects_, *entry.file, index)) {
    try {
      // The file is deleted before the entry. If that fails, the project stays listed and can be
      // removed again later.
      ProjectFileService::remove(*entry.file);
    } catch (const std::exception& error) {
      showMessage("Could not delete the project file: " + errorText(error));
      return;
    }
  }
  projects_.erase(projects_.begin() + static_cast<std::ptrdiff_t>(index));
  // Erasing shifts the entries behind it: after entry 1 of three goes, the former entry 2 is entry
  // 1. The selection is therefore cleared and the cards are made with new indices.
  selectedIndex_.reset();
  if (wasOpen) activeProjectPath_.reset();
  rebuildList();
  refreshRail();
  // Called last, when the list and the rail are already up to date, and nothing touches the dialog
  // after it, so the callback may destroy it.
  if (wasOpen && callbacks_.onCloseProject) callbacks_.onCloseProject();
}

void ProjectManagerDialog::closeProject() {
  QPointer<ProjectManagerDialog> guard(this);
  const bool confirmed = confirmDestructive(
      this, "Close current project?",
      "Any unsaved changes will be lost. Use Save first if you want to keep them.", "Close Project");
  if (!guard || !stillShown() || !confirmed) return;
  if (callbacks_.onCloseProject) callbacks_.onCloseProject();
  // Only existence matters here: the state is brought up to date even if the callback has hidden
  // the dialog.
  if (!guard) return;
  activeProjectPath_.reset();
  // Clearing the selection also refreshes the rail, which switches Close Project off now that no
  // path is active. The dialog stays open.
  select(std::nullopt);
}

void ProjectManagerDialog::openFromGateway() {
  // The callback is copied and the timer is tied to the application object, so the call still
  // happens if this dialog is destroyed after reject().
  const std::function<void()> openGatewayDialog = callbacks_.onOpenFromGateway;
  reject();
  // Once this dialog's own event loop has ended, so that the gateway dialog is not nested in it.
  if (openGatewayDialog) QTimer::singleShot(0, QCoreApplication::instance(), openGatewayDialog);
}

}  // namespace orbisane::views
