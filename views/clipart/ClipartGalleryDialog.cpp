/*
 * Runs the gallery window: it fills one tab from the built-in catalogue and one from the custom
 * library, and turns clicks into a selection, an import or a deletion. A card's click goes to
 * choose, which stores the selection before it ends the modal loop, so that pick can read it
 * afterwards. Changes to the custom library reach the Custom tab through refresh, which rebuilds
 * its page. Importing and deleting may wait in a dialog of their own, so they check a QPointer and
 * closed_ before they go on with the window.
 */
#include "views/clipart/ClipartGalleryDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "models/CustomClipartLibrary.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/clipart/ClipartGalleryCards.h"
#include "views/controls/DialogParts.h"
#include "views/controls/FlowLayout.h"
#include "views/controls/MessageBar.h"
#include "views/controls/ProjectManagerDialogWidgets.h"

namespace orbisane::views {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 640;
constexpr int kCardGap = 8;
constexpr int kImportMessageMs = 3000;
constexpr int kRemovedMessageMs = 2000;
// These two follow the order of the addTab calls in buildLayout.
constexpr int kDefaultTab = 0;
constexpr int kCustomTab = 1;

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QScrollArea* verticalScroller(const QString& name, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(name);
  // Makes the page follow the viewport's width, so the cards wrap into rows and no horizontal bar
  // is needed.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return scroll;
}

// Groups the catalogue without copying it: the pointers lead into what builtInClipart() returns,
// which must outlive the map. Entries keep the catalogue's order within a category; the map's own
// order of categories is replaced later by orderedClipartCategories.
std::map<std::string, std::vector<const ClipartEntry*>> entriesByCategory() {
  std::map<std::string, std::vector<const ClipartEntry*>> sections;
  for (const ClipartEntry& entry : builtInClipart()) sections[std::string(entry.category)].push_back(&entry);
  return sections;
}

QString customTabTitle() { return QStringLiteral("Custom (%1)").arg(CustomClipartLibrary::images()->size()); }

}  // namespace

ClipartGalleryDialog::ClipartGalleryDialog(std::optional<std::string> currentPictureLabel, bool manage,
                                           QWidget* parent, FilePicker pickFiles, ShowMessage showOnWindow)
    : ClipartGalleryDialog(CurrentPicture{currentPictureLabel.value_or(""), ""}, manage, parent,
                           std::move(pickFiles), std::move(showOnWindow)) {}

ClipartGalleryDialog::ClipartGalleryDialog(const CurrentPicture& current, bool manage, QWidget* parent,
                                           FilePicker pickFiles, ShowMessage showOnWindow)
    : QDialog(parent),
      manage_(manage),
      pickFiles_(std::move(pickFiles)),
      showOnWindow_(std::move(showOnWindow)) {
  if (!pickFiles_) pickFiles_ = &ClipartImportService::pickImageFiles;
  // Must come before buildLayout, since each card's id is compared with selectedId_ as the card is
  // made. The window title must be set by then too, because the header copies it.
  selectedId_ = clipartIdForPicture(current);
  setObjectName("clipart-gallery-dialog");
  setWindowTitle(manage_ ? "Clipart Library" : "Clipart Gallery");
  setModal(true);
  setFixedSize(kWidth, kHeight);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  buildLayout();
  messageBar_ = new MessageBar(this);
  messageBar_->setObjectName("clipart-message");
  // The id's prefix tells a custom image from a built-in one, so the dialog opens on the tab meant
  // for the current choice; manage mode opens on the Custom tab in any case.
  const bool customChoice = selectedId_ && selectedId_->starts_with("custom:");
  tabs_->setCurrentIndex(manage_ || customChoice ? kCustomTab : kDefaultTab);
  // Scrolling needs the cards' laid-out geometry, so it waits for the event loop that exec()
  // starts once the dialog is shown. With the dialog as context, the call is dropped if the dialog
  // is destroyed first.
  QTimer::singleShot(0, this, [this] { revealSelectedCard(); });
}

std::optional<ClipartSelection> ClipartGalleryDialog::pick(QWidget* parent,
                                                           const std::optional<std::string>& currentLabel,
                                                           const ShowMessage& showOnWindow) {
  // The empty picker makes the constructor fall back to ClipartImportService. exec() returns when
  // the dialog closes, and the selection is empty unless choose has stored one.
  ClipartGalleryDialog dialog(currentLabel, false, parent, {}, showOnWindow);
  dialog.exec();
  return dialog.selection();
}

std::optional<ClipartSelection> ClipartGalleryDialog::pick(QWidget* parent, const CurrentPicture& current,
                                                           const ShowMessage& showOnWindow) {
  ClipartGalleryDialog dialog(current, false, parent, {}, showOnWindow);
  dialog.exec();
  return dialog.selection();
}

