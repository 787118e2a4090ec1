/*
 * Fetches a project from a gateway in the background, then lets the user save it to a file or open
 * it. The work itself is done by the callbacks in inputs_; the dialog keeps the state in busy_,
 * project_, error_ and notice_, and refresh() turns that state into what the widgets show. A
 * download runs from download() through a future watcher to downloadFinished(), which fills
 * project_ or error_. Saving and opening both need project_ and leave it in place.
 */
#include "views/export/GatewayProjectDialog.h"

#include <QAction>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "models/ProjectListRules.h"
#include "services/GatewayDeployService.h"
#include "theme/AppStyle.h"
#include "theme/Icons.h"
#include "views/controls/BusyCircle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"
#include "views/export/NoticeBox.h"

namespace orbisane::views {

namespace {

constexpr const char* kIntro =
    "Downloads the project this gateway was last deployed with, exactly as the Configurator saved it. The "
    "deploy token is in the gateway console (Copy deploy token).";
constexpr const char* kAddressMissing = "Enter the gateway address, for example 192.168.1.10.";
constexpr int kEyeSize = 18;

// Blank input stays empty, so the field shows its placeholder; anything else is shown in
// normalized form.
QString initialAddressOf(const QString& address) {
  const QString trimmed = address.trimmed();
  return trimmed.isEmpty() ? QString() : GatewayDeployService::normalizeAddress(trimmed);
}

// Pads to two digits in base 10: 7 becomes "07", and 12 stays "12".
QString two(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The failure's message, or "" with the result taken.
QString failureText(QFuture<GatewayProject> done, std::optional<GatewayProject>& result) {
  const QString unknown = QStringLiteral("The download failed.");
  try {
    done.waitForFinished();  // throws the failure
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  } catch (...) {
    return unknown;
  }
  // A future can finish without an exception and without a result, for example when it was
  // canceled; taking a result then would be invalid.
  if (done.resultCount() == 0) return unknown;
  result = done.takeResult();  // a large project is moved, never copied, on the window's thread
  return {};
}

}  // namespace

// Only inputs_.remember is tested before it is called, so the caller has to supply fetch, saveText
// and open.
GatewayProjectDialog::GatewayProjectDialog(GatewayProjectDialogInputs inputs, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)) {
  setObjectName("gateway-project-dialog");
  setWindowTitle("Get project from gateway");
  setModal(true);
  setFixedWidth(kWidth);
  styleAsWhiteDialog(this);
  dimWindowsBeneath(this);

  QVBoxLayout* layout = dialogColumn(this, 12);
  layout->addWidget(dialogTitleRow("Get project from gateway", QIcon(), "Close", [this] {
    // The title's close button is not disabled by refresh(), so it checks busy_ itself.
    if (!busy_) reject();
  }));
  auto* scroller = new QScrollArea;
  scroller->setObjectName("gateway-project-content");
  scroller->setWidgetResizable(true);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidget(buildContent());
  layout->addWidget(scroller, 1);
  layout->addWidget(buildResults());
  layout->addWidget(buildButtons());
  // Has to come after the three build calls, because it dereferences the widgets they create.
  refresh();
}

GatewayProjectDialog::~GatewayProjectDialog() { dropProject(); }

void GatewayProjectDialog::dropProject() {
  if (!project_) return;
  // Freeing the texts of a project of many megabytes takes long enough to be felt: the worker that
  // runs this empty task frees them with the task.
  (void)QtConcurrent::run([dropped = std::move(*project_)] {});
  // Moving the value out leaves the optional engaged, so without the reset an emptied project
  // would still count as downloaded.
  project_.reset();
}

QWidget* GatewayProjectDialog::buildContent() {
  auto* content = new QWidget;
  content->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(theme::kFieldGap);
  QLabel* intro = mutedLabel(kIntro);
  intro->setWordWrap(true);
  column->addWidget(intro);
  address_ = new QLineEdit;
  address_->setObjectName("gateway-project-address");
  address_->setPlaceholderText("192.168.1.10");
  address_->setText(initialAddressOf(inputs_.initialAddress));
  styleFieldInput(address_);
  column->addWidget(captionedField("Gateway address", address_));
  column->addWidget(captionedField("Deploy token", buildTokenField()));
  // token_ is set by buildTokenField() above, so this loop has to follow it. Enter works even
  // while a project is shown and the Download button is hidden, and then starts a new download.
  for (QLineEdit* field : {address_, token_}) {
    connect(field, &QLineEdit::returnPressed, this, [this] {
      if (!busy_) download();
    });
  }
  column->addStretch(1);
  return content;
}

// The progress line and the result messages sit under the scrolling fields, above the buttons, so
// that the outcome of a press is always in view, however far the fields are scrolled.
QWidget* GatewayProjectDialog::buildResults() {
  auto* results = new QWidget;
  results->setObjectName("gateway-project-results");
  auto* column = new QVBoxLayout(results);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  progress_ = new QWidget;
  progress_->setObjectName("gateway-project-progress");
  auto* progressRow = new QHBoxLayout(progress_);
  progressRow->setContentsMargins(0, 0, 0, 0);
  progressRow->addWidget(new BusyCircle);
  progressRow->addWidget(mutedLabel("Downloading..."), 1);
  column->addWidget(progress_);
  found_ = new NoticeBox("gateway-project-found", NoticeBox::Kind::found);
  noticeBox_ = new NoticeBox("gateway-project-notice", NoticeBox::Kind::saved);
  errorBox_ = new NoticeBox("gateway-project-error", NoticeBox::Kind::error);
  for (NoticeBox* box : {found_, noticeBox_, errorBox_}) column->addWidget(box);
  return results;
}

QWidget* GatewayProjectDialog::buildTokenField() {
  token_ = new QLineEdit;
  token_->setObjectName("gateway-project-token");
  styleFieldInput(token_);
  token_->setText(inputs_.initialToken.trimmed());
  // The icon is empty here; refresh() sets it, with the tooltip, to match showToken_.
  tokenToggle_ = token_->addAction(QIcon(), QLineEdit::TrailingPosition);
  tokenToggle_->setObjectName("gateway-project-token-visibility");
  connect(tokenToggle_, &QAction::triggered, this, [this] { setShowToken(!showToken_); });
  return token_;
}

QWidget* GatewayProjectDialog::buildButtons() {
  auto* row = new QWidget;
  auto* buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  close_ = plainButton("Close");
  close_->setObjectName("gateway-project-close");
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  download_ = accentButton("Download");
  download_->setObjectName("gateway-project-download");
  connect(download_, &QPushButton::clicked, this, [this] { download(); });
  save_ = plainButton("Save to file...");
  save_->setObjectName("gateway-project-save");
  connect(save_, &QPushButton::clicked, this, [this] { saveToFile(); });
  open_ = accentButton("Open in Configurator");
  open_->setObjectName("gateway-project-open");
  connect(open_, &QPushButton::clicked, this, [this] { openProject(); });
  // Enter in a field starts a download of its own; it never presses a button as well.
  for (QPushButton* button : {close_, download_, save_, open_}) {
    button->setDefault(false);
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  return row;
}

void GatewayProjectDialog::setShowToken(bool shown) {
  showToken_ = shown;
  refresh();
}

// Checks the address first and reports a problem without touching busy_ or a project already
// downloaded. Once the address passes, it clears the old outcome and starts the fetch, which ends
// in downloadFinished().
void GatewayProjectDialog::download() {
  const QString typed = address_->text().trimmed();
  if (typed.isEmpty()) {
    error_ = kAddressMissing;
    refresh();
    return;
  }
  if (const std::optional<QString> problem = GatewayDeployService::addressError(typed)) {
    error_ = *problem;
    refresh();
    return;
  }
  busy_ = true;
  error_.reset();
  notice_.reset();
  // The old project has to go before refresh(), which shows the progress line only while busy
  // without a project.
  dropProject();
  refresh();
  // The request uses the normalized address, while `typed` travels on unchanged to be remembered
  // if the download succeeds.
  const QUrl base = GatewayDeployService::baseUri(GatewayDeployService::normalizeAddress(typed));
  // The watcher goes with the dialog: a reply that comes after it is dropped.
  auto* watcher = new QFutureWatcher<GatewayProject>(this);
  // Connected before setFuture(), so that the signal of a future that finishes at once is not
  // missed. The deletion is deferred to the event loop, which keeps the watcher usable for the
  // next line.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, typed] {
    watcher->deleteLater();
    downloadFinished(watcher->future(), typed);
  });
  watcher->setFuture(inputs_.fetch(base, token_->text().trimmed()));
}

