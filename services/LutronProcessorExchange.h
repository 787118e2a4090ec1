#pragma once

#include <memory>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>

#include "services/CurlTransfer.h"
#include "services/LutronProjectSource.h"

class QTimer;

namespace orbisane {

// One GET of the project XML from a Lutron processor, on the thread that starts it, over a
// connection of its own (CurlTransfer): each phase (the address lookup and connection, the request
// and response head, the body) has a timer over the whole phase. It ends at the first of the whole
// reply, a failure or a limit, closing the connection at once, and deletes itself.
class LutronProcessorExchange : public QObject {
 public:
  LutronProcessorExchange(QString host, quint16 port, QString shownAddress, LutronFetchLimits limits,
                          std::shared_ptr<QPromise<LutronSourceResult>> promise);

  void start();

 private:
  QTimer* phaseTimer(int ms, bool unreachable);
  void onConnecting();
  void onConnected();
  bool onHead(int status);
  bool onBody(QByteArrayView bytes);
  void onEnd(const CurlTransfer::End& end);
  void failUnreachable(const QString& reason);
  void failNoAnswer();
  void fail(std::string message);
  void finish(LutronSourceResult result);

  QString host_;
  quint16 port_;
  QString shownAddress_;
  LutronFetchLimits limits_;
  std::shared_ptr<QPromise<LutronSourceResult>> promise_;
  QPointer<CurlTransfer> transfer_;
  QTimer* connectTimer_ = nullptr;
  QTimer* openTimer_ = nullptr;
  QTimer* headTimer_ = nullptr;
  QTimer* bodyTimer_ = nullptr;
  QByteArray body_;
  bool connected_ = false;
  bool finished_ = false;
};

}  // namespace orbisane
