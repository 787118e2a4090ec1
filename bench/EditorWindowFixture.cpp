/*
 * Writes the project to a file, opens it in a real editor window and returns once it has loaded.
 */
#include "EditorWindowFixture.h"

#include <QApplication>

#include <memory>

#include "ProjectFixture.h"
#include "app/EditorShellPage.h"
#include "services/ProjectFileService.h"

namespace orbisane::bench {

app::EditorShellPage& openEditorWindow(const Json& project, const std::string& name) {
  const auto file = benchFolder() / (name + ".orbix");
  ProjectFileService::save(project, "Benchmark Tower", file);
  auto* page = new app::EditorShellPage(file, std::make_unique<document::EditorShellPageState>(false));
  page->resize(1920, 1080);
  page->show();
  while (!page->state().project) QApplication::processEvents();
  // The wait above ends as soon as the project is set; this turn handles events still queued then.
  QApplication::processEvents();
  return *page;
}

}  // namespace orbisane::bench
