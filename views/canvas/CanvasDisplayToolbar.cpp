/*
 * Shows the canvas display settings as one scrolling strip: a theme drop-down, colour chips for
 * the custom theme, and switches. State comes in through setInputs(), which stores the inputs and
 * pushes them into the widgets without their signals. User actions go out through the callbacks in
 * those inputs, and the widgets do not write back to the stored values. Handlers copy a callback
 * before running it, so that one which calls setInputs() does not replace the function being
 * executed. The row has to be built before the first setInputs().
 */
#include "views/canvas/CanvasDisplayToolbar.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>

#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "theme/Palette.h"
#include "utils/ColorText.h"
#include "views/controls/ToggleSwitch.h"

namespace orbisane::views {

namespace {

constexpr int kThemeWidth = 136;
constexpr int kRowHeight = 40;
constexpr int kChipGap = 10;
constexpr int kSwitchesGap = 16;
constexpr int kSwitchGap = 12;
constexpr int kSwatch = 18;
constexpr int kSwatchRadius = 4;
constexpr int kChipTextPixels = 12;
constexpr int kChipPadding = 3;  // beside the wider of swatch and label
constexpr int kChipTextGap = 2;  // between the swatch and its label
constexpr double kSwitchTextPixels = 12.5;

// The value is what the inputs hold and what the theme callback receives; the label is only shown.
struct ThemeEntry {
  const char* value;
  const char* label;
};
constexpr ThemeEntry kThemes[] = {{"dark", "Dark"}, {"white", "White"}, {"custom", "Custom"}};

// One custom colour. The pointer to member lets the same code read any of the colours from an
// inputs object.
struct ColorSlot {
  const char* slot;
  const char* label;
  std::optional<std::string> CanvasDisplayToolbarInputs::*field;
  QRgb fallback;  // when the field is absent or does not read
};
// The order has to match the chip arrays in buildRow() and setInputs(), which are paired with this
// table by index.
constexpr ColorSlot kSlots[] = {
    {"canvas", "Canvas", &CanvasDisplayToolbarInputs::canvasColor, 0xFF444444},
    {"header", "Task bar", &CanvasDisplayToolbarInputs::headerColor, 0xFF303030},
    {"font", "Font", &CanvasDisplayToolbarInputs::fontColor, 0xFFFFFFFF},
};

QColor slotColor(const CanvasDisplayToolbarInputs& inputs, const ColorSlot& slot) {
  const std::optional<Color> parsed = parseHexColor(inputs.*slot.field);
  return QColor::fromRgba(parsed ? parsed->argb() : slot.fallback);
}

// The interface font at a size in logical pixels; fractional sizes are kept.
QFont pixelFont(double pixels, int weight) {
  QFont font = theme::interfaceFont();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
  // Converts to points because pixel sizes are whole numbers in QFont: at 96 dpi 12 pixels become
  // 9 points and 12.5 become 9.375.
  font.setPointSizeF(pixels * 72 / dpi);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

// The theme drop-down: the label in white on the top bar with a white outline; the open list has the
// application's look.
class ThemeDropdown : public QComboBox {
 public:
  ThemeDropdown() {
    setObjectName("canvas-toolbar-theme");
    setFixedSize(kThemeWidth, 32);
    setCursor(Qt::PointingHandCursor);
    setFont(theme::interfaceFont());
    // The value travels as item data, so the handler can report it without going back to the
    // table.
    for (const ThemeEntry& entry : kThemes) addItem(entry.label, QString(entry.value));
  }

 protected:
  // Replaces the whole native drawing. The text ends at 136 - 28 = 108 and the arrow starts at 136
  // - 26 = 110, so a long label cannot run into it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(underMouse() ? QColor(255, 255, 255, 28) : QColor(Qt::transparent));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setFont(font());
    painter.drawText(rect().adjusted(12, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft, currentText());
    theme::paintIcon(painter, "expand_more", QRectF(width() - 26, (height() - 20) / 2.0, 20, 20), Qt::white);
  }
};

// The on/off switch of the toolbar: an accent thumb on a white track, faint while off.
class ToolbarSwitch : public ToggleSwitch {
 public:
  explicit ToolbarSwitch(const QString& name) {
    setObjectName(name);
    setFixedSize(sizeHint());
  }
  QSize sizeHint() const override { return {40, 22}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(isChecked() ? QColor(Qt::white) : QColor(255, 255, 255, 97));
    painter.drawRoundedRect(track, radius, radius);
    // In the 40 by 22 switch the track is 38 by 20 and the thumb 14 across; its left edge is at 4
    // when off and at 39 - 3 - 14 = 22 when on.
    const qreal diameter = track.height() - 6;
    const qreal x = isChecked() ? track.right() - 3 - diameter : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::accentColor());
    painter.drawEllipse(QRectF(x, track.top() + 3, diameter, diameter));
  }
};

}  // namespace

// A swatch of one custom colour with its label under it, as the actions show their icons over their
// labels: three chips beside each other take little of the bar's width. Tapping it opens the colour
// picker.
class ColorChip : public QWidget {
 public:
  // onTap has to be set, as it is called without a check.
  ColorChip(const ColorSlot& slot, std::function<void()> onTap)
      : label_(slot.label), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("canvas-toolbar-color-") + slot.slot);
    setToolTip(label_ + " colour");
    setCursor(Qt::PointingHandCursor);
    const QFontMetrics metrics(pixelFont(kChipTextPixels, 400));
    // The wider of swatch and label decides: a label of 30 pixels gives a chip of 36, while
    // anything up to 18 gives 24.
    setFixedSize(std::max(kSwatch, metrics.horizontalAdvance(label_)) + 2 * kChipPadding, kRowHeight);
  }
  void setColor(const QColor& color) {
    // setInputs() passes every colour each time, so unchanged chips skip the repaint.
    if (color == color_) return;
    color_ = color;
    update();
  }
  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = pixelFont(kChipTextPixels, 400);
    const int textHeight = QFontMetrics(font).height();
    const int top = (height() - kSwatch - kChipTextGap - textHeight) / 2;
    // A 17-pixel square shifted by half a pixel, with its 1-pixel outline, covers exactly the 18
    // pixels of the swatch.
    const QRectF swatch((width() - kSwatch) / 2.0 + 0.5, top + 0.5, kSwatch - 1, kSwatch - 1);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(color_);
    painter.drawRoundedRect(swatch, kSwatchRadius, kSwatchRadius);
    painter.setFont(font);
    painter.drawText(QRect(0, top + kSwatch + kChipTextGap, width(), textHeight),
                     Qt::AlignHCenter | Qt::AlignTop, label_);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }

 private:
  QString label_;
  std::function<void()> onTap_;
  QColor color_;
};

