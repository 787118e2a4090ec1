/*
 * Edits a graph's series list, held as JSON in shown_, through one framed box per entry. show()
 * takes a list in and matches it with the boxes already there, so a label field being typed in
 * survives a redraw. A user's edit goes the other way: listWith() rebuilds the whole list from
 * shown_ with one change, and writeList() hands it to the owner and shows it again. Entries that
 * do not read as a series travel through unchanged.
 */
#include "views/devices/GraphSeriesFormPart.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/AppStyle.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/QtColor.h"
#include "utils/ColorText.h"
#include "utils/Text.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ColourSwatchButton.h"
#include "views/controls/DialogParts.h"
#include "views/controls/RetiredWidget.h"
#include "views/devices/DevicePickers.h"

namespace orbisane::views::devices {

namespace {

constexpr QRgb kFallbackColour = 0xFF36C5FF;  // a colour text that does not read

// The swatch colour of a series' colour text (the rule of every object colour).
QColor swatchColourOf(const std::string& text) {
  // The fallback colours only the swatch; the stored text stays as it is until the user picks a
  // colour.
  const std::optional<Color> colour = object_colors::parseHexColor(text);
  return colour ? theme::qColorOf(*colour) : QColor::fromRgba(kFallbackColour);
}

// "#rrggbb" of a picked colour.
std::string lowerHexOf(const QColor& colour) {
  // Only red, green and blue are passed on, so the alpha of the picked colour is dropped.
  return text::toLowerAscii(hexOfColor(Color::fromRgb(colour.red(), colour.green(), colour.blue())));
}

QHBoxLayout* line(QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  column->addLayout(row);
  return row;
}

QFrame* boxFrame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName("graph-series-box");
  // The selector names the frame because QLabel is itself a QFrame: without the name, the labels
  // inside the box would get the border too. It must match the object name set above.
  frame->setStyleSheet(
      QStringLiteral("QFrame#graph-series-box { border: 1px solid #D5D8E2; border-radius: 8px; }"));
  return frame;
}

}  // namespace

// The widgets of one series box. Either channel or noChannels is set, never both, depending on
// whether channels_ is empty. The frame owns the widgets; the record itself is freed by show() or
// the destructor.
struct GraphSeriesFormPart::Box {
  std::string id;
  QFrame* frame = nullptr;
  QComboBox* channel = nullptr;  // none while the History Recorder has no channel
  QLabel* noChannels = nullptr;
  ColourSwatchButton* swatch = nullptr;
  QLineEdit* label = nullptr;
  QPushButton* remove = nullptr;
};

// The channels do not change during the part's life, so the button's enabled state and the note's
// visibility are settled here once. The boxes get a nested layout of their own, which keeps them
// above the button.
GraphSeriesFormPart::GraphSeriesFormPart(std::string names, OptionList channels, Write write, QWidget* parent)
    : QWidget(parent), names_(std::move(names)), channels_(std::move(channels)), write_(std::move(write)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(theme::kFieldGap);
  rows_ = new QVBoxLayout;
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(8);
  column->addLayout(rows_);
  add_ = plainButton(QStringLiteral("Add Series"));
  add_->setParent(this);
  add_->setObjectName(QString::fromStdString(names_ + "-add-series"));
  add_->setIcon(theme::icon("add", QColor(0x30, 0x32, 0x3B), 18));
  add_->setEnabled(!channels_.empty());
  connect(add_, &QPushButton::clicked, this, [this] { addSeries(); });
  column->addWidget(add_, 0, Qt::AlignLeft);
  note_ = mutedLabel(
      QStringLiteral("Configure channels in the History Recorder system function before adding a series."),
      0.85);
  // The parent is set before setVisible() below, since a visible widget without a parent opens as
  // a window of its own.
  note_->setParent(this);
  note_->setObjectName(QString::fromStdString(names_ + "-series-note"));
  note_->setWordWrap(true);
  note_->setVisible(channels_.empty());
  column->addWidget(note_);
}

// The boxes' widgets go with this part (their frames are its children); their records go here.
GraphSeriesFormPart::~GraphSeriesFormPart() {
  for (auto& [key, box] : boxes_) delete box;
}

// The caption must not be null and must outlive later calls of show(), which rewrites its text. It
// may be set before or after the first show(). Only readable series count: two series and one
// unreadable entry give "SERIES (2)".
void GraphSeriesFormPart::setCaption(QLabel* caption) {
  caption_ = caption;
  caption_->setObjectName(QString::fromStdString(names_ + "-series-caption"));
  caption_->setText(QStringLiteral("SERIES (%1)").arg(readableSeries().size()));
}

