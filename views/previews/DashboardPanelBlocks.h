#pragma once

#include <memory>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "orbisane_app_export.h"

class QPainter;
class QPaintDevice;

// The building blocks of the dashboard panel mocks: control bars, gauges, readouts, bar placeholders,
// texts and the rows, wraps and columns that arrange them. Every size is in fixed screen pixels.
namespace orbisane::views::previews {

// The colours of one dashboard look.
struct PanelTheme {
  QRgb background;
  QRgb controlBarFill;
  QRgb controlBarBorder;
  QRgb controlBarText;
  QRgb buttonBorder;
  QRgb buttonFill;
  QRgb gaugeFill;
  QRgb gaugeBorder;
  QRgb gaugeText;
  QRgb readoutFill;
  QRgb readoutBorder;
  QRgb readoutTitle;
  QRgb readoutValue;

  ORBISANE_APP_EXPORT static const PanelTheme& navy();
  ORBISANE_APP_EXPORT static const PanelTheme& beige();
};

// One piece of a dashboard, measured and drawn on a paint device.
class ORBISANE_APP_EXPORT PanelBlock {
 public:
  virtual ~PanelBlock() = default;
  // The width it takes when it may take at most maxWidth; blocks that fill their width take it all.
  virtual double widthIn(double maxWidth, const QPaintDevice& device) const;
  virtual double heightAt(double width, const QPaintDevice& device) const = 0;
  virtual void paint(QPainter& painter, const QRectF& rect) const = 0;
  // What the block shows, one line per piece, in reading order ("readout: Load → 42%").
  virtual void describe(QStringList& lines) const = 0;
};
using PanelBlockPtr = std::shared_ptr<const PanelBlock>;
using PanelBlocks = std::vector<PanelBlockPtr>;

// The description of a block as one list of lines.
ORBISANE_APP_EXPORT QStringList describePanel(const PanelBlock& block);

// ---- Pieces --------------------------------------------------------------------------------------

ORBISANE_APP_EXPORT PanelBlockPtr panelGap(double height);
// A section heading: white, 14, bold.
ORBISANE_APP_EXPORT PanelBlockPtr panelHeading(const QString& text);
// The caption over a bar placeholder: white at 70 %, 12, semi-bold.
ORBISANE_APP_EXPORT PanelBlockPtr panelCaption(const QString& text);
// A plain note ("No indoor units configured").
ORBISANE_APP_EXPORT PanelBlockPtr panelNote(const QString& text, QRgb color, double size);
// The panel title (white, 20, bold, cut with an ellipsis) and 10 to its right a subtitle, bottoms
// aligned.
ORBISANE_APP_EXPORT PanelBlockPtr panelTitleRow(const QString& title, const QString& subtitle);

// The control bar: the title and one button per text, wrapping; as wide as its content.
class ORBISANE_APP_EXPORT PanelControlsBar : public PanelBlock {
 public:
  PanelControlsBar(const PanelTheme& theme, QString title, QStringList buttons);
  double widthIn(double maxWidth, const QPaintDevice& device) const override;
  double heightAt(double width, const QPaintDevice& device) const override;
  void paint(QPainter& painter, const QRectF& rect) const override;
  void describe(QStringList& lines) const override;

 private:
  struct Items;
  Items layOut(double width, const QPaintDevice& device) const;
  const PanelTheme& theme_;
  QString title_;
  QStringList buttons_;
};

// A gauge placeholder: its text (often "caption\nvalue") centred in a box that fills its width.
class ORBISANE_APP_EXPORT PanelGauge : public PanelBlock {
 public:
  PanelGauge(const PanelTheme& theme, QString text);
  double heightAt(double width, const QPaintDevice& device) const override;
  void paint(QPainter& painter, const QRectF& rect) const override;
  void describe(QStringList& lines) const override;

 private:
  const PanelTheme& theme_;
  QString text_;
};

// A readout: its title and, 2 below, its value; as wide as its texts.
class ORBISANE_APP_EXPORT PanelReadoutRow : public PanelBlock {
 public:
  PanelReadoutRow(const PanelTheme& theme, QString title, QString value);
  double widthIn(double maxWidth, const QPaintDevice& device) const override;
  double heightAt(double width, const QPaintDevice& device) const override;
  void paint(QPainter& painter, const QRectF& rect) const override;
  void describe(QStringList& lines) const override;

 private:
  const PanelTheme& theme_;
  QString title_;
  QString value_;
};

// A row of empty bars standing for a history chart; always in the navy colours.
class ORBISANE_APP_EXPORT PanelBarChartPlaceholder : public PanelBlock {
 public:
  explicit PanelBarChartPlaceholder(int barCount);
  double heightAt(double width, const QPaintDevice& device) const override;
  void paint(QPainter& painter, const QRectF& rect) const override;
  void describe(QStringList& lines) const override;

  // The bars inside a placeholder drawn in the rectangle.
  static std::vector<QRectF> barRects(const QRectF& rect, int barCount);

 private:
  int barCount_;
};

// ---- Arrangements --------------------------------------------------------------------------------

// One below the other, left-aligned, each at the width it takes; spacing comes from gaps.
ORBISANE_APP_EXPORT PanelBlockPtr panelColumn(PanelBlocks children);
// Side by side with equal widths filling the row, `spacing` apart, centred vertically.
ORBISANE_APP_EXPORT PanelBlockPtr panelEqualRow(PanelBlocks children, double spacing);
// Gauges side by side with equal widths, 10 apart.
ORBISANE_APP_EXPORT PanelBlockPtr panelGaugeRow(PanelBlocks gauges);
// Left to right at their own widths, wrapping, 8 apart in both directions.
ORBISANE_APP_EXPORT PanelBlockPtr panelReadoutWrap(PanelBlocks readouts);
// The left block in the left half and, 10 to its right, the right block; tops aligned.
ORBISANE_APP_EXPORT PanelBlockPtr panelSplitRow(PanelBlockPtr left, PanelBlockPtr right);

// The width of each of `count` children sharing a row's width `spacing` apart (never below 0).
ORBISANE_APP_EXPORT double equalChildWidth(int count, double width, double spacing);

// The whole panel: the background over the box and the content inside the padding. Content taller
// than the box scrolls: the padded content is drawn moved up by the scroll offset, clamped to what
// there is to scroll.
ORBISANE_APP_EXPORT void paintPanel(QPainter& painter, const QRectF& box, const PanelTheme& theme,
                                    double padding, const PanelBlock& content, double scrollOffset = 0);
// How far the padded content can scroll up in the box (0 when it fits).
ORBISANE_APP_EXPORT double panelScrollExtent(const QRectF& box, double padding, const PanelBlock& content,
                                             const QPaintDevice& device);

}  // namespace orbisane::views::previews
