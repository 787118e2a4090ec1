#pragma once

#include <functional>
#include <string>

#include <QString>

#include "orbisane_app_export.h"

class QWidget;

namespace orbisane::document {
class EditorShellPageState;
}

namespace orbisane::app {

// How the KNX check before a deploy ended: whether to go on and deploy, the one-line summary the
// deploy dialog shows, and whether the check ran and found nothing.
struct KnxDeployCheckAnswer {
  bool deploy = false;
  QString summary;
  bool passed = false;
};

// The KNX check of the Deploy action: checks the project, and while findings are left shows them in
// the KNX check dialog until the user decides. Skipped findings are kept in the project's skipped
// set and saved once the dialog closes (at once with autosave on, else the project is only marked
// unsaved), also when the user then goes back to fix. "Show again" empties the set, saves and checks
// again. Going to an object hands its id to goToObject. done is called once with the answer, unless
// the editor has gone away meanwhile.
class ORBISANE_APP_EXPORT KnxDeployCheck {
 public:
  static void run(QWidget* editor, document::EditorShellPageState& state,
                  std::function<void(const std::string& objectId)> goToObject,
                  std::function<void(const KnxDeployCheckAnswer&)> done);
};

}  // namespace orbisane::app
