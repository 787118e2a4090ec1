/*
 * Turns a camera object, a preview status and the addresses into the texts, icon names and stream
 * address that the tile shows or uses. The functions keep no state; the current time is passed in
 * by the caller.
 */
#include "views/previews/CameraPreviewRules.h"

#include "core/SmartObject.h"
#include "models/ObjectTypeProperties.h"

namespace orbisane::views::previews {

QString cameraLabel(const SmartObject& object) {
  return object.label.empty() ? QStringLiteral("Camera") : QString::fromStdString(object.label);
}

QString cameraBadgeText(const SmartObject& object) {
  return CameraProperties::useLocalConnection.read(object) ? QStringLiteral("L") : QStringLiteral("R");
}

QString cameraStatusText(CameraPreviewStatus status) {
  switch (status) {
    case CameraPreviewStatus::connecting: return QStringLiteral("CONNECTING...");
    case CameraPreviewStatus::error: return QStringLiteral("PREVIEW FAILED");
    // Playing ends here too, when frames arrive but none has decoded yet.
    default: return QStringLiteral("NO SIGNAL");
  }
}

QString cameraStatusIcon(CameraPreviewStatus status) {
  return status == CameraPreviewStatus::error ? QStringLiteral("error_outline")
                                              : QStringLiteral("videocam_off");
}

QString cameraBaseAddressText(const QUrl& base) {
  return QStringLiteral("%1://%2:%3").arg(base.scheme(), base.host()).arg(base.port());
}

QString cameraStartFailureMessage(const QString& label, const QUrl& base, const QString& message) {
  if (base.isEmpty()) return label + ": camera preview failed. " + message;
  return label + ": camera preview failed via " + cameraBaseAddressText(base) + ". " + message;
}

QString cameraStreamFailureMessage(const QString& label) {
  return label + ": live preview stopped. Check gateway, camera address, and codec.";
}

QUrl cameraStreamAddress(const QString& mjpegUrl, const QUrl& base, qint64 nowMs) {
  QUrl address(mjpegUrl);
  // A path such as "/live" has neither scheme nor host and is resolved against the base. An
  // address with a host but no scheme stays as it is.
  if (address.scheme().isEmpty() && address.host().isEmpty()) address = base.resolved(address);
  // Set after resolving, so that both kinds of address get the parameter.
  address.setQuery(QStringLiteral("v=%1").arg(nowMs));
  return address;
}

}  // namespace orbisane::views::previews