void GraphSeriesFormPart::show(const Json* stored) {
  shown_ = stored != nullptr && stored->is_array() ? *stored : Json::array();
  for (QWidget* old : unreadable_) retireWidget(old);
  unreadable_.clear();
  while (rows_->count() > 0) delete rows_->takeAt(0);
  // The loop above deletes layout items, not widgets, so the existing frames can be added again in
  // the new order. The boxes still in use gather in this map.
  std::map<std::string, Box*> kept;
  std::map<std::string, int> occurrences;
  int position = 0;
  for (const Json& entry : shown_) {
    const std::optional<GraphSeries> series = readGraphSeries(entry);
    if (!series) {
      rows_->addWidget(unreadableBox(entry, position++));
      continue;
    }
    // The occurrence number keeps entries with the same id apart: ids a, b, a give the keys a#0,
    // b#0, a#1.
    const std::string key = series->id() + "#" + std::to_string(occurrences[series->id()]++);
    Box& box = boxFor(key, *series);
    showBox(box, *series, position++);
    rows_->addWidget(box.frame);
    kept[key] = &box;
    // Taken out without being deleted, so that after the loop boxes_ holds only the boxes no entry
    // claimed.
    boxes_.erase(key);
  }
  // The boxes of series that are gone go with their label fields.
  for (auto& [key, box] : boxes_) {
    // This can run inside the clicked signal of the delete button in this very frame
    // (removeSeries, writeList, show), so the frame is retired instead of deleted on the spot. The
    // record can go at once, as the handlers capture the id and not the box.
    retireWidget(box->frame);
    delete box;
  }
  boxes_ = std::move(kept);
  if (caption_ != nullptr) caption_->setText(QStringLiteral("SERIES (%1)").arg(readableSeries().size()));
}

// Returns the box of the key, building and connecting it on first use. An existing box comes back
// untouched, so the label text is filled in only at creation; showBox() refreshes the rest.
GraphSeriesFormPart::Box& GraphSeriesFormPart::boxFor(const std::string& key, const GraphSeries& series) {
  if (const auto found = boxes_.find(key); found != boxes_.end()) return *found->second;
  auto* box = new Box;
  box->id = series.id();
  box->frame = boxFrame(this);
  auto* column = new QVBoxLayout(box->frame);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(8);
  QHBoxLayout* first = line(column);
  const std::string id = series.id();
  if (channels_.empty()) {
    box->noChannels = mutedLabel(QStringLiteral("No channels configured"));
    box->noChannels->setParent(box->frame);
    first->addWidget(box->noChannels, 1);
  } else {
    box->channel = new QComboBox(box->frame);
    styleFieldInput(box->channel);
    // The width hint follows four characters and not the longest caption, so a long channel name
    // does not widen the form.
    box->channel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->channel->setMinimumContentsLength(4);
    first->addWidget(box->channel, 1);
    // Filled with its signals blocked: only a pick reports.
    connect(box->channel, &QComboBox::currentIndexChanged, this, [this, id](int index) {
      // The entries stand in the order of channels_. With three channels, index 3 is the extra
      // entry for a stored channel that is gone, and choosing it writes nothing.
      if (index < 0 || static_cast<std::size_t>(index) >= channels_.size()) return;
      const std::string chosen = channels_[static_cast<std::size_t>(index)].first;
      updateSeries(id, [&chosen](const GraphSeries& s) { return s.copyWith(chosen); });
    });
  }
  box->swatch = new ColourSwatchButton(box->frame);
  first->addWidget(box->swatch);
  ColourSwatchButton* swatch = box->swatch;
  connect(swatch, &QAbstractButton::clicked, this, [this, id, swatch] {
    const std::optional<QColor> picked = showPanelColorPicker(swatch->window(), swatch->colour());
    // No colour came back, so nothing is written.
    if (!picked) return;
    const std::string text = lowerHexOf(*picked);
    updateSeries(id, [&text](const GraphSeries& s) { return s.copyWith(std::nullopt, text); });
  });
  QHBoxLayout* second = line(column);
  box->label = new QLineEdit(QString::fromStdString(series.label()), box->frame);
  styleFieldInput(box->label);
  box->label->setPlaceholderText(QStringLiteral("Series label (optional)"));
  second->addWidget(box->label, 1);
  // textEdited fires for the user's typing but not for setText(), and each keystroke writes the
  // whole list.
  connect(box->label, &QLineEdit::textEdited, this, [this, id](const QString& text) {
    const std::string typed = text.toStdString();
    updateSeries(id,
                 [&typed](const GraphSeries& s) { return s.copyWith(std::nullopt, std::nullopt, typed); });
  });
  box->remove = new QPushButton(box->frame);
  box->remove->setIcon(theme::icon("delete", QColor(0xC6, 0x28, 0x28), 20));
  box->remove->setFixedSize(theme::kInputHeight, theme::kInputHeight);
  box->remove->setCursor(Qt::PointingHandCursor);
  box->remove->setToolTip(QStringLiteral("Delete series"));
  second->addWidget(box->remove);
  connect(box->remove, &QPushButton::clicked, this, [this, id] { removeSeries(id); });
  boxes_[key] = box;
  return *box;
}