// A labelled on/off switch.
class ToggleGroup : public QWidget {
 public:
  // An emphasised group has a faded label while off and a bolder one while on; the others look the
  // same in both states. The name goes to the switch, and with "-label" added to the label.
  ToggleGroup(const QString& label, const QString& name, bool emphasised)
      : emphasised_(emphasised), label_(new QLabel(label)), switch_(new ToolbarSwitch(name)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label_);
    layout->addWidget(switch_);
    label_->setObjectName(name + "-label");
    // clicked is sent for user clicks and not for setChecked(), so values set from outside are not
    // reported back.
    QObject::connect(switch_, &QAbstractButton::clicked, this, [this](bool on) {
      if (onChanged_) {
        // The callback may lead to setValue(), which overwrites the member while the function is
        // still running; the copy keeps it alive.
        const auto onChanged = onChanged_;
        onChanged(on);
      }
    });
    setValue(false, {});
  }
  // Takes the state and its callback together, so a click reports to the latest inputs. An empty
  // callback means clicks are not reported.
  void setValue(bool on, std::function<void(bool)> onChanged) {
    onChanged_ = std::move(onChanged);
    const QSignalBlocker blocker(switch_);
    switch_->setChecked(on);
    const bool strong = emphasised_ && on;
    label_->setFont(pixelFont(kSwitchTextPixels, strong ? 600 : 400));
    label_->setStyleSheet(emphasised_ && !on ? "color: rgba(255, 255, 255, 138);" : "color: white;");
  }

 private:
  bool emphasised_;
  QLabel* label_;
  ToolbarSwitch* switch_;
  std::function<void(bool)> onChanged_;
};

CanvasDisplayToolbar::CanvasDisplayToolbar(QWidget* parent) : QWidget(parent) {
  setObjectName("canvas-display-toolbar");
  // The 8 pixels beyond the row leave room for the 4-pixel horizontal scroll bar; sizeHint() has
  // to use the same sum.
  setFixedHeight(kRowHeight + 8);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroller = new QScrollArea;
  scroller->setObjectName("canvas-display-toolbar-scroller");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setStyleSheet(
      "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
      "QScrollBar:horizontal { height: 4px; background: transparent; }"
      "QScrollBar::handle:horizontal { background: rgba(255,255,255,90); border-radius: 2px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }");
  row_ = buildRow();
  // The scroll area takes ownership of the row, whose layout has to be in place before this call.
  scroller->setWidget(row_);
  layout->addWidget(scroller);
  setInputs({});
}

