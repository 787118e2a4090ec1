// The network I/O gateway's dialogs from its form, kept by the test instead of run modally: an input
// configured with a JSON path and tested offline reaches the saved file, Cancel after edits keeps
// them, and a project whose form and dialogs were only opened saves byte for byte as before.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/FileBytes.h"
#include "views/EngineFormPane.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"
#include "views/netio/DataFormatDialog.h"
#include "views/netio/DataFormatTestDialog.h"
#include "views/netio/NetworkInputsDialog.h"
#include "views/netio/NetworkIoGatewayPropertiesForm.h"
#include "views/netio/NetworkOutputsDialog.h"

namespace network_io_dialogs_saved_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::typeOver;
using orbisane::views::netio::NetworkInputsRequest;
using orbisane::views::netio::NetworkOutputsRequest;

namespace {

// Wraps the gateway's block in a small project with one panel, a page on that panel and one KNX
// address.
Json projectMap(Json block) {
  return Json{{"name", "Villa"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"knxGroupAddresses", Json::array({Json{{"address", "1/1/1"}, {"name", "Hall light"}}})},
              {"networkIoGateway", std::move(block)}};
}

// The file's text without the line that tells when it was saved.
std::string withoutSaveTime(const std::string& text) {
  // Works line by line, so it needs "savedAt" on a line of its own. A last line without a line
  // break gets one, which is harmless as both compared texts pass through here.
  std::string kept;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // At the end of the text, end becomes its size, and the step to end + 1 then finishes the
    // loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line.find("\"savedAt\"") == std::string::npos) kept += line + "\n";
    at = end + 1;
  }
  return kept;
}

// Shows the gateway's form on a project and stands in for whatever would open its dialogs. The
// form's two callbacks leave their requests in the optionals, and openInputs and openOutputs build
// the dialogs from them, so edits flow back through the requests into the project.
class NetworkIoDialogsTest : public orbisane::testing::EngineFormPane {
 public:
  NetworkIoDialogsTest() : EngineFormPane("networkIoGateway", "internal-service:network-io-gateway") {}

  void open(Json block) {
    show(projectMap(std::move(block)), "Villa",
         views::netio::networkIoGatewayPropertiesForm(
             {[this](const NetworkInputsRequest& request) { inputsAsked = request; },
              [this](const NetworkOutputsRequest& request) { outputsAsked = request; }}));
  }
  std::unique_ptr<views::netio::NetworkInputsDialog> openInputs() {
    QTest::mouseClick(named("network-io-gateway-properties-configure-inputs"), Qt::LeftButton);
    // An EXPECT, because the ASSERT macros return without a value and can't be used in a function
    // that returns one. The same holds in openOutputs.
    EXPECT_TRUE(inputsAsked.has_value());
    auto dialog = std::make_unique<views::netio::NetworkInputsDialog>(*inputsAsked);
    dialog->show();
    return dialog;
  }
  std::unique_ptr<views::netio::NetworkOutputsDialog> openOutputs() {
    QTest::mouseClick(named("network-io-gateway-properties-configure-outputs"), Qt::LeftButton);
    EXPECT_TRUE(outputsAsked.has_value());
    auto dialog = std::make_unique<views::netio::NetworkOutputsDialog>(*outputsAsked);
    dialog->show();
    return dialog;
  }

  // Empty until the matching button is clicked; a later click replaces the request.
  std::optional<NetworkInputsRequest> inputsAsked;
  std::optional<NetworkOutputsRequest> outputsAsked;
};

// Follows one input from Add to the file: the name and URL are typed in the list's dialog, the
// path in the format dialog, and the test dialog tries that path on pasted text without a request.
TEST_F(NetworkIoDialogsTest, AnInputWithAJsonPathTestedOfflineIsInTheSavedFile) {
  open(Json::object());
  auto inputs = openInputs();
  childNamed<QToolButton>(*inputs, "network-inputs-add")->click();
  typeOver(*inputs, "network-input-name", "Dhuhr");
  typeOver(*inputs, "network-input-url", "https://api.example.com/v1/timings");
  // The form's button already counts the new input while the dialog is still open, so the edit has
  // reached the project's state.
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-inputs")->text(),
            "Configure Virtual Inputs (1)");
  std::unique_ptr<views::netio::DataFormatDialog> format = inputs->formatDialog();
  ASSERT_NE(format, nullptr);
  format->show();
  typeOver(*format, "network-input-response-path", "data.timings.Dhuhr");
  auto test = format->testDialog();
  test->show();
  childNamed<QPlainTextEdit>(*test, "network-input-test-raw")
      ->setPlainText(R"({"data":{"timings":{"Dhuhr":"12:31"}}})");
  QTest::mouseClick(childNamed<QPushButton>(*test, "network-input-test-simulate"), Qt::LeftButton);
  // The path is walked key by key: data, then timings, then Dhuhr, which leaves "12:31" without
  // its quotes.
  EXPECT_EQ(childNamed<QPlainTextEdit>(*test, "network-input-test-result")->toPlainText(), "12:31");
  test->close();
  QTest::mouseClick(childNamed<QPushButton>(*format, "network-input-format-save"), Qt::LeftButton);
  QTest::mouseClick(childNamed<QPushButton>(*inputs, "network-inputs-cancel"), Qt::LeftButton);
  // Closing the dialogs writes nothing. The edits are in memory until autosaveNow below, so
  // reading the saved file before that would find the old project.
  EXPECT_EQ(readBytes(file), fileBefore) << "the lists wait for the autosave";
  state.autosaveNow();
  const Json stored = saved()["inputs"];
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]["name"], "Dhuhr");
  EXPECT_EQ(stored[0]["url"], "https://api.example.com/v1/timings");
  EXPECT_EQ(stored[0]["responsePath"], "data.timings.Dhuhr");
  // Nobody picked a mode; this is the one Add gives a new input.
  EXPECT_EQ(stored[0]["mode"], "http-request");
}

