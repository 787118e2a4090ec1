// orbisane_payload: prints the deploy payload of a project file, exactly as Deploy would send it, for
// checking a project from outside the tool. The passwords and PINs are hashed with fresh salts, so
// two runs differ in those and in the moments.
//
//   orbisane_payload <project file> [--without-source]
//
// The payload goes to the standard output as JSON indented by two spaces; messages go to the standard
// error. Exit status 0 on success, 1 when the project cannot be read or deployed, 2 for a wrong call.

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "models/ProjectDocument.h"
#include "services/DeployPayloadBuilder.h"
#include "services/ProjectFileService.h"

namespace {

int usage() {
  std::cerr << "Usage: orbisane_payload <project file> [--without-source]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // for the image format plug-ins
  if (argc < 2 || argc > 3) return usage();
  const std::string file = argv[1];
  const bool withSource = argc == 2;
  if (!withSource && std::string(argv[2]) != "--without-source") return usage();
  try {
    const orbisane::Json map = orbisane::ProjectFileService::load(file);
    const auto document = orbisane::ProjectDocument::fromJson(map, file);
    const orbisane::DeployInputs inputs = orbisane::DeployPayloadBuilder::inputsOf(document);
    const auto environment = orbisane::DeployEnvironment::system();
    const orbisane::Json payload = withSource
                                       ? orbisane::DeployPayloadBuilder::buildForDeploy(inputs, environment)
                                       : orbisane::DeployPayloadBuilder::build(inputs, environment);
    std::cout << payload.dump(2) << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
