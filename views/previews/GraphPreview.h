#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/ObjectPreview.h"

class QPainter;
class QPaintDevice;

namespace orbisane {
struct SmartObject;
}

// The graph card of "graph" objects: a header with the range chips, a plot with one sample curve per
// configured series, the axis captions and a legend. The curves are a fixed wave, not values.
namespace orbisane::views::previews {

// One series as the card shows it: its curve colour and its legend text.
struct GraphSeries {
  QColor color;
  QString label;
  bool operator==(const GraphSeries&) const = default;
};

// The object's "graphSeries" in order, each read as the record orbisane::GraphSeries (models/GraphSeries.h)
// that the graph's form edits (drawnGraphSeries: every entry is a line), with its colour (light blue
// when unreadable) and its legend text ("Series " and its 1-based position when it has no label); one sample
// series when the list is empty.
ORBISANE_APP_EXPORT std::vector<GraphSeries> graphSeriesOf(const SmartObject& object);

// Point j (0 ... 7) of the sample curve of series i, in plot units (100 across, 90 down).
ORBISANE_APP_EXPORT QPointF graphSamplePoint(int seriesIndex, int pointIndex);

// Draws the axes and the curves (one per series) into a plot of the rectangle's size.
struct ORBISANE_APP_EXPORT GraphPreviewPainter {
  std::vector<GraphSeries> series;
  void paint(QPainter& painter, const QRectF& plot) const;
};

// Where the parts of the card lie inside the box.
struct GraphCardLayout {
  QRectF card;
  QRectF header;
  QRectF plot;
  std::optional<QRectF> axisRow;  // only when an axis caption is set
  std::optional<QRectF> legend;   // only when the legend is shown
};
ORBISANE_APP_EXPORT GraphCardLayout layoutGraphCard(const SmartObject& object, const QRectF& box,
                                                    const QPaintDevice& device);

// The "graph" preview.
class ORBISANE_APP_EXPORT GraphObjectBox : public canvas::ObjectPreview {
 public:
  void paint(QPainter& painter, const QRectF& box, const canvas::PreviewContext& context) const override;
};

}  // namespace orbisane::views::previews