QWidget* CanvasDisplayToolbar::buildRow() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  // Nothing after the last switch: the top bar keeps its own margin at its right end.
  layout->setContentsMargins(8, 0, 0, 0);
  layout->setSpacing(0);
  themeBox_ = new ThemeDropdown;
  // activated is sent only when the user picks an entry, unlike currentIndexChanged, which also
  // follows changes made in code.
  connect(themeBox_, &QComboBox::activated, this, [this](int index) {
    if (const auto onThemeChanged = inputs_.onThemeChanged) {
      onThemeChanged(themeBox_->itemData(index).toString().toStdString());
    }
  });
  layout->addWidget(themeBox_);

  // The chips share a container so that they hide together. The gap before them is its left margin
  // and disappears with them.
  chips_ = new QWidget;
  auto* chipRow = new QHBoxLayout(chips_);
  chipRow->setContentsMargins(kChipGap, 0, 0, 0);
  chipRow->setSpacing(4);
  // Addresses of the members, so that the loop can fill them in the order of kSlots.
  ColorChip** chips[] = {&canvasChip_, &headerChip_, &fontChip_};
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    *chips[i] = new ColorChip(kSlots[i], [this, slot = kSlots[i].slot] { pickColor(slot); });
    chipRow->addWidget(*chips[i]);
  }
  layout->addWidget(chips_);

  layout->addSpacing(kSwitchesGap);
  grid_ = new ToggleGroup("Grid", "canvas-toolbar-grid", false);
  layout->addWidget(grid_);
  layout->addSpacing(kSwitchGap);
  snap_ = new ToggleGroup("Snap", "canvas-toolbar-snap", false);
  layout->addWidget(snap_);
  layout->addSpacing(kSwitchGap);
  runTest_ = new ToggleGroup("Run Test", "canvas-toolbar-run-test", true);
  layout->addWidget(runTest_);
  return row;
}

void CanvasDisplayToolbar::setInputs(CanvasDisplayToolbarInputs inputs) {
  inputs_ = std::move(inputs);
  // A theme that is not in the table leaves -1, which shows the drop-down without a selection.
  int current = -1;
  for (int i = 0; i < static_cast<int>(std::size(kThemes)); ++i) {
    if (inputs_.theme == kThemes[i].value) current = i;
  }
  {
    const QSignalBlocker blocker(themeBox_);
    themeBox_->setCurrentIndex(current);
  }
  themeBox_->update();
  chips_->setVisible(inputs_.theme == "custom");
  ColorChip* chips[] = {canvasChip_, headerChip_, fontChip_};
  for (std::size_t i = 0; i < std::size(kSlots); ++i) chips[i]->setColor(slotColor(inputs_, kSlots[i]));
  grid_->setValue(inputs_.showGrid, inputs_.onShowGridChanged);
  snap_->setValue(inputs_.snapToGrid, inputs_.onSnapToGridChanged);
  runTest_->setValue(inputs_.runTest, inputs_.onRunTestChanged);
  // Hiding the chips or changing a label's weight alters the row's width, so the row is resized
  // and the parent layout is told to ask for the size hint again.
  row_->adjustSize();
  updateGeometry();
}

// Asks for the full width of the row; scrolling starts only when the bar gets less.
QSize CanvasDisplayToolbar::sizeHint() const { return {row_->sizeHint().width(), kRowHeight + 8}; }

// Opens the picker on the colour the chip shows, which is the fallback when the input has none. An
// unknown slot, a missing picker or a cancelled choice changes nothing.
void CanvasDisplayToolbar::pickColor(const std::string& slot) {
  for (const ColorSlot& entry : kSlots) {
    if (slot != entry.slot) continue;
    const auto onPickColor = inputs_.onPickColor;
    if (!onPickColor) return;
    const std::optional<QColor> picked = onPickColor(slotColor(inputs_, entry));
    if (!picked) return;
    const Color color = Color::fromRgb(picked->red(), picked->green(), picked->blue());
    // Read only now, so a callback replaced while the picker was open is the one that gets the
    // colour. Only red, green and blue are passed on, not the picked alpha.
    if (const auto onColorChanged = inputs_.onColorChanged) onColorChanged(slot, hexOfColor(color));
  }
}

}  // namespace orbisane::views