void GatewayProjectDialog::downloadFinished(const QFuture<GatewayProject>& done,
                                            const QString& typedAddress) {
  // The dialog may have been closed but not yet destroyed; the result is then ignored and the
  // address is not remembered.
  if (!isVisible()) return;
  std::optional<GatewayProject> downloaded;
  const QString failure = failureText(done, downloaded);
  // Cleared on success and failure alike, since refresh() keeps the fields and buttons disabled
  // while it is set.
  busy_ = false;
  if (downloaded) {
    try {
      if (inputs_.remember) inputs_.remember(typedAddress);
    } catch (const std::exception&) {
      // Remembering the address is a convenience; the download stands.
    }
    project_ = std::move(downloaded);
  } else {
    error_ = failure;
  }
  refresh();
}

// Hands the file text and project name to saveText, which reports a failure by throwing. The
// project stays, so it can be saved again or opened afterwards.
void GatewayProjectDialog::saveToFile() {
  if (!project_) return;
  std::optional<std::filesystem::path> written;
  try {
    written = inputs_.saveText(project_->fileText(), project_->name());
  } catch (const std::exception& error) {
    error_ = QStringLiteral("Could not save the file: %1").arg(QString::fromStdString(error.what()));
    refresh();
    return;
  }
  // An empty result means that no file was written, so the messages already shown are left alone.
  if (!isVisible() || !written) return;
  error_.reset();
  // Going through UTF-16 keeps letters outside the system's narrow encoding intact in the path.
  notice_ = QStringLiteral("Saved to %1").arg(QString::fromStdU16String(written->u16string()));
  refresh();
}

