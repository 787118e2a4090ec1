/*
 * Runs one deploy at a time from a modal dialog and redraws it from state_ as the deploy moves on.
 * deploy checks the address and waits for the payload, upload sends it and feeds the progress
 * reports into state_, and succeed or fail ends the run. The state is changed first and render
 * then copies it to the widgets. The steps that follow a future look at closed_ first, because the
 * dialog may have ended in the meantime.
 */
#include "views/deploy/DeployDialog.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/GatewayExceptions.h"
#include "services/GatewayTokenHelp.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "views/controls/BusyCircle.h"
#include "views/controls/DialogParts.h"
#include "views/controls/OutsideClickClose.h"

namespace orbisane::views {

namespace {

constexpr int kIconSize = 18;
constexpr int kSpinnerSize = 14;
constexpr int kStageIconSize = 14;
const QColor kGreen(0x16, 0xA3, 0x4A);
const QColor kAmber(0xD9, 0x77, 0x06);
const QColor kRed(0xDC, 0x26, 0x26);
const QColor kGrey(0x8A, 0x8F, 0x9C);

QLabel* iconLabel(const QString& name, const QColor& color, int size) {
  auto* label = new QLabel;
  label->setPixmap(theme::iconPixmap(name, size, color));
  label->setFixedSize(size, size);
  return label;
}

// Plain text: what the dialog shows may be the gateway's own words, never markup to render.
QLabel* wrappingLabel(const QString& text = {}) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// A coloured box with an icon and a text: the outcome of a deploy.
QFrame* outcomeBox(const QString& name, const QString& icon, const QColor& color, const char* background,
                   QLabel*& text) {
  auto* box = new QFrame;
  box->setObjectName(name);
  // The rule names the box by its object name because a QLabel is a QFrame too: a plain QFrame
  // rule would draw the border around the icon and the text as well.
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                         .arg(name, background, color.name()));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(8);
  row->addWidget(iconLabel(icon, color, kIconSize), 0, Qt::AlignTop);
  text = wrappingLabel();
  text->setObjectName(name + "-text");
  // darker(140) divides the colour's brightness by 1.4, so the text is a deeper shade of the
  // border's colour.
  text->setStyleSheet(QStringLiteral("color: %1;").arg(color.darker(140).name()));
  row->addWidget(text, 1);
  box->hide();
  return box;
}

// Calls back on the context's thread once the future is done; never after the context is gone.
template <typename T, typename Done>
void whenFinished(QObject* context, QFuture<T> future, Done onFinished) {
  auto* watcher = new QFutureWatcher<T>(context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, onFinished] {
    // The watcher is still emitting its signal here, so it is deleted later, from the event loop,
    // and its future can still be read on the next line.
    watcher->deleteLater();
    onFinished(watcher->future());
  });
  // Set after the connection is made, so that a future that is already finished is reported too.
  watcher->setFuture(std::move(future));
}

// What the user reads of a failed deploy. Where the gateway answered without taking the project and
// said why, its words come in quotes after what it did: refused the project (a 4xx status) or failed
// to take it (any other); a refused token adds what to fix.
QString failureText(const std::exception& error) {
  std::string message = error.what();
  if (const GatewayRejection* rejection = rejectionOf(error); rejection && rejection->gatewaysWords()) {
    const int status = rejection->status();
    // With the gateway's words "bad page", status 422 gives: The gateway refused the project (HTTP
    // 422): "bad page". Status 503 gives "failed to take the project" instead.
    const char* verdict =
        status >= 400 && status <= 499 ? "refused the project" : "failed to take the project";
    message =
        std::string("The gateway ") + verdict + " (HTTP " + std::to_string(status) + "): \"" + message + "\"";
  }
  return QString::fromStdString(explainedFailure(error, message));
}

// The failure's message, or none when the future holds its result.
template <typename T>
std::optional<QString> failureOf(QFuture<T>& future) {
  try {
    future.waitForFinished();  // throws the failure
  } catch (const std::exception& error) {
    return failureText(error);
  } catch (...) {
    return QStringLiteral("Unknown error.");
  }
  // A cancelled future can end without an exception and without a result. deploy calls result()
  // only after this function has returned none, so a missing result has to count as a failure.
  if (future.resultCount() == 0) return QStringLiteral("Unknown error.");
  return std::nullopt;
}

}  // namespace