void ClipartGalleryDialog::manage(QWidget* parent) {
  ClipartGalleryDialog dialog(std::nullopt, true, parent);
  dialog.exec();
}

// Every widget is made inside its parent, under the dialog's one style sheet, so that opening the
// dialog polishes each widget once.
void ClipartGalleryDialog::buildLayout() {
  setStyleSheet(clipartGalleryStyleSheet());
  QVBoxLayout* layout = dialogColumn(this, 12);
  layout->addWidget(buildHeader());

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("clipart-tabs");
  tabs_->setDocumentMode(true);
  defaultScroll_ = verticalScroller("clipart-default-tab", tabs_);
  tabs_->addTab(defaultScroll_, QStringLiteral("Default (%1)").arg(builtInClipart().size()));
  defaultScroll_->setWidget(buildDefaultTab(defaultScroll_->viewport()));
  customScroll_ = verticalScroller("clipart-custom-tab", tabs_);
  tabs_->addTab(customScroll_, customTabTitle());
  customScroll_->setWidget(buildCustomCards(customScroll_->viewport()));
  layout->addWidget(tabs_, 1);
}

QWidget* ClipartGalleryDialog::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  auto* title = new QLabel(windowTitle(), header);
  title->setObjectName("clipart-title");
  QFont titleFont = title->font();
  titleFont.setPointSizeF(17);
  titleFont.setBold(true);
  title->setFont(titleFont);
  row->addWidget(title, 1);

  // Push buttons in a dialog are auto-default in Qt, so Enter could open the file picker; both
  // settings are turned off to prevent that.
  QPushButton* import = accentButton("Import Custom Images");
  import->setObjectName("clipart-import-button");
  import->setDefault(false);
  import->setAutoDefault(false);
  import->setIcon(theme::icon("file_upload", Qt::white, 18));
  connect(import, &QPushButton::clicked, this, &ClipartGalleryDialog::importImages);
  row->addWidget(import);

  row->addWidget(dialogCloseButton("clipart-close-button", "Close", [this] { reject(); }));
  return header;
}

QWidget* ClipartGalleryDialog::buildDefaultTab(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(4, 12, 4, 12);
  column->setSpacing(10);
  const auto sections = entriesByCategory();
  std::vector<std::string> categories;
  for (const auto& [category, entries] : sections) categories.push_back(category);
  // The helper decides the order on screen. It must return names from the given list and no
  // others, since sections.at throws for an unknown one.
  for (const std::string& category : orderedClipartCategories(categories)) {
    const auto& entries = sections.at(category);
    auto* section = new ClipartSection(
        QStringLiteral("%1 (%2)").arg(QString::fromStdString(category)).arg(entries.size()), page);
    section->setObjectName("clipart-section-" + QString::fromStdString(category));
    auto* flow = new FlowLayout(section->content(), kCardGap, kCardGap);
    for (const ClipartEntry* entry : entries) {
      ClipartCard::Spec spec{qs(entry->id), qs(entry->name), QString::fromStdString(entry->assetPath()),
                             false, selectedId_ == entry->id};
      ClipartSelection choice{std::string(entry->id), std::string(entry->name), entry->assetPath()};
      flow->addWidget(new ClipartCard(
          spec, [this, choice] { choose(choice); }, {}, section->content()));
    }
    column->addWidget(section);
  }
  column->addStretch(1);
  return page;
}

QWidget* ClipartGalleryDialog::buildCustomCards(QWidget* parent) {
  const CustomClipartImageList images = CustomClipartLibrary::images();
  if (images->empty()) {
    auto* empty = new QLabel("No custom images yet. Import images to add them here.", parent);
    empty->setObjectName("clipart-custom-empty");
    empty->setAlignment(Qt::AlignCenter);
    return empty;
  }
  // A white page holding the cards, wrapped in rows.
  auto* page = new QWidget(parent);
  auto* flow = new FlowLayout(page, kCardGap, kCardGap);
  flow->setContentsMargins(4, 12, 4, 12);
  for (const CustomClipartImage& image : *images) {
    ClipartCard::Spec spec{QString::fromStdString(image.id), QString::fromStdString(image.name),
                           QString::fromStdString(image.dataUrl), true, selectedId_ == image.id};
    ClipartSelection choice{image.id, image.name, image.dataUrl};
    // Both handlers hold copies, so they do not depend on the image list after this loop.
    flow->addWidget(new ClipartCard(
        spec, [this, choice] { choose(choice); }, [this, id = image.id] { deleteImage(id); }, page));
  }
  return page;
}

