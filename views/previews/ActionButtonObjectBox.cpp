/*
 * Paints an action button as one line of text, an image or an icon, and reports the area this
 * covers. paint and paintedBounds both build the line with buttonLine and place it with the same
 * call, so that the bounds follow the drawn text; a change to the placing must be made in both.
 * The preview registers itself when the static objects are initialised.
 */
#include "views/previews/ActionButtonObjectBox.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "theme/Icons.h"
#include "views/canvas/CanvasRules.h"
#include "views/previews/PreviewPaint.h"

namespace orbisane::views::previews {

namespace {

using canvas::PreviewContext;
using Button = ActionButtonProperties;

constexpr double kImageInset = 2;
constexpr QRgb kIconColor = 0xFFFFD740;

bool showsText(const SmartObject& object) { return Button::displayType.read(object) == "Text"; }

TextLine buttonLine(const PreviewContext& context, const QPaintDevice& device) {
  const SmartObject& object = context.object;
  // Both scales multiply the font size: 12 at object scale 2 and context scale 1.5 gives 36.
  const double size = Button::fontSize.read(object) * object.scale * context.scale;
  return measuredLine(actionButtonText(object), canvas::resolveFontFamily(object), size,
                      context.objectTextColor(), device);
}

}  // namespace

QString actionButtonText(const SmartObject& object) {
  const std::string extra = Button::extraText.read(object);
  return QString::fromStdString(extra.empty() ? object.label : extra);
}

void ActionButtonObjectBox::paint(QPainter& painter, const QRectF& box, const PreviewContext& context) const {
  const SmartObject& object = context.object;
  if (showsText(object)) {
    const TextLine line = buttonLine(context, *painter.device());
    drawLine(painter, line, placedLineRect(line, box, Qt::AlignHCenter));
    return;
  }
  const std::string path = Button::customImageAssetPath.read(object);
  if (path.empty()) {
    theme::paintIcon(painter, "smart_button", box, QColor::fromRgba(kIconColor));
  } else {
    // The inset applies to each side, so a 40 by 30 box leaves 36 by 26 for the image.
    paintClipart(painter, box.adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset),
                 QString::fromStdString(path), ImageFit::Contain);
  }
}

QRectF ActionButtonObjectBox::paintedBounds(const QRectF& box, const PreviewContext& context) const {
  if (!showsText(context.object)) return box;
  // No painter exists here, so the line is measured on a stand-alone device.
  const TextLine line = buttonLine(context, measuringDevice());
  // Text wider than the box extends the bounds; shorter text leaves them at the box.
  return box.united(placedLineRect(line, box, Qt::AlignHCenter));
}

namespace {

const bool registered = canvas::registerObjectPreview(
    {"action-button", "generic-command"}, [] { return std::make_shared<ActionButtonObjectBox>(); });

}  // namespace

}  // namespace orbisane::views::previews
