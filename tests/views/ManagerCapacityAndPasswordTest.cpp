// The solar and genset forms' capacity and the genset's controller and write password: the capacity
// shown with one decimal place and stored by its rule while the field keeps the text, the DeepSea
// groups appearing and going, the password kept to its digits, at most four characters, kept when
// hidden, and never written to a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QtGlobal>

#include "views/ModbusManagerFormPane.h"
#include "views/SecretWatch.h"
#include "views/energy/GensetManagerPropertiesForm.h"
#include "views/energy/SolarManagerPropertiesForm.h"

namespace manager_capacity_and_password_test {

using namespace orbisane;

namespace {

// Runs two manager forms through one shared fixture; the classes differ just in the block, node,
// form key and form builder they pass to it. A test opens a project with an optional block, types
// or chooses by short field names, and compares the field's text with the held record, because the
// two may differ on purpose. After a change of controller, settle() comes before the look at which
// rows are shown.
class SolarForm : public orbisane::testing::ModbusManagerFormPane {
 public:
  SolarForm()
      : ModbusManagerFormPane("solarManager", "internal-service:solar-manager", "solar-manager-properties",
                              views::energy::solarManagerPropertiesForm()) {}
};

class GensetForm : public orbisane::testing::ModbusManagerFormPane {
 public:
  GensetForm()
      : ModbusManagerFormPane("gensetManager", "internal-service:genset-manager", "genset-manager-properties",
                              views::energy::gensetManagerPropertiesForm()) {}
};

struct CapacityCase {
  const char* typed;
  double stored;
};

TEST_F(SolarForm, TheCapacityShowsOneDecimalAndStoresItsRuleWhileTheFieldKeepsTheText) {
  open();
  EXPECT_EQ(line("capacity")->text(), "50.0");
  // Text that is not a finite number above zero falls back to 50; other numbers are held between 1
  // and 5000. So "0" gives 50 but "0.5" gives 1, and "7000" gives 5000. Typing 75 first shows that
  // "abc" really stores the fallback and does not just keep the previous value.
  const CapacityCase cases[] = {{"abc", 50},    {"0", 50},      {"-3", 50},   {"0.5", 1},
                                {"7000", 5000}, {"12.5", 12.5}, {" 30 ", 30}, {"inf", 50},
                                {"nan", 50},    {"1e999", 50},  {"", 50}};
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.typed);
    type("capacity", "75");  // a value apart from every case's
    type("capacity", c.typed);
    EXPECT_EQ(line("capacity")->text(), c.typed);
    EXPECT_EQ(held()["capacityKw"], c.stored);
  }
}

TEST_F(SolarForm, AStoredCapacityIsShownAsADecimal) {
  open(Json{{"capacityKw", 12.5}});
  EXPECT_EQ(line("capacity")->text(), "12.5");
  open(Json{{"capacityKw", 75}});
  EXPECT_EQ(line("capacity")->text(), "75.0");
  // The whole number 75 is displayed as "75.0", yet showing it must not write anything back to the
  // project.
  EXPECT_TRUE(unchanged());
}

TEST_F(GensetForm, TheGensetCapacityFallsBackToOneHundred) {
  open();
  EXPECT_EQ(line("capacity")->text(), "100.0");
  // The limits are the same as for solar, with 100 as the fallback: "-1" gives 100, "0.2" gives 1
  // and "9999" gives 5000.
  const CapacityCase cases[] = {{"abc", 100}, {"-1", 100}, {"250", 250}, {"0.2", 1}, {"9999", 5000}};
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.typed);
    type("capacity", "75");
    type("capacity", c.typed);
    EXPECT_EQ(line("capacity")->text(), c.typed);
    EXPECT_EQ(held()["capacityKw"], c.stored);
  }
}

