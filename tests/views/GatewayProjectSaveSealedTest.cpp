// "Save to file..." of a project downloaded from a gateway: a project that an older runtime hands
// back with its app users' passwords and PINs in clear is written with them hashed; any other is
// written exactly as the gateway sent it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "WidgetLookup.h"
#include "services/GatewayProjectSourceService.h"
#include "services/ProjectFileService.h"
#include "support/ClearSecretsFixture.h"
#include "support/FakeGateway.h"
#include "views/export/GatewayProjectDialog.h"

namespace gateway_project_save_sealed_test {

using namespace orbisane;
using namespace orbisane::views;
using orbisane::testing::childNamed;
using orbisane::testing::FakeGateway;

namespace {

// The text "Save to file..." writes after a download of the text from a gateway on 127.0.0.1.
std::string savedAfterDownloading(const std::string& text) {
  FakeGateway gateway;
  gateway.on("GET", "/health", {204, ""});
  gateway.on("GET", "/api/project/source", {200, text});
  std::vector<std::string> saved;
  GatewayProjectDialogInputs inputs;
  inputs.initialAddress = gateway.address();
  inputs.open = [](const Json&) {};
  inputs.remember = [](const QString&) {};
  inputs.fetch = [](const QUrl& base, const QString& token) {
    return GatewayProjectSourceService::fetch(base, token);
  };
  inputs.saveText = [&saved](std::string_view written, const std::string&) {
    saved.emplace_back(written);
    return std::optional<std::filesystem::path>("/tmp/old-villa.orbix");
  };
  GatewayProjectDialog dialog(std::move(inputs));
  dialog.show();
  QTest::mouseClick(childNamed<QPushButton>(dialog, "gateway-project-download"), Qt::LeftButton);
  const bool found = QTest::qWaitFor(
      [&] { return childNamed<QWidget>(dialog, "gateway-project-found")->isVisible(); }, 20000);
  EXPECT_TRUE(found);
  if (!found) return {};
  QTest::mouseClick(childNamed<QPushButton>(dialog, "gateway-project-save"), Qt::LeftButton);
  EXPECT_EQ(saved.size(), 1u);
  return saved.empty() ? std::string() : saved.front();
}

}  // namespace

TEST(GatewayProjectSaveSealed, ClearSecretsAreHashedInTheSavedFile) {
  const std::string sent = orbisane::testing::olderProjectWithClearSecrets();
  ASSERT_FALSE(sent.empty());
  orbisane::testing::expectSealedCopy(sent, savedAfterDownloading(sent));
}

TEST(GatewayProjectSaveSealed, AProjectWithoutClearSecretsIsSavedAsSent) {
  Json project = ProjectFileService::parse(orbisane::testing::olderProjectWithClearSecrets());
  for (Json& user : project["gateway"]["users"]) user["password"] = "", user["pin"] = "";
  const std::string sent = ProjectFileService::encode(project);
  EXPECT_EQ(savedAfterDownloading(sent), sent);
}

}  // namespace gateway_project_save_sealed_test