DeployDialog::DeployDialog(DeployDialogInputs inputs, QWidget* parent, DeployDialogTiming timing)
    : QDialog(parent), inputs_(std::move(inputs)), timing_(timing) {
  setObjectName("deploy-dialog");
  setWindowTitle("Deploy to Gateway");
  setModal(true);
  styleAsWhiteDialog(this);
  closeOnOutsideClick(this);
  QVBoxLayout* layout = dialogColumn(this, 12);
  // Holds the dialog at its size hint, so it grows and shrinks as stage rows and outcome boxes
  // come and go.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(dialogTitleRow("Deploy to Gateway", theme::icon("cloud_upload", theme::accentColor()),
                                   "Close", [this] { reject(); }));
  layout->addWidget(buildContent());
  layout->addWidget(buildButtons());
  closeTimer_.setSingleShot(true);
  connect(&closeTimer_, &QTimer::timeout, this, [this] {
    if (!closed_) done(QDialog::Accepted);
  });
  // Has to come after buildContent and buildButtons, which create the widgets it sets.
  render();
}

QWidget* DeployDialog::buildContent() {
  auto* content = new QWidget;
  content->setFixedWidth(kContentWidth);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  idleLine_ = mutedLabel("Send this project to the gateway now?");
  idleLine_->setObjectName("deploy-dialog-idle");
  idleLine_->setWordWrap(true);
  column->addWidget(idleLine_);
  // The gateway the project goes to, named whatever the outcome.
  QLabel* address = mutedLabel("Gateway: " + inputs_.address);
  address->setObjectName("deploy-dialog-address");
  address->setTextFormat(Qt::PlainText);
  column->addWidget(address);
  if (!inputs_.knxSummary.isEmpty()) column->addWidget(buildKnxLine());
  stages_ = new QWidget;
  stages_->setObjectName("deploy-dialog-stages");
  stageRows_ = new QVBoxLayout(stages_);
  stageRows_->setContentsMargins(0, 0, 0, 0);
  stageRows_->setSpacing(6);
  column->addWidget(stages_);
  successBox_ = outcomeBox("deploy-dialog-success", "check_circle", kGreen, "#ECFDF3", successText_);
  column->addWidget(successBox_);
  errorBox_ = outcomeBox("deploy-dialog-error", "error", kRed, "#FEF2F2", errorText_);
  column->addWidget(errorBox_);
  return content;
}

// Informs without blocking: knxPassed picks the icon and its name here, and deploy does not
// consult it.
QWidget* DeployDialog::buildKnxLine() {
  auto* line = new QWidget;
  line->setObjectName("deploy-dialog-knx-check");
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QLabel* icon =
      inputs_.knxPassed ? iconLabel("check_circle", kGreen, kIconSize) : iconLabel("info", kAmber, kIconSize);
  icon->setObjectName(inputs_.knxPassed ? "deploy-dialog-knx-passed" : "deploy-dialog-knx-info");
  row->addWidget(icon, 0, Qt::AlignTop);
  QLabel* summary = wrappingLabel(inputs_.knxSummary);
  summary->setObjectName("deploy-dialog-knx-summary");
  row->addWidget(summary, 1);
  return line;
}

QWidget* DeployDialog::buildButtons() {
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  cancel_ = plainButton("Cancel");
  cancel_->setObjectName("deploy-dialog-cancel");
  connect(cancel_, &QPushButton::clicked, this, &DeployDialog::reject);
  row->addWidget(cancel_);
  deploy_ = accentButton("Deploy");
  deploy_->setObjectName("deploy-dialog-deploy");
  connect(deploy_, &QPushButton::clicked, this, &DeployDialog::deploy);
  row->addWidget(deploy_);
  return buttons;
}

// Cancel and the title row's close button come here directly, Escape and the window's own close
// through QDialog, so one test covers them.
void DeployDialog::reject() {
  // Nothing dismisses the dialog in the middle of a deploy.
  if (state_.state == DeployState::running) return;
  QDialog::reject();
}

// QDialog's accept and reject end here as well, so closed_ is set however the dialog ends. It
// stays set from then on, so each showing needs a new dialog. Stopping the timer keeps a pending
// close from ending the dialog a second time.
void DeployDialog::done(int result) {
  closed_ = true;
  closeTimer_.stop();
  QDialog::done(result);
}