void ClipartGalleryDialog::refresh() {
  tabs_->setTabText(kCustomTab, customTabTitle());
  // The old cards go once the event that got here (perhaps a click on one of them) is over.
  if (QWidget* old = customScroll_->takeWidget()) old->deleteLater();
  // setWidget deletes at once the page it replaces, which is why the old one was taken out first.
  // The new cards are compared with the same selectedId_, so the mark of the current choice
  // survives the rebuild.
  customScroll_->setWidget(buildCustomCards(customScroll_->viewport()));
}

void ClipartGalleryDialog::showCustomTab() { tabs_->setCurrentIndex(kCustomTab); }

void ClipartGalleryDialog::revealSelectedCard() {
  if (!selectedId_) return;
  QScrollArea* scroll = tabs_->currentIndex() == kCustomTab ? customScroll_ : defaultScroll_;
  // Finds nothing when the open tab does not hold the image, as in manage mode with a built-in
  // picture; then nothing scrolls. The 24 is the margin in pixels kept above or below the card.
  if (auto* card =
          scroll->widget()->findChild<ClipartCard*>("clipart-card-" + QString::fromStdString(*selectedId_))) {
    scroll->ensureWidgetVisible(card, 0, 24);
  }
}

void ClipartGalleryDialog::choose(ClipartSelection selection) {
  if (manage_) return;
  // Set before accept(), which ends the exec() in pick; pick reads the selection right after.
  selection_ = std::move(selection);
  accept();
}

void ClipartGalleryDialog::importImages() {
  // The picker may run its own event loop, in which this dialog can be closed or destroyed. The
  // guard becomes null if it is destroyed, and is tested before closed_ is read.
  const QPointer<ClipartGalleryDialog> guard(this);
  const std::vector<ImportedImageFile> files = pickFiles_(this);
  if (files.empty()) return;
  // Holds one result per file in the same order. An empty file list has returned already, so
  // front() is valid below.
  std::vector<CustomClipartLibrary::ImportResult> results;
  for (const ImportedImageFile& file : files) {
    results.push_back(
        CustomClipartLibrary::add(ClipartImportService::dataUrlFor(file), file.name.toStdString()));
  }
  if (guard.isNull() || closed_) return;  // closed meanwhile: the images stay added
  const QString message = importMessage(files, results);
  if (files.size() == 1 && !manage_) {
    // The dialog closes with the new image as the choice; the window underneath tells what happened.
    const CustomClipartImage& image = results.front().image;
    if (showOnWindow_) showOnWindow_(message, kImportMessageMs);
    choose({image.id, image.name, image.dataUrl});
    return;
  }
  showMessage(message, kImportMessageMs);
  refresh();
  showCustomTab();
}

// Needs at least one file and one result for each. A single duplicate is reported with both the
// file's name and the stored name, which may differ. For several, 5 files with 2 duplicates give
// "5 images imported." followed by a sentence that counts the 2 copies.
QString ClipartGalleryDialog::importMessage(const std::vector<ImportedImageFile>& files,
                                            const std::vector<CustomClipartLibrary::ImportResult>& results) {
  if (files.size() == 1) {
    const QString name = QString::fromStdString(results.front().image.name);
    return results.front().wasDuplicate
               ? files.front().name + " is already in custom clipart. Imported another copy as " + name + "."
               : name + " imported.";
  }
  QString message = QStringLiteral("%1 images imported.").arg(files.size());
  const auto copies =
      std::count_if(results.begin(), results.end(),
                    [](const CustomClipartLibrary::ImportResult& r) { return r.wasDuplicate; });
  if (copies >= 1) {
    message += QStringLiteral(" %1 of them were already in custom clipart and were added again as copies.")
                   .arg(copies);
  }
  return message;
}

void ClipartGalleryDialog::deleteImage(const std::string& id) {
  const QPointer<ClipartGalleryDialog> guard(this);
  if (!confirmDestructive(this, "Delete image?", QString(), "Delete")) return;
  CustomClipartLibrary::remove(id);
  // The rest uses members, so a dialog destroyed while the question was open stops here. One that
  // is closed but still exists is refreshed without a message.
  if (guard.isNull()) return;
  refresh();
  if (!closed_) showMessage("Image removed from clipart library.", kRemovedMessageMs);
}

void ClipartGalleryDialog::showMessage(const QString& text, int milliseconds) {
  messageBar_->showMessage(text, milliseconds);
}

// accept() and reject() both end here, so closed_ covers a choice as well as a dismissal. It is
// set before the base class ends the modal loop.
void ClipartGalleryDialog::done(int result) {
  closed_ = true;
  QDialog::done(result);
}

}  // namespace orbisane::views
