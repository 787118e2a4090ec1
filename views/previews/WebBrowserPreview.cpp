/*
 * Connects the web-browser object type to the canvas: a painted fallback and a live box, both fed
 * from the object's stored address. The live box is made once by createLiveWidget and then given
 * the current address by updateLiveWidget, so it keeps its page across updates.
 */
#include "views/previews/WebBrowserPreview.h"

#include <QPainter>

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"
#include "views/previews/WebBrowserFallback.h"
#include "views/previews/WebBrowserObjectBox.h"

namespace orbisane::views::previews {

namespace {
// Registration runs as the initialiser of this constant, so no function has to be called for it.
const bool registered =
    canvas::registerObjectPreview({"web-browser"}, [] { return std::make_shared<WebBrowserPreview>(); });
}  // namespace

QString browserUrlOf(const SmartObject& object) {
  return QString::fromStdString(WebBrowserProperties::url.read(object));
}

void WebBrowserPreview::paint(QPainter& painter, const QRectF& box,
                              const canvas::PreviewContext& context) const {
  paintWebBrowserFallback(painter, box, browserUrlOf(context.object), std::nullopt);
}

QWidget* WebBrowserPreview::createLiveWidget(const canvas::PreviewContext& context, QWidget* parent) const {
  auto* box = new WebBrowserObjectBox(parent);
  box->setUrl(browserUrlOf(context.object));
  return box;
}

void WebBrowserPreview::updateLiveWidget(QWidget* widget, const canvas::PreviewContext& context) const {
  if (auto* box = qobject_cast<WebBrowserObjectBox*>(widget)) box->setUrl(browserUrlOf(context.object));
}

}  // namespace orbisane::views::previews
