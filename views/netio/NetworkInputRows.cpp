/*
 * Lays out the detail form of one input as a table of rows and supplies the text of its entry in
 * the list. Predicates read the record to decide which rows show: the mode splits the polling rows
 * from the listening rows, and two switches open the credentials and KNX rows. Retries, timeout,
 * the update condition and the custom headers have no condition and stay in view for either kind.
 * The last row is a button that passes control to the caller's openFormat.
 */
#include "views/netio/NetworkInputRows.h"

#include <utility>

#include <QPushButton>

#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/LinesField.h"
#include "views/netio/NetworkIoFormControls.h"

namespace orbisane::views::netio {

namespace {

using R = NetworkInput;

forms::Control keptDropdown(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::KeptAsOther);
}

// The first string of a pair is stored and the second is shown. polls() compares against
// "http-request", so a change to that value must be made there as well.
std::vector<forms::Option> modeOptions() {
  return {
      {"http-request", "HTTP request"}, {"tcp-listener", "TCP listener"}, {"udp-listener", "UDP listener"}};
}

std::vector<forms::Option> updateConditionOptions() {
  return {{"on-new-value", "On new value reception"},
          {"always", "On every reception"},
          {"manual", "Manual refresh only"}};
}

std::vector<forms::Option> knxDataTypeOptions() {
  return {{"DPT1", "DPT 1 - Boolean"},         {"DPT5", "DPT 5 - 1 byte unsigned"},
          {"DPT7", "DPT 7 - 2 byte unsigned"}, {"DPT9", "DPT 9 - 2 byte float"},
          {"DPT10", "DPT 10 - Time"},          {"DPT16", "DPT 16 - String"}};
}

bool polls(const R& input) { return input.mode() == "http-request"; }
// Defined as the opposite of polls(), so one of the two groups is shown for whatever mode is
// stored: an empty or unknown mode gets the listener rows.
bool listens(const R& input) { return !polls(input); }
bool withCredentials(const R& input) { return input.useCredentials(); }
bool withKnx(const R& input) { return input.useKnxGateway(); }

// The outlined button that opens the data-format dialog of the input.
forms::Control formatButton(std::function<void()> openFormat) {
  return forms::customControl(
      [openFormat = std::move(openFormat)](forms::FieldEditor& editor) -> QWidget* {
        QPushButton* button = plainButton("Configure request and response format");
        button->setParent(editor.host());
        button->setObjectName(editor.objectName());
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        // Qt removes the connection when the editor goes, since the editor is its context object.
        // With an empty callback the click does nothing.
        QObject::connect(button, &QPushButton::clicked, &editor, [openFormat] {
          if (openFormat) openFormat();
        });
        return button;
      },
      {}, false);
}

}  // namespace

forms::FormTable<NetworkInput> networkInputForm(std::function<void()> openFormat) {
  using namespace forms;
  // besidePrevious() refers to the row above, so the timeout has to stay directly after the
  // retries. The refresh limit of 86400 seconds is one day, and the timeout limits of 100 and
  // 120000 ms are a tenth of a second and two minutes.
  return {
      row(&R::name, "Name", textField(), ""),
      row(&R::mode, "Input mode", keptDropdown(modeOptions()), ""),
      row(&R::url, "Base URL", textField(), "")
          .hint("https://api.example.com/v1/timings?city=Dubai")
          .shownWhen(polls),
      row(&R::httpMethod, "HTTP Request Type", keptDropdown(textOptions({"GET", "POST", "PUT"})), "")
          .shownWhen(polls),
      row(&R::refreshSeconds, "Refresh Rate (sec)", numberField(), "").clampedTo(0, 86400).shownWhen(polls),
      row(&R::listenerProtocol, "Listener protocol", keptDropdown(textOptions({"TCP", "UDP"})), "")
          .shownWhen(listens),
      row(&R::listenerPort, "Listener port", numberField(), "").clampedTo(1, 65535).shownWhen(listens),
      row(&R::separator, "Packet separator", textField(), "").shownWhen(listens),
      row(&R::retries, "Retry times", numberField(), "").clampedTo(0, 10),
      row(&R::timeoutMs, "Timeout (ms)", numberField(), "")
          .clampedTo(100, 120000)
          .named("timeout")
          .besidePrevious(),
      row(&R::useCredentials, "", toggle("Use credentials"), ""),
      row(&R::username, "Username", textField(), "").shownWhen(withCredentials),
      row(&R::password, "Password", textField({.obscure = true}), "").shownWhen(withCredentials),
      row(&R::updateCondition, "Update conditions", keptDropdown(updateConditionOptions()), ""),
      row(&R::useKnxGateway, "", toggle("Use KNX gateway"), ""),
      row(&R::knxGroupAddress, "KNX group address", knxAddressOnlyField(), "")
          .named("knx-ga")
          .hint("1/2/3")
          .shownWhen(withKnx),
      row(&R::knxDataType, "KNX data type", keptDropdown(knxDataTypeOptions()), "").shownWhen(withKnx),
      row(&R::customHeaders, "Custom Headers", linesField({.lines = 3, .monospace = true}), "")
          .hint("Header-Name: value"),
      part("configure-format", "", formatButton(std::move(openFormat))),
  };
}

std::string networkInputRowText(const NetworkInput& input, std::size_t index) {
  // Only an empty name is replaced by the default; a name of spaces is shown as it is.
  const std::string name = input.name().empty() ? std::string(NetworkInput::defaultName) : input.name();
  return std::to_string(index + 1) + " - " + name;
}

}  // namespace orbisane::views::netio