void GatewayProjectDialog::openProject() {
  if (!project_) return;
  // Disables the buttons and fields for the length of the call. The progress line stays hidden, as
  // a project is present.
  busy_ = true;
  refresh();
  try {
    inputs_.open(project_->project());
  } catch (const std::exception& error) {
    // After a failure the dialog becomes usable again with the project still held, so the user can
    // save it instead.
    busy_ = false;
    error_ = QStringLiteral("Could not open the project: %1").arg(QString::fromStdString(error.what()));
    refresh();
    return;
  }
  // The open callback may have led to the dialog being closed, in which case there is nothing left
  // to accept.
  if (isVisible()) accept();
}

// Derives the widgets' state from the members and changes none of those members, so it can be
// called after any change to them. For example, a finished download has busy_ false and project_
// set: Download disappears, while Save and Open appear enabled.
void GatewayProjectDialog::refresh() {
  address_->setEnabled(!busy_);
  token_->setEnabled(!busy_);
  token_->setEchoMode(showToken_ ? QLineEdit::Normal : QLineEdit::Password);
  tokenToggle_->setToolTip(showToken_ ? "Hide" : "Show");
  tokenToggle_->setIcon(
      theme::icon(showToken_ ? "visibility_off" : "visibility", QColor(0x6B, 0x70, 0x80), kEyeSize));
  progress_->setVisible(busy_ && !project_);
  found_->setVisible(project_.has_value());
  if (project_) found_->setText(describe(*project_));
  noticeBox_->setVisible(notice_.has_value());
  noticeBox_->setText(notice_.value_or(QString()));
  errorBox_->setVisible(error_.has_value());
  errorBox_->setText(error_.value_or(QString()));
  close_->setEnabled(!busy_);
  download_->setVisible(!project_);
  download_->setEnabled(!busy_);
  for (QPushButton* button : {save_, open_}) {
    button->setVisible(project_.has_value());
    button->setEnabled(!busy_);
  }
}

QString GatewayProjectDialog::formatDateTime(const QDateTime& time) {
  const QDate day = time.date();
  const QTime clock = time.time();
  // The first arg() fills %1 with the year, and the second call fills %2 to %5 in one go. Month 3
  // at 9:05 therefore gives "-03-" and "09:05"; the year is not padded.
  return QStringLiteral("%1-%2-%3 %4:%5")
      .arg(day.year())
      .arg(two(day.month()), two(day.day()), two(clock.hour()), two(clock.minute()));
}

// Builds the line for the found box. A project named Villa without a save time gives "Villa - "
// and the size; with one, ", deployed " and the local time stand in between.
QString GatewayProjectDialog::describe(const GatewayProject& project) {
  const std::string name = project.name();
  QString description = name.empty() ? QStringLiteral("Unnamed project") : QString::fromStdString(name);
  if (project.savedAt) description += ", deployed " + formatDateTime(project.savedAt->toLocalTime());
  const auto characters = static_cast<std::int64_t>(project.characterCount());
  return description + " - " + QString::fromStdString(formatFileSize(characters));
}

}  // namespace orbisane::views
