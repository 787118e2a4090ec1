/*
 * Shows the state of the gateway's CAN port and its latest frames, and sends single frames typed
 * by the user. refresh() and send() start calls on CanStatusService and return; the outcome
 * arrives later in a callback, which stores it in the snapshot, error or send result fields. The
 * show functions then rewrite the widgets from those fields alone, so a callback sets its fields
 * first and calls them afterwards. They use the widgets without a null check, which is why the
 * constructor builds all three sections before it calls showState().
 */
#include "views/diagnostics/CanTab.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/CanStatusService.h"
#include "services/GatewayDeployService.h"
#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/diagnostics/DiagnosticsBlocks.h"
#include "views/diagnostics/DiagnosticsTabParts.h"
#include "views/diagnostics/FutureResult.h"

namespace orbisane::views::diagnostics {

namespace {

const QColor kGrey(0x6B, 0x70, 0x80);
const QColor kDark(0x1F, 0x21, 0x29);
// Upper limit of the list's height in pixels; with more lines than fit, the list scrolls.
constexpr int kFramesMaxHeight = 260;
constexpr int kIdFieldWidth = 150;
constexpr const char* kPartGap = "  ";

QUrl baseUriOf(const DiagnosticsInputs& inputs) {
  return GatewayDeployService::baseUri(inputs.gatewayAddress);
}

QString portLineOf(const CanBusStatus& port) {
  QString line = QStringLiteral("%1 at %2 bit/s").arg(port.device, QString::number(port.bitrate));
  if (port.listenOnly) line += QStringLiteral(" (listen only)");
  return line;
}

// The age is measured against this computer's clock at the moment of the call, so the text moves
// on only when showPort() runs again.
QString countersLineOf(const CanBusStatus& port) {
  return QStringLiteral("Received %1, sent %2, last frame %3")
      .arg(port.framesRx)
      .arg(port.framesTx)
      .arg(formatAgo(port.lastFrameAt, QDateTime::currentDateTime()));
}

// frameLine() lines up its columns with spaces, which works only in a fixed-width font. Consolas
// is tried first, then the theme's families, and the style hint guides Qt's choice if none of them
// is installed.
QFont frameFont() {
  QStringList families{QStringLiteral("Consolas")};
  families << theme::monospaceFontFamilies();
  QFont font = theme::monospaceFont();
  font.setFamilies(families);
  font.setStyleHint(QFont::TypeWriter);
  return theme::pixelSized(font, 12);
}

QLabel* sectionCaption(const QString& text) {
  QLabel* caption = textLine(text, kGrey, QFont::DemiBold);
  QFont font = caption->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  caption->setFont(font);
  return caption;
}

// Names the label and hands it back, so that a label can be created, named and assigned in one
// expression.
QLabel* keyed(QLabel* label, const char* key) {
  label->setObjectName(QString::fromLatin1(key));
  return label;
}

}  // namespace

CanTab::CanTab(DiagnosticsInputsSource inputs, QWidget* parent)
    : ReadingTab(
          {"memory", "CAN port",
           "The CAN port of the deployed gateway and the frames it sees, refreshed every 2 seconds "
           "while this tab is open.",
           "diagnostics-can-refresh", "diagnostics-can-error"},
          std::move(inputs), [this] { refresh(); }, parent) {
  body()->addWidget(buildStatus());
  body()->addWidget(buildFrames());
  body()->addWidget(buildSendForm());
  // With no snapshot and no error yet, this hides the port block and shows "No frames yet." until
  // the first read ends.
  showState();
}

// The lines start empty and are filled by showPort(). They sit in one widget so that the whole
// block can be hidden at once.
QWidget* CanTab::buildStatus() {
  status_ = new QWidget;
  auto* lines = new QVBoxLayout(status_);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(4);
  auto* first = new QHBoxLayout;
  first->setSpacing(12);
  stateLine_ = keyed(textLine({}, kDark, QFont::DemiBold), "diagnostics-can-state");
  // The state stays on one line at its own width; the port line beside it takes the rest of the
  // row through its stretch of 1.
  stateLine_->setWordWrap(false);
  first->addWidget(stateLine_);
  portLine_ = keyed(textLine({}, kGrey), "diagnostics-can-port");
  first->addWidget(portLine_, 1);
  lines->addLayout(first);
  countersLine_ = keyed(textLine({}, kGrey), "diagnostics-can-counters");
  lines->addWidget(countersLine_);
  lastErrorLine_ = keyed(textLine({}, QColor(kErrorColour)), "diagnostics-can-last-error");
  lines->addWidget(lastErrorLine_);
  return status_;
}

QWidget* CanTab::buildFrames() {
  auto* section = new QWidget;
  auto* lines = new QVBoxLayout(section);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  lines->addWidget(sectionCaption(QStringLiteral("FRAMES (newest first)")));
  // Shares its place with the list below: showFrames() shows one of the two and hides the other.
  noFrames_ = keyed(textLine(QStringLiteral("No frames yet."), kGrey), "diagnostics-can-empty");
  lines->addWidget(noFrames_);
  frames_ = new QListWidget;
  frames_->setObjectName(QStringLiteral("diagnostics-can-frames"));
  frames_->setFont(frameFont());
  // The list is for reading only, so a click selects nothing and the Tab key passes it by.
  frames_->setSelectionMode(QAbstractItemView::NoSelection);
  frames_->setFocusPolicy(Qt::NoFocus);
  frames_->setStyleSheet(
      QStringLiteral("QListWidget { border: 1px solid #E0E0E0; border-radius: 6px; "
                     "background: white; padding: 4px; }"));
  lines->addWidget(frames_);
  return section;
}

QWidget* CanTab::buildSendForm() {
  auto* section = new QWidget;
  auto* lines = new QVBoxLayout(section);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(8);
  lines->addWidget(sectionCaption(QStringLiteral("SEND A FRAME")));
  auto* fields = new QHBoxLayout;
  fields->setSpacing(8);
  canId_ = new QLineEdit;
  canId_->setObjectName(QStringLiteral("diagnostics-can-send-id"));
  canId_->setPlaceholderText(QStringLiteral("CAN id (hex)"));
  canId_->setFixedWidth(kIdFieldWidth);
  fields->addWidget(canId_);
  data_ = new QLineEdit;
  data_->setObjectName(QStringLiteral("diagnostics-can-send-data"));
  data_->setPlaceholderText(QStringLiteral("Data, e.g. 01 0A FF"));
  fields->addWidget(data_, 1);
  QPushButton* sendButton = accentButton(QStringLiteral("Send"));
  sendButton->setObjectName(QStringLiteral("diagnostics-can-send"));
  connect(sendButton, &QPushButton::clicked, this, [this] { send(); });
  fields->addWidget(sendButton);
  lines->addLayout(fields);
  auto* options = new QHBoxLayout;
  options->setSpacing(16);
  extended_ = new QCheckBox(QStringLiteral("29-bit id"));
  extended_->setObjectName(QStringLiteral("diagnostics-can-send-extended"));
  options->addWidget(extended_);
  sendResultLine_ = keyed(textLine({}, kDark), "diagnostics-can-send-result");
  options->addWidget(sendResultLine_, 1);
  lines->addLayout(options);
  return section;
}

// loading_ is raised before the fetch and lowered in both callbacks. If one of them left it set,
// each later refresh would return at the first line and the tab would stop updating.
void CanTab::refresh(bool quiet) {
  if (loading_) return;  // one read at a time
  loading_ = true;
  if (!quiet) showLoading(refreshButton(), true);
  // Taken once, so that the address and the token of a request belong together.
  const DiagnosticsInputs inputs = this->inputs();
  whenFinished(
      this,
      CanStatusService::fetch(baseUriOf(inputs), inputs.deployToken, gateway_status::kTimeLimitMs, this),
      [this](CanSnapshot snapshot) {
        snapshot_ = std::move(snapshot);
        // A successful read clears the failure of an earlier one, which also lets showPort() bring
        // the port block back.
        error_.reset();
        loading_ = false;
        showState();
      },
      [this](const QString& failure) {
        error_ = failure;  // the last snapshot's frames stay
        loading_ = false;
        showState();
      });
}

// Sends what the form holds at the moment of the click: the id without surrounding spaces, the
// data text as typed. It does not touch loading_ or error_, so a failed send leaves the port and
// frames on show as they are.
void CanTab::send() {
  const DiagnosticsInputs inputs = this->inputs();
  whenFinished(
      this,
      CanStatusService::send(baseUriOf(inputs), canId_->text().trimmed(), data_->text(), inputs.deployToken,
                             extended_->isChecked()),
      [this](const QString& frame) {
        sendResult_ = QStringLiteral("Sent ") + frame;
        sendFailed_ = false;
        showSendResult();
        // Reads again at once so that the list need not wait for the next poll. If a read is
        // already running this does nothing, and a later poll catches up.
        refresh(true);
      },
      [this](const QString& failure) {
        sendResult_ = failure;
        sendFailed_ = true;
        showSendResult();
      });
}

void CanTab::showState() {
  showReading(loading_, error_);
  showPort();
  showFrames();
  showSendResult();
}

void CanTab::showPort() {
  // After a failed read the port block is hidden, since its state may no longer hold, although the
  // old frames stay in their list.
  status_->setVisible(!error_ && snapshot_);
  if (!snapshot_) return;
  const CanBusStatus& port = snapshot_->status;
  const PortState state = portStateOf(port);
  stateLine_->setText(state.text);
  setTextColour(stateLine_, state.colour);
  portLine_->setVisible(port.enabled);
  portLine_->setText(portLineOf(port));
  countersLine_->setVisible(port.enabled);
  countersLine_->setText(countersLineOf(port));
  // Does not depend on whether the port is enabled: a port that is off can still have an error to
  // show.
  lastErrorLine_->setVisible(!port.lastError.isEmpty());
  lastErrorLine_->setText(port.lastError);
}

void CanTab::showFrames() {
  // Stands in for the frames while there is no snapshot. It is a named local because the reference
  // below may point to it until the function ends.
  const std::vector<CanFrameEntry> none;
  const std::vector<CanFrameEntry>& frames = snapshot_ ? snapshot_->frames : none;
  noFrames_->setVisible(frames.empty());
  frames_->setVisible(!frames.empty());
  // The poll reads the frames every two seconds: the lines are rewritten in place, so that the list
  // stays where the user scrolled it.
  while (frames_->count() > static_cast<int>(frames.size())) delete frames_->takeItem(frames_->count() - 1);
  while (frames_->count() < static_cast<int>(frames.size())) frames_->addItem(QString());
  // Both loops above have made the counts equal, so the index is valid for the list and the frames
  // alike.
  for (int i = 0; i < frames_->count(); ++i) {
    const CanFrameEntry& frame = frames[static_cast<std::size_t>(i)];
    QListWidgetItem* line = frames_->item(i);
    line->setText(frameLine(frame));
    line->setForeground(frame.direction == QLatin1String("tx") ? QColor(kAccentColour) : kDark);
  }
  // Without a row there is no row height to measure, and the list is hidden anyway.
  if (frames.empty()) return;
  // All lines share one font, so the first one gives the height of each. With 16 pixel lines and a
  // frame width of 1, ten lines need 160 + 2 + 8 = 170 pixels, while twenty would need 330 and are
  // held at 260. The 8 is the style sheet's padding of 4 above and below.
  const int linesHeight = frames_->sizeHintForRow(0) * frames_->count();
  frames_->setFixedHeight(std::min(kFramesMaxHeight, linesHeight + 2 * frames_->frameWidth() + 8));
}

// Before the first send there is no result and the line stays hidden. sendFailed_ picks the
// colour, so it is set together with the text.
void CanTab::showSendResult() {
  sendResultLine_->setVisible(sendResult_.has_value());
  sendResultLine_->setText(sendResult_.value_or(QString()));
  setTextColour(sendResultLine_, QColor(sendFailed_ ? kErrorColour : kReadyColour));
}

CanTab::PortState CanTab::portStateOf(const CanBusStatus& port) {
  const QString runState = port.running ? QStringLiteral("Running") : QStringLiteral("Not running");
  // A disabled port counts as "Not set up" only when it reports no error. Disabled with an error,
  // it shows its run state in the same planned colour, and the error line tells the rest. Only an
  // enabled port gets the ready or error colour.
  if (!port.enabled && port.lastError.isEmpty())
    return {QStringLiteral("Not set up"), QColor(kPlannedColour)};
  if (!port.enabled) return {runState, QColor(kPlannedColour)};
  return {runState, QColor(port.running ? kReadyColour : kErrorColour)};
}

QString CanTab::frameLine(const CanFrameEntry& frame) {
  const QString time =
      frame.time ? frame.time->toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("--:--:--");
  // Pads with zeros to the usual width of the id, then with spaces to 8, so that the data column
  // starts at the same place for both kinds. Id 0x1A5 becomes "1A5" and five spaces as a standard
  // id, and "000001A5" as an extended one.
  const QString id = QString::number(frame.canId, 16)
                         .toUpper()
                         .rightJustified(frame.extended ? 8 : 3, QLatin1Char('0'))
                         .leftJustified(8, QLatin1Char(' '));
  return QStringList{time, frame.direction.toUpper().leftJustified(2, QLatin1Char(' ')), id, frame.dataText()}
      .join(QLatin1String(kPartGap));
}

}  // namespace orbisane::views::diagnostics
