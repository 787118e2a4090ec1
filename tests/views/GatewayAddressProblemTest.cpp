// The gateway form's address field says what is wrong with an address that cannot reach a gateway,
// while it is typed, and keeps what is typed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "WidgetLookup.h"
#include "document/EditorShellPageState.h"
#include "support/TempHome.h"
#include "views/gateway/GatewayPropertiesForm.h"

namespace gateway_address_problem_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::views::gateway::GatewayPropertiesForm;

namespace {

QLabel* problemLine(QWidget& form) {
  return orbisane::testing::childNamed<QLabel>(form, "gateway-property-local-ip-problem");
}

}  // namespace

TEST(GatewayAddressProblem, TheAddressFieldSaysWhatIsWrongWhileTyping) {
  orbisane::testing::TempHome home;
  GatewaySeed seed;
  seed = seed.with(&GatewaySeed::localIp, "10.0.0.7:abc");
  GatewayPropertiesForm form(seed, {});
  form.show();
  // A stored address is judged as soon as it is shown.
  ASSERT_NE(problemLine(form), nullptr);
  EXPECT_FALSE(problemLine(form)->isHidden());
  EXPECT_EQ(problemLine(form)->text(),
            "The gateway address \"10.0.0.7:abc\" is not valid: the port must be a number from 1 to 65535.");
  EXPECT_EQ(problemLine(form)->textFormat(), Qt::PlainText);

  const std::vector<std::pair<QString, QString>> typed = {
      {"10.0.0.7", ""},
      {":99999", "The gateway address \":99999\" is not valid: the port must be a number from 1 to 65535."},
      {"10.0.0.7:8080", ""},
      {":3127",
       "The gateway address \":3127\" is not valid: it has no host. Enter the gateway's IP address or host "
       "name, for example 192.168.1.15."},
      {"10.0.0",
       "The gateway address \"10.0.0\" is not valid: \"10.0.0\" is not an IP address or host name."},
      {"<b>gw</b>",
       "The gateway address \"<b>gw</b>\" is not valid: \"<b>gw<\" is not an IP address or host name."},
      {"", ""},
      {"gateway.local", ""},
  };
  for (const auto& [address, message] : typed) {
    SCOPED_TRACE(address.toStdString());
    orbisane::testing::typeOver(form, "gateway-property-local-ip", address);
    EXPECT_EQ(orbisane::testing::childNamed<QLineEdit>(form, "gateway-property-local-ip")->text(), address);
    EXPECT_EQ(form.currentSnapshot().localIp(), address.toStdString());  // what is typed is kept
    EXPECT_EQ(problemLine(form)->isHidden(), message.isEmpty());
    EXPECT_EQ(problemLine(form)->text(), message);
  }
}

}  // namespace gateway_address_problem_test