TEST_F(NetworkIoDialogsTest, CancelAfterEditsKeepsThemInTheSavedProject) {
  open(Json{{"outputs", Json::array({Json{{"id", "nio-output-1"}, {"name", "Gate"}}})}});
  auto outputs = openOutputs();
  // Goes to the stored output, which is selected when the dialog opens. Add then moves the
  // selection, so the name typed next goes to the new one.
  typeOver(*outputs, "network-output-timeout", "50");
  childNamed<QToolButton>(*outputs, "network-outputs-add")->click();
  typeOver(*outputs, "network-output-name", "Wake PC");
  QTest::mouseClick(childNamed<QPushButton>(*outputs, "network-outputs-cancel"), Qt::LeftButton);
  EXPECT_EQ(named<QPushButton>("network-io-gateway-properties-configure-outputs")->text(),
            "Configure Network Outputs (2)");
  state.autosaveNow();
  const Json stored = saved()["outputs"];
  ASSERT_EQ(stored.size(), 2U);
  // The typed 50 is below the lowest timeout and is stored as 100.
  EXPECT_EQ(stored[0]["timeoutMs"], 100);
  EXPECT_EQ(stored[1]["name"], "Wake PC");
}

// The block is full of values that the forms would alter if showing a field also stored it: port
// 70000 would become 65535 and timeout 7 would become 100. Unknown modes, empty names and the key
// "extra" must come through as well.
TEST_F(NetworkIoDialogsTest, OnlyOpeningTheFormAndItsDialogsSavesTheProjectUnchanged) {
  open(Json{
      {"enabled", true},
      {"label", "NIO"},
      {"defaultTimeoutMs", 42},
      {"inputs", Json::array({Json{{"id", "nio-input-1"},
                                   {"name", ""},
                                   {"mode", "ftp"},
                                   {"httpMethod", ""},
                                   {"responseFormatType", "Text"},
                                   {"castValueTo", "Date"},
                                   {"updateCondition", "sometimes"},
                                   {"knxDataType", "DPT99"},
                                   {"useKnxGateway", true},
                                   {"previewValue", Json::array({1, 2})},
                                   {"requestParameters", Json::array({Json{{"id", "p1"}, {"name", "q"}}})},
                                   {"extra", "kept"}},
                              Json{{"id", "nio-input-2"}, {"listenerPort", 70000}, {"timeoutMs", 7}}})},
      {"outputs", Json::array({Json{{"id", "nio-output-1"}, {"commandType", "telnet"}, {"retries", 99}},
                               Json{{"id", "nio-output-2"}, {"commandType", ""}, {"name", ""}}})}});
  // Saved once first, so that the text to compare with is in the program's own layout.
  state.saveNow();
  const std::string before = readBytes(file);
  {
    auto inputs = openInputs();
    for (std::size_t i = 0; i < 2; ++i) {
      inputs->list().select(i);
      // Runs pending events after each step, so that a store queued by showing a row or dialog
      // happens before the checks.
      EngineFormPane::settle();
      // Both dialogs live for one pass, and the test dialog, declared later, is destroyed before
      // the format dialog it came from.
      auto format = inputs->formatDialog();
      format->show();
      EngineFormPane::settle();
      auto test = format->testDialog();
      test->show();
      EngineFormPane::settle();
    }
    QTest::mouseClick(childNamed<QToolButton>(*inputs, "network-inputs-close"), Qt::LeftButton);
  }
  {
    auto outputs = openOutputs();
    for (std::size_t i = 0; i < 2; ++i) {
      outputs->list().select(i);
      EngineFormPane::settle();
    }
    // Even Save must write nothing when no field was touched.
    QTest::mouseClick(childNamed<QPushButton>(*outputs, "network-outputs-save"), Qt::LeftButton);
  }
  // Checked beside the bytes, since a change still waiting for the autosave would leave the file
  // as it was.
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(readBytes(file), before) << "nothing was written";
  // Saved again, the file differs only in the time of the save.
  state.saveNow();
  EXPECT_EQ(withoutSaveTime(readBytes(file)), withoutSaveTime(before));
}

}  // namespace

}  // namespace network_io_dialogs_saved_test
