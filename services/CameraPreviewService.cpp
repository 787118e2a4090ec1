/*
 * Starts a preview with one POST that carries a fixed selection of the camera's settings, then
 * turns the reply into the address of the stream, which the caller passes on to get a stream
 * object. The reply is judged from the outside in: transport, text decoding, JSON, and last the
 * gateway's own verdict. Failures worded for the user are thrown as CameraPreviewException, other
 * broken replies as plain runtime errors; both reach the caller through the future.
 */
#include "services/CameraPreviewService.h"

#include <QStringDecoder>

#include "services/HttpExchange.h"
#include "utils/JsonInput.h"
#include "utils/SecretValues.h"

namespace orbisane {

namespace {

// Only these properties reach the gateway, in this order; a new camera setting has to be added
// here to affect the preview.
constexpr const char* kSessionKeys[] = {"cameraType",
                                        "cameraUseRtsp",
                                        "cameraStreamTransport",
                                        "cameraImagePath",
                                        "cameraUseLocalConnection",
                                        "cameraLocalAddress",
                                        "cameraLocalPort",
                                        "cameraExternalAddress",
                                        "cameraExternalPort",
                                        "cameraUsername",
                                        "cameraPassword"};

[[noreturn]] void fail(const std::string& message) { throw CameraPreviewException(message); }

// A value of the reply that must be text (or, where allowed, null); another kind is an error of the
// reply itself, not a user message.
void requireText(const Json& reply, const char* key, bool nullAllowed) {
  const auto it = reply.find(key);
  // An absent key passes even where null is not allowed, so a caller that needs the key must check
  // for it first.
  if (it == reply.end() || (nullAllowed && it->is_null()) || it->is_string()) return;
  throw std::runtime_error(std::string("The gateway's preview reply has a \"") + key +
                           "\" that is not a text.");
}

// The camera's password as the session request carries it; empty when it is no text.
std::string passwordOf(const Json& properties) {
  // Properties that are no object give the end iterator too, so the next line covers both cases.
  const auto it = properties.is_object() ? properties.find("cameraPassword") : properties.end();
  return it != properties.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A gateway's message that repeats the camera's password (the camera's address with its user part,
// say) shows it masked.
CameraPreviewSession sessionOf(const HttpResult& result, const QUrl& baseUri, const std::string& password) {
  if (result.timedOut) fail("Gateway did not respond within 8 seconds.");
  if (result.socketFailure) {
    fail("Could not reach the gateway at " + baseUri.toString().toStdString() +
         ". Check the gateway IP and that the runtime service is online.");
  }
  if (!result.responded()) throw std::runtime_error(result.transportError.toStdString());
  // Stateless makes a multi-byte character cut off at the end of the body count as an error
  // instead of being kept for a next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding runs on the conversion to QString, so the type must be spelled out here and
  // hasError asked only afterwards.
  const QString text = utf8(result.body);
  if (utf8.hasError()) throw std::runtime_error("The gateway's preview reply is not valid text.");
  const Json reply = parseJsonInputOrDiscarded(text.toStdString());
  if (reply.is_discarded() || !reply.is_object()) fail("Gateway did not return a preview response.");
  const auto success = reply.find("success");
  const auto url = reply.find("mjpegUrl");
  // All conditions must hold: a 200 with "success": false, or with 1 in place of true, is a
  // failure. An "mjpegUrl" of 5 still counts as started and is then rejected by the kind check
  // below, before it is read as text.
  const bool started = result.status >= 200 && result.status <= 299 && success != reply.end() &&
                       *success == Json(true) && url != reply.end() && !url->is_null();
  if (started) {
    requireText(reply, "mjpegUrl", false);
    requireText(reply, "id", true);
    return {QString::fromStdString(url->get<std::string>())};
  }
  // Reached for a 2xx status as well. With no error text the status is all there is to show: a
  // bare 500 gives "Gateway returned 500."
  requireText(reply, "error", true);
  const auto error = reply.find("error");
  if (error != reply.end() && error->is_string())
    fail(withSecretMasked(error->get<std::string>(), password, "***"));
  fail("Gateway returned " + std::to_string(result.status) + ".");
}

}  // namespace

Json CameraPreviewService::sessionRequestBody(const Json& properties, const QString& label) {
  Json body = Json::object();
  body["label"] = label.toStdString();
  for (const char* key : kSessionKeys) {
    const auto it = properties.is_object() ? properties.find(key) : properties.end();
    // A missing setting is sent as null, so the body has the same keys for every camera.
    body[key] = it == properties.end() ? Json(nullptr) : *it;
  }
  return body;
}

QFuture<CameraPreviewSession> CameraPreviewService::startPreview(const QUrl& baseUri, const Json& properties,
                                                                 const QString& label, int timeLimitMs,
                                                                 const QObject* abortWith) {
  QUrl target = baseUri;
  target.setPath("/api/cameras/preview-session");
  QNetworkRequest request(target);
  request.setRawHeader("content-type", "application/json; charset=utf-8");
  const QByteArray body = QByteArray::fromStdString(sessionRequestBody(properties, label).dump());
  // The reply is parsed on a worker thread, never on the window's.
  return HttpExchange::send(request, "POST", body, timeLimitMs, HttpExchange::kMaxStatusReplyBytes, abortWith)
      .then(QtFuture::Launch::Async, [baseUri, password = passwordOf(properties)](const HttpResult& result) {
        // Works on captured copies, because the caller's references may be gone by the time the
        // reply arrives.
        return sessionOf(result, baseUri, password);
      });
}

std::unique_ptr<MjpegStream> CameraPreviewService::connectMjpegStream(const QUrl& uri) {
  return std::make_unique<MjpegStream>(uri);
}

}  // namespace orbisane
