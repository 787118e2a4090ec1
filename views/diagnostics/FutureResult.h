#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "services/GatewayTokenHelp.h"

namespace orbisane::views::diagnostics {

// Hands the future's result to onValue, or its failure's text to onFailure, on the owner's thread
// once the future is done. Nothing is called when the owner is gone by then: a reply that arrives
// after its tab or screen closed is dropped.
template <typename T, typename OnValue, typename OnFailure>
void whenFinished(QObject* owner, QFuture<T> future, OnValue onValue, OnFailure onFailure) {
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                   [watcher, onValue = std::move(onValue), onFailure = std::move(onFailure)] {
                     watcher->deleteLater();
                     std::optional<T> value;
                     QString failure;
                     try {
                       value = watcher->result();
                     } catch (const std::exception& error) {
                       // A refused token says what to fix, after the call's own message.
                       failure = QString::fromStdString(explainedFailure(error));
                     } catch (...) {
                       failure = QStringLiteral("Unknown error.");
                     }
                     if (value)
                       onValue(std::move(*value));
                     else
                       onFailure(failure);
                   });
  watcher->setFuture(std::move(future));
}

}  // namespace orbisane::views::diagnostics
