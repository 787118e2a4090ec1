/*
 * Draws one found device as a row, with its texts on the left and on the right a button that
 * passes the device on. showDevice may be called repeatedly on the same row: it builds the texts
 * anew only when the device differs from the one held, while the button remains the same widget
 * and just changes its name, label and state. Long reports go into labels that cut themselves to
 * the width they are given.
 */
#include "views/zigbee/ZigbeeScannedRow.h"

#include <string>
#include <utility>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextLayout>
#include <QVBoxLayout>

#include "theme/Fonts.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"

namespace orbisane::views::zigbee {

namespace {

constexpr const char* kNotRecognized =
    "Not recognized - run Learn Device on the gateway to map its functions";
constexpr const char* kInterviewing = "Interviewing…";
// More than two lines of a row can show: a longer report is cut here before it is laid out.
constexpr qsizetype kMostShownCharacters = 2000;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A text shown on at most `lines` lines of the label's width, the last cut with an ellipsis when the
// text goes on; the whole text is its tool tip.
class CutLabel : public QLabel {
 public:
  CutLabel(const QString& text, int lines, const QString& colour, QWidget* parent)
      : QLabel(parent),
        full_(text.size() > kMostShownCharacters ? text.left(kMostShownCharacters) + "…" : text),
        lines_(lines) {
    setTextFormat(Qt::PlainText);
    setToolTip(full_);
    setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour));
    setMinimumWidth(0);
    // Ignored lets the layout make the label narrower than its text; otherwise the text would
    // demand its full width and would not need cutting.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The real width is not known before the first layout; until resizeEvent brings it, this gives
    // the label a text and a height.
    cutTo(220);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    // Cuts from the full text each time, so a label that becomes wider shows more again.
    cutTo(event->size().width());
  }

 private:
  void cutTo(int width) {
    if (width <= 0) return;
    QTextLayout layout(full_, font());
    layout.beginLayout();
    QStringList shown;
    for (int i = 0; i < lines_; ++i) {
      QTextLine line = layout.createLine();
      // The text is used up, so a short one takes fewer lines than allowed.
      if (!line.isValid()) break;
      line.setLineWidth(width);
      const bool last = i == lines_ - 1;
      // The last line takes all that remains, not just what fits, so that elidedText can see the
      // text goes on and add the ellipsis. With two lines and a first one of 30 characters, the
      // second gets everything from character 30.
      const QString rest = full_.mid(line.textStart(), last ? -1 : line.textLength());
      shown << (last ? fontMetrics().elidedText(rest, Qt::ElideRight, width) : rest.trimmed());
    }
    layout.endLayout();
    // The breaks are fixed as line feeds; the label's own word wrap is off and adds none.
    setText(shown.join('\n'));
  }

  // A text of 2500 characters is held as its first 2000 and an ellipsis.
  QString full_;
  int lines_;
};

QString commaList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << qs(text);
  return list.join(", ");
}

}  // namespace

ZigbeeScannedRow::ZigbeeScannedRow(std::function<void(const ScannedZigbeeDevice&)> add, QWidget* parent)
    : QFrame(parent), add_(std::move(add)) {
  setStyleSheet(".QFrame { border: 1px solid #D8DCE3; border-radius: 6px; }");
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(10, 6, 10, 6);
  // An empty placeholder that gives showTexts something to replace on its first call.
  texts_ = new QWidget(this);
  line->addWidget(texts_, 1);
  button_ = new QPushButton("Add", this);
  button_->setFlat(true);
  button_->setAutoDefault(false);
  connect(button_, &QPushButton::clicked, this, [this] {
    // Passes on the device as last shown, since a row can outlive many refreshes.
    if (add_ && device_) add_(*device_);
  });
  line->addWidget(button_);
}

void ZigbeeScannedRow::showDevice(const ScannedZigbeeDevice& device, bool paired) {
  setObjectName(qs("zigbee-devices-scanned-" + device.ieeeAddr));
  // Has to come before device_ is overwritten. The button is updated in either case, because
  // `paired` can change while the device stays equal.
  if (!device_ || !(*device_ == device)) showTexts(device);
  device_ = device;
  button_->setObjectName(qs("zigbee-devices-scan-add-" + device.ieeeAddr));
  button_->setText(paired ? "Added" : "Add");
  // A device still being interviewed reads "Add" but cannot be pressed; a paired one reads "Added"
  // and cannot either.
  button_->setEnabled(device.interviewCompleted && !paired);
}

void ZigbeeScannedRow::showTexts(const ScannedZigbeeDevice& device) {
  auto* texts = new QWidget(this);
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  // Without a model the address becomes the title and also stays on the line below.
  const bool named = device.modelID && !device.modelID->empty();
  QLabel* title = plainTextLabel(qs(named ? *device.modelID : device.ieeeAddr), texts);
  title->setObjectName("zigbee-devices-scanned-title");
  QFont bold = theme::interfaceFont();
  bold.setWeight(QFont::DemiBold);
  title->setFont(bold);
  column->addWidget(title);
  QLabel* address = plainTextLabel(qs(device.ieeeAddr), texts);
  address->setFont(theme::monospaceFont(8));
  muteLabel(address, 0.9);
  column->addWidget(address);
  if (const std::vector<std::string> clusters = device.describeClusters(); !clusters.empty())
    column->addWidget(new CutLabel(commaList(clusters), 1, "#6B7080", texts));
  // "Learned" and the not-recognized note exclude each other, and the latter waits for the
  // interview to end. An unfinished device with capabilities therefore shows "Learned" and
  // "Interviewing…", one without them only "Interviewing…".
  if (device.capabilities && !device.capabilities->empty()) {
    std::vector<std::string> names;
    names.reserve(device.capabilities->size());
    for (const ZigbeeCapability& capability : *device.capabilities)
      names.push_back(ScannedZigbeeDevice::capabilityName(capability));
    auto* learned = new CutLabel("Learned (" + QString::number(names.size()) + "): " + commaList(names), 2,
                                 "#16A34A", texts);
    learned->setObjectName("zigbee-devices-scanned-learned");
    column->addWidget(learned);
  } else if (device.interviewCompleted) {
    auto* note = new CutLabel(kNotRecognized, 1, "#D97706", texts);
    note->setObjectName("zigbee-devices-scanned-note");
    column->addWidget(note);
  }
  if (!device.interviewCompleted) {
    auto* note = new CutLabel(kInterviewing, 1, "#D97706", texts);
    note->setObjectName("zigbee-devices-scanned-interviewing");
    column->addWidget(note);
  }
  // replaceWidget returns the old layout item, which now belongs to the caller, and leaves the old
  // widget alive, so both are deleted.
  delete layout()->replaceWidget(texts_, texts);
  delete texts_;
  texts_ = texts;
}

}  // namespace orbisane::views::zigbee
