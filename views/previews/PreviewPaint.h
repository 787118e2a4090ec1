#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "orbisane_app_export.h"
#include "views/canvas/CanvasRules.h"

class QPainter;
class QPaintDevice;

namespace orbisane {
struct Color;
struct SmartObject;
template <class T>
class ObjectProperty;
}  // namespace orbisane

// Painting helpers that the object previews share: property readers that give Qt values, image
// fitting, one-line and fitted texts, rounded cards and number formatting. Each preview keeps only
// what is its own in its own file.
namespace orbisane::views::previews {

// ---- Colours -------------------------------------------------------------------------------------

// The colour with its alpha replaced by opacity (0 .. 1, clamped).
ORBISANE_APP_EXPORT QColor withOpacity(QColor color, double opacity);
// An object colour stored as "#" and six hexadecimal digits, or none.
ORBISANE_APP_EXPORT std::optional<QColor> hexColorProperty(const SmartObject& object, std::string_view key);
// An object colour stored as "red,green,blue", or none.
ORBISANE_APP_EXPORT std::optional<QColor> rgbColorProperty(const SmartObject& object, std::string_view key);
// The same for a declared property: its default colour when the stored text does not read.
ORBISANE_APP_EXPORT QColor hexColorProperty(const SmartObject& object,
                                            const ObjectProperty<std::string_view>& property);
ORBISANE_APP_EXPORT QColor rgbColorProperty(const SmartObject& object,
                                            const ObjectProperty<std::string_view>& property);

// ---- Images --------------------------------------------------------------------------------------

// How an image is placed in a box.
enum class ImageFit {
  Contain,  // scaled to fit inside, aspect kept, centred
  Cover,    // scaled to cover the whole box, aspect kept, centred; cut at the box
  Fill,     // stretched to the box
  Center,   // its own size, centred
  TopLeft,  // its own size, from the top-left corner
};

// The fit of the control previews' `imageFitting` texts: "Cover", "Fill", "None" (own size,
// centred), anything else contain.
ORBISANE_APP_EXPORT ImageFit controlImageFit(const std::optional<std::string>& fitting);

// Where an image of the natural size lands in the box for the fit (Cover may exceed the box).
ORBISANE_APP_EXPORT QRectF fittedImageRect(const QSizeF& natural, const QRectF& box, ImageFit fit);

// Draws a clipart reference (asset path or data URL) in the box by the fit. Whatever lies outside
// the box (a covering image, a large image at its own size) is cut at the box.
ORBISANE_APP_EXPORT void paintClipart(QPainter& painter, const QRectF& box, const QString& path,
                                      ImageFit fit);

// The square of the box's smaller side, centred: where a fitted icon is drawn.
ORBISANE_APP_EXPORT QRectF centredSquare(const QRectF& box);

// ---- Texts ---------------------------------------------------------------------------------------

// A device of the usual 96 dots per inch for measuring texts outside painting (paintedBounds).
ORBISANE_APP_EXPORT const QPaintDevice& measuringDevice();

// A text of a preview, ready to draw: its font, colour and measured one-line size.
struct TextLine {
  QString text;
  QFont font;
  QColor color;
  double width = 0;   // natural advance width
  double height = 0;  // line height
  double ascent = 0;
};

// The text at `pixels` in the resolved font and colour, measured on the painter's device.
ORBISANE_APP_EXPORT TextLine measuredLine(const QString& text, const canvas::ResolvedFont& font,
                                          double pixels, const QColor& color, const QPaintDevice& device);

// Where a one-line text stands when placed in the box: left, centred or right by the alignment
// (Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight), vertically centred. It keeps its natural width
// and may run past the box.
ORBISANE_APP_EXPORT QRectF placedLineRect(const TextLine& line, const QRectF& box, Qt::Alignment horizontal);

// Draws the line in its rectangle (as placedLineRect gives), uncut.
ORBISANE_APP_EXPORT void drawLine(QPainter& painter, const TextLine& line, const QRectF& rect);

// The alignment of the texts placed by `valueTextAlignment`: "Left", "Right", anything else centred.
ORBISANE_APP_EXPORT Qt::Alignment valueTextAlignment(const SmartObject& object);

// Draws a text on one line inside the box, cut with an ellipsis when it does not fit.
ORBISANE_APP_EXPORT void drawElidedLine(QPainter& painter, const QRectF& box, const QString& text,
                                        const QFont& font, const QColor& color, Qt::Alignment alignment);

// Draws a text inside the box scaled down (never up) so that its one line fits, centred.
ORBISANE_APP_EXPORT void drawShrunkLine(QPainter& painter, const QRectF& box, const QString& text,
                                        const QFont& font, const QColor& color);

// ---- Shapes --------------------------------------------------------------------------------------

// A rounded card: filled, with an optional border of the given width drawn inside the box.
ORBISANE_APP_EXPORT void paintRoundedCard(QPainter& painter, const QRectF& box, double radius,
                                          const QColor& fill,
                                          const std::optional<QColor>& border = std::nullopt,
                                          double borderWidth = 1);

// A border of the given width lying just inside the box (nothing for a width of 0 or less).
ORBISANE_APP_EXPORT void paintInnerBorder(QPainter& painter, const QRectF& box, double width,
                                          const QColor& color);

// ---- Layout --------------------------------------------------------------------------------------

// Items of the given sizes laid out left to right from (0, 0), starting a new line when the next item
// would pass maxWidth: `spacing` between items of a line, `runSpacing` between lines. Each item is
// centred vertically in its line when centreInLine, else aligned to the line's top. An item wider
// than maxWidth takes a line of its own. Returns one rectangle per item, in order.
ORBISANE_APP_EXPORT std::vector<QRectF> wrapLayout(const std::vector<QSizeF>& sizes, double maxWidth,
                                                   double spacing, double runSpacing,
                                                   bool centreInLine = false);

}  // namespace orbisane::views::previews
