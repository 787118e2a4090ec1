/*
 * Runs the payload tool as a process of its own on project files in a temporary folder, and judges
 * it by exit code, standard output and standard error. A fixture map is encoded by
 * ProjectFileService, handed over by path, and the printed JSON is parsed back. Exit code 0 comes
 * with a payload, 1 with a project that cannot be read or deployed, and 2 with arguments the tool
 * does not take.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

#include "services/DeployPayloadTestSupport.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"

namespace payload_tool_test {

using namespace orbisane;

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Running past the 60000 ms is a non-fatal failure, so a result is still built from what the
// process gave.
ToolRun runTool(const QStringList& arguments) {
  QProcess process;
  process.start(ORBISANE_PAYLOAD_TOOL, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Writes the project map as a project file and gives its path.
QString projectFile(const QTemporaryDir& folder, const Json& map) {
  const QString path = folder.filePath("house.orbix");
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // tool opens the file.
  std::ofstream(path.toStdString()) << ProjectFileService::encode(map);
  return path;
}

}  // namespace

TEST(PayloadTool, PrintsThePayloadOfAProjectFile) {
  QTemporaryDir folder;
  const QString file = projectFile(folder, orbisane::testing::fixtureJson("deploy-small-project.json"));
  const ToolRun run = runTool({file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json payload = Json::parse(run.out);
  EXPECT_EQ(payload["schema"], "raded-ezaz-azazovereviv");
  EXPECT_EQ(payload["project"]["smartObjects"].size(), 5u);
  EXPECT_EQ(payload["project"]["clipartLibrary"].size(), 5u);
  const std::string source =
      GatewayProjectSourceService::decodeFromDeploy(payload["configuratorSource"].get<std::string>());
  EXPECT_EQ(ProjectFileService::parse(source)["name"], "Small House");

  const ToolRun withoutSource = runTool({file, "--without-source"});
  ASSERT_EQ(withoutSource.exitCode, 0) << withoutSource.err;
  EXPECT_FALSE(Json::parse(withoutSource.out).contains("configuratorSource"));
}

TEST(PayloadTool, ReportsWhatStopsTheDeploy) {
  QTemporaryDir folder;
  Json map = orbisane::testing::fixtureJson("deploy-small-project.json");
  map["gateway"]["users"].push_back({{"username", "nopass"}});
  const ToolRun run = runTool({projectFile(folder, map)});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("\"nopass\" has no password"), std::string::npos) << run.err;

  EXPECT_EQ(runTool({folder.filePath("missing.orbix")}).exitCode, 1);
  EXPECT_EQ(runTool({}).exitCode, 2);
  // No file "x" exists either, yet the unknown option decides the code: 2, not the 1 of an
  // unreadable file.
  EXPECT_EQ(runTool({folder.filePath("x"), "--other"}).exitCode, 2);
}

}  // namespace payload_tool_test
