#pragma once

#include <QString>
#include <QUrl>

#include "orbisane_app_export.h"

namespace orbisane {
struct SmartObject;
}

// The rules of the camera tile that are plain text and address work: its texts, badge, messages and
// the address of the live stream.
namespace orbisane::views::previews {

enum class CameraPreviewStatus { idle, connecting, playing, error };

// The label shown in the header and the messages: the object's label, "Camera" when it is empty.
ORBISANE_APP_EXPORT QString cameraLabel(const SmartObject& object);
// "L" for a local connection (also when the setting is missing), "R" for a remote one.
ORBISANE_APP_EXPORT QString cameraBadgeText(const SmartObject& object);
// The text under the symbol of the body when no picture is shown.
ORBISANE_APP_EXPORT QString cameraStatusText(CameraPreviewStatus status);
// The icon of the body when no picture is shown.
ORBISANE_APP_EXPORT QString cameraStatusIcon(CameraPreviewStatus status);

// The base address as the messages show it: scheme, "://", host, ":" and port.
ORBISANE_APP_EXPORT QString cameraBaseAddressText(const QUrl& base);
// "<label>: camera preview failed via <base>. <message>"; without a base (an address that cannot be
// used), "<label>: camera preview failed. <message>".
ORBISANE_APP_EXPORT QString cameraStartFailureMessage(const QString& label, const QUrl& base,
                                                      const QString& message);
// "<label>: live preview stopped. Check gateway, camera address, and codec."
ORBISANE_APP_EXPORT QString cameraStreamFailureMessage(const QString& label);

// The session's stream address with its query replaced by the single parameter "v" (the time in
// milliseconds since the epoch), so that no cache answers for the live stream. An address without a
// scheme and host is taken relative to the gateway's base address.
ORBISANE_APP_EXPORT QUrl cameraStreamAddress(const QString& mjpegUrl, const QUrl& base, qint64 nowMs);

}  // namespace orbisane::views::previews