TEST_F(GensetForm, TheDeepSeaControllerShowsItsNoteAndPasswordAtOnceAndMebayHidesThemKeepingThePassword) {
  open();
  EXPECT_EQ(current("controller"), "Mebay DC6xD MK2");
  EXPECT_FALSE(shown("deepsea-note"));
  EXPECT_FALSE(shown("write-password"));
  EXPECT_FALSE(shown("write-password-note"));
  choose("controller", "DeepSea DSE 550 / 555 / 5210 / 5220 (GenComm)");
  settle();
  EXPECT_TRUE(shown("deepsea-note"));
  EXPECT_TRUE(shown("write-password"));
  EXPECT_TRUE(shown("write-password-note"));
  EXPECT_EQ(held()["driver"], "deepsea");
  type("write-password", "1234");
  EXPECT_EQ(held()["writePassword"], "1234");
  choose("controller", "Mebay DC6xD MK2");
  settle();
  EXPECT_FALSE(shown("write-password"));
  EXPECT_FALSE(shown("deepsea-note"));
  EXPECT_EQ(held()["driver"], "mebay");
  // Hiding the field does not clear its value, so going back to the DeepSea controller brings the
  // password up again without retyping.
  EXPECT_EQ(held()["writePassword"], "1234");
  choose("controller", "DeepSea DSE 550 / 555 / 5210 / 5220 (GenComm)");
  settle();
  EXPECT_EQ(line("write-password")->text(), "1234");
}

TEST_F(GensetForm, ThePasswordKeepsItsDigitsTakesFourCharactersAndIsMasked) {
  open(Json{{"driver", "deepsea"}, {"writePassword", "0042"}});
  // The pointer is used through all the cases, so typing a password must not rebuild this field.
  QLineEdit* field = line("write-password");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "0042");
  EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  EXPECT_EQ(field->maxLength(), 4);
  struct Case {
    const char* typed;
    const char* shown;
    const char* stored;
  };
  // The limit counts characters and applies in the field, before the digits are picked out for the
  // record. "98765" is cut to "9876", "7 1" is stored as "71", and "a-b" leaves an empty password.
  // The value is text, so the leading zeros of "0042" survive.
  const Case cases[] = {{"12a", "12a", "12"},
                        {"98765", "9876", "9876"},
                        {"a-b", "a-b", ""},
                        {"", "", ""},
                        {"7 1", "7 1", "71"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type("write-password", c.typed);
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(held()["writePassword"], c.stored);
  }
}

TEST_F(GensetForm, AStoredPasswordIsShownWhenTheControllerIsFirstChosen) {
  // The field starts out hidden under this controller, so its stored password has to be filled in
  // when the row first appears.
  open(Json{{"driver", "mebay"}, {"writePassword", "5678"}});
  choose("controller", "DeepSea DSE 550 / 555 / 5210 / 5220 (GenComm)");
  settle();
  EXPECT_EQ(line("write-password")->text(), "5678");
}

TEST_F(GensetForm, ThePasswordNeverReachesALogLine) {
  // Capturing starts before the project is opened, so messages from loading the stored password
  // are covered as well as those from typing, switching and saving.
  orbisane::testing::QtMessageCapture messages;
  open(Json{{"driver", "deepsea"}, {"writePassword", "4711"}});
  type("write-password", "8642");
  choose("controller", "Mebay DC6xD MK2");
  state.autosaveNow();
  press("label");
  messages.stop();
  // Shows that the typed password did travel to the file; otherwise its absence from the messages
  // would prove nothing.
  EXPECT_EQ(saved()["writePassword"], "8642");
  for (const QString& message : messages.lines()) {
    EXPECT_FALSE(message.contains("4711")) << message.toStdString();
    EXPECT_FALSE(message.contains("8642")) << message.toStdString();
  }
  for (const forms::ReportedHelp& help : helps) {
    EXPECT_FALSE(help.text.contains("8642"));
    EXPECT_FALSE(help.title.contains("8642"));
  }
}

}  // namespace

}  // namespace manager_capacity_and_password_test
