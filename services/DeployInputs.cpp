#include "services/DeployInputs.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include "core/Identifiers.h"
#include "utils/SecureRandom.h"

namespace orbisane {

namespace {

// An asset compiled into the program; the path comes from the built-in catalogue, never from a file.
std::optional<std::string> readCompiledAsset(const std::string& assetPath) {
  QFile file(":/" + QString::fromStdString(assetPath));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

}  // namespace

DeployEnvironment DeployEnvironment::system() {
  DeployEnvironment environment;
  environment.nowMicros = nowMicroseconds;
  environment.randomText = secureRandomText;
  environment.readAsset = readCompiledAsset;
  environment.log = [](const std::string& line) { qInfo().noquote() << QString::fromStdString(line); };
  return environment;
}

}  // namespace orbisane