// Brings a box up to date with its series and names its controls by row. Positions count
// unreadable entries too: with one in row 0, the first series is named "-series-1-". The label
// text is left alone so that typing is not disturbed.
void GraphSeriesFormPart::showBox(Box& box, const GraphSeries& series, int position) {
  const QString name = QString::fromStdString(names_ + "-series-" + std::to_string(position) + "-");
  if (box.channel != nullptr) {
    // Without the blocker, the first addItem() would make entry 0 current and report it as a pick,
    // writing the list in the middle of a redraw.
    const QSignalBlocker quiet(box.channel);
    box.channel->clear();
    int current = -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
      box.channel->addItem(QString::fromStdString(channels_[i].second));
      // The first match wins if a channel id occurs twice.
      if (current < 0 && channels_[i].first == series.channelId()) current = static_cast<int>(i);
    }
    // A channel that is gone (or none) stays shown as it is stored until the user picks one.
    if (current < 0) {
      box.channel->addItem(series.channelId().empty()
                               ? QString()
                               : QString::fromStdString(notFound(Json(series.channelId()))));
      current = box.channel->count() - 1;
    }
    box.channel->setCurrentIndex(current);
    box.channel->setObjectName(name + "channel");
  } else {
    box.noChannels->setObjectName(name + "channel");
  }
  box.swatch->setColour(swatchColourOf(series.color()));
  box.swatch->setObjectName(name + "color");
  box.label->setObjectName(name + "label");
  box.remove->setObjectName(name + "delete");
}

QWidget* GraphSeriesFormPart::unreadableBox(const Json& entry, int position) {
  QFrame* frame = boxFrame(this);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(10, 10, 10, 10);
  auto* shown = new QLineEdit(QString::fromStdString(entry.dump()), frame);
  styleFieldInput(shown);
  shown->setReadOnly(true);
  shown->setEnabled(false);
  shown->setObjectName(
      QString::fromStdString(names_ + "-series-" + std::to_string(position) + "-unreadable"));
  shown->setToolTip(QStringLiteral("Not a series this version can read; it is kept as it is."));
  column->addWidget(shown);
  // Remembered so that the next show() can retire it; these rows are built anew each time, unlike
  // the series boxes.
  unreadable_.push_back(frame);
  return frame;
}

// Reads shown_ afresh at each call, keeping the list's order and skipping entries that are no
// series.
std::vector<GraphSeries> GraphSeriesFormPart::readableSeries() const {
  std::vector<GraphSeries> series;
  for (const Json& entry : shown_) {
    if (std::optional<GraphSeries> read = readGraphSeries(entry)) series.push_back(std::move(*read));
  }
  return series;
}

// The shown list as it is written: every series in its own JSON form, the series with the id changed
// (or left out where the change gives none), every entry that is no series as it stands.
Json GraphSeriesFormPart::listWith(const std::string& id, const Change& change) const {
  // Built from shown_ and not from the widgets, so shown_ must hold the latest list before the
  // next edit; writeList() sees to that. For example, removing a from [a, 7, b] gives [7, b].
  Json list = Json::array();
  for (const Json& entry : shown_) {
    const std::optional<GraphSeries> series = readGraphSeries(entry);
    if (!series) {
      list.push_back(entry);
      continue;
    }
    const std::optional<GraphSeries> written = series->id() == id ? change(*series) : series;
    if (written) list.push_back(written->toJson());
  }
  return list;
}

void GraphSeriesFormPart::addSeries() {
  // front() below needs at least one channel.
  if (channels_.empty()) return;
  // The change returns its input, so no series is altered or dropped; the new one goes at the end,
  // bound to the first channel.
  Json list = listWith({}, [](const GraphSeries& s) { return std::optional<GraphSeries>(s); });
  list.push_back(createGraphSeries(readableSeries(), channels_.front().first).toJson());
  writeList(std::move(list));
}

void GraphSeriesFormPart::removeSeries(const std::string& id) {
  // An empty result tells listWith() to leave the series out.
  writeList(listWith(id, [](const GraphSeries&) { return std::optional<GraphSeries>(); }));
}

// Wraps a change that always yields a series in the optional form listWith() takes, so an update
// never drops an entry.
void GraphSeriesFormPart::updateSeries(const std::string& id,
                                       const std::function<GraphSeries(const GraphSeries&)>& change) {
  writeList(listWith(id, [&change](const GraphSeries& s) { return std::optional<GraphSeries>(change(s)); }));
}

// The list is written and shown at once; the redraw that follows shows the object's list again.
void GraphSeriesFormPart::writeList(Json list) {
  // The list is held by value, so it is still there for show() after the callback returns. With no
  // callback set, the change is only shown.
  if (write_) write_(list);
  show(&list);
}

}  // namespace orbisane::views::devices