void DeployDialog::deploy() {
  if (state_.state == DeployState::running) return;
  // Deploy can be pressed again while a success waits to close the dialog. The timer calls done,
  // which unlike reject does not test for a running deploy, so left running it would close the
  // dialog in the middle of the new one.
  closeTimer_.stop();
  state_.enterRunning();
  render();
  // An address that cannot be a gateway's ends the deploy before anything is prepared or sent.
  if (const std::optional<QString> problem = GatewayDeployService::addressError(inputs_.address)) {
    // enterRunning has already begun the preparing stage, so a bad address shows that stage as
    // failed above the message.
    fail(*problem);
    return;
  }
  baseUri_ = GatewayDeployService::baseUri(inputs_.address);
  QFuture<Json> payload;
  // The call itself may throw before there is a future; a failure inside the future is picked up
  // by failureOf below.
  try {
    payload = inputs_.payload();
  } catch (const std::exception& error) {
    fail(QString::fromUtf8(error.what()));
    return;
  }
  whenFinished(this, std::move(payload), [this](QFuture<Json> built) {
    if (closed_) return;  // closed while the payload was prepared: nothing goes out
    if (const std::optional<QString> failure = failureOf(built)) {
      fail(*failure);
      return;
    }
    upload(built.result());
  });
}

void DeployDialog::upload(const Json& payload) {
  const QPointer<DeployDialog> self(this);
  // Unlike the callbacks of whenFinished, this one is not tied to a context object, so it holds a
  // guarded pointer and does nothing once the dialog is deleted or closed.
  const auto onProgress = [self](const DeployProgress& progress) {
    if (!self || self->closed_) return;
    self->state_.applyProgress(progress);
    self->render();
  };
  QFuture<Json> reply =
      GatewayDeployService::deploy(baseUri_, inputs_.deployToken, onProgress, payload, timing_.limits);
  whenFinished(this, std::move(reply), [this](QFuture<Json> answered) {
    if (closed_) return;
    // The reply's content is not read: a future that holds a result counts as a success.
    if (const std::optional<QString> failure = failureOf(answered)) {
      fail(*failure);
      return;
    }
    succeed();
  });
}

void DeployDialog::succeed() {
  state_.enterSuccess();
  render();
  // With the default of 2000 ms the dialog accepts itself two seconds later, unless it is closed
  // or Deploy is pressed first; both stop the timer.
  closeTimer_.start(timing_.closeDelayMs);
}

void DeployDialog::fail(const QString& message) {
  state_.enterError(message);
  render();
}

// Works from state_ alone, so it may follow any change of state. A text the state lacks becomes
// empty, and the stages stay visible after the run so their times can be read beside the outcome.
void DeployDialog::render() {
  const DeployState shown = state_.state;
  const bool running = shown == DeployState::running;
  idleLine_->setVisible(shown == DeployState::idle);
  renderStages();
  stages_->setVisible(shown != DeployState::idle);
  successText_->setText(state_.successText.value_or(QString()));
  successBox_->setVisible(shown == DeployState::success);
  errorText_->setText(state_.errorText.value_or(QString()));
  errorBox_->setVisible(shown == DeployState::error);
  cancel_->setText(shown == DeployState::success ? "Close" : "Cancel");
  cancel_->setEnabled(!running);
  deploy_->setText(running ? "Deploying..." : "Deploy");
  deploy_->setEnabled(!running);
}

void DeployDialog::renderStages() {
  // takeAt hands over only the layout item, while the row widget still belongs to stages_, so both
  // are deleted. Deleting at once keeps old rows from showing beside the new ones.
  while (QLayoutItem* item = stageRows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto addRow = [this](QWidget* mark, const QString& label, const std::optional<qint64>& ms) {
    auto* row = new QWidget;
    row->setObjectName("deploy-dialog-stage");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mark);
    auto* text = new QLabel(label);
    text->setObjectName("deploy-dialog-stage-label");
    layout->addWidget(text, 1);
    // Tests whether a time is present, not its value: a stage that took 0 milliseconds still shows
    // "0ms".
    if (ms) {
      auto* time = new QLabel(QStringLiteral("%1ms").arg(*ms));
      time->setObjectName("deploy-dialog-stage-ms");
      time->setStyleSheet(QStringLiteral("color: %1;").arg(kGrey.name()));
      layout->addWidget(time);
    }
    stageRows_->addWidget(row);
  };
  for (const StageResult& stage : state_.finishedStages) {
    QLabel* mark =
        stage.failed ? iconLabel("close", kRed, kStageIconSize) : iconLabel("check", kGreen, kStageIconSize);
    mark->setObjectName(stage.failed ? "deploy-dialog-stage-failed" : "deploy-dialog-stage-done");
    addRow(mark, stage.label, stage.milliseconds);
  }
  // The stage under way comes last and without a time. Once a payload took 120 ms, the rows read
  // "Preparing project" with a check and "120ms", then "Finding gateway" with the circle.
  if (state_.activeStage) addRow(new BusyCircle(kSpinnerSize), *state_.activeStage, std::nullopt);
}

}  // namespace orbisane::views
