// The record and the form table of the usage examples at the top of models/RecordFields.h and
// views/forms/FormTable.h, exactly as written there, built by the form builder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"
#include "models/TableRecordDefinitions.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"

namespace form_table_example_test {

namespace form_table_example {

using namespace orbisane;
using namespace orbisane::forms;

// ---- As in the comment of models/RecordFields.h ----
struct SyslogSettings : TableRecord<SyslogSettings, UnknownKeys::KeptAfter> {
  ReadOnly<bool> enabled;
  ReadOnly<std::string> label;
  ReadOnly<int> port{514};
  ReadOnly<int> timeoutMs{1000};
  // As a template, the body is compiled only where fields() is used, with R being the record
  // itself unless a caller names another type.
  template <class R = SyslogSettings>
  static const auto& fields() {
    // Built on the first call and shared by later ones, which get a reference to the same tuple.
    static const auto table = std::tuple{
        field("enabled", &R::enabled).savedAtOnce(),
        field("label", &R::label),
        field("port", &R::port).clampedTo(1, 65535),
        field("timeoutMs", &R::timeoutMs).editedWithin(100, 60000),
    };
    return table;
  }
};

// ---- As in the comment of views/forms/FormTable.h ----
const FormTable<SyslogSettings> kSyslogForm = {
    section("Syslog"),
    row(&SyslogSettings::enabled, "Status", enabledDropdown(), "Sends the gateway's log."),
    row(&SyslogSettings::label, "Name", textField(), "Shown in the project tree."),
    row(&SyslogSettings::port, "Port", numberField(), "UDP port of the syslog server.")
        .shownWhen([](const SyslogSettings& s) { return s.enabled(); }),
    row(&SyslogSettings::timeoutMs, "Timeout (ms)", numberField(), "How long one send may take."),
};
// ---- End of the examples ----

struct EntryCase {
  // Object name of the input: the form's key, then the field's name in lower case with dashes, so
  // timeoutMs in the form "syslog" is "syslog-timeout-ms".
  const char* field;
  const char* typed;
  int port;
  int timeoutMs;
};

}  // namespace form_table_example

using namespace orbisane;
using namespace orbisane::forms;
using form_table_example::EntryCase;
using form_table_example::SyslogSettings;

namespace {

// The callback keeps a reference to seen, so the vector has to outlive the form; the tests declare
// it first for that reason.
std::unique_ptr<FormView> syslogForm(const SyslogSettings& settings, std::vector<SyslogSettings>& seen) {
  return std::unique_ptr<FormView>(
      buildForm(FormKey{"syslog"}, form_table_example::kSyslogForm, settings,
                [&seen](const SyslogSettings& next, SaveRule) { seen.push_back(next); }));
}

}  // namespace

TEST(FormTableExample, KeepsEnteredNumbersWithinTheEditRangeThenTheReadRange) {
  // Each case expects both numbers, so the field that is not typed in must keep its default, 514
  // or 1000.
  const EntryCase cases[] = {
      {"syslog-port", "70000", 65535, 1000},    {"syslog-port", "600", 600, 1000},
      {"syslog-timeout-ms", "5", 514, 100},     {"syslog-timeout-ms", "90000", 514, 60000},
      {"syslog-timeout-ms", "2500", 514, 2500},
  };
  for (const EntryCase& c : cases) {
    std::vector<SyslogSettings> seen;
    const auto form = syslogForm(SyslogSettings::fromJson({{"enabled", true}}), seen);
    auto* edit = form->findChild<QLineEdit*>(c.field);
    ASSERT_NE(edit, nullptr) << c.field;
    edit->clear();
    // Clearing the text may report by itself; only reports caused by the typing should count.
    seen.clear();
    // Keys arrive one at a time, so a number passes through shorter ones. For "2500", were the
    // text replaced by the limit 100 after the "2", the remaining digits would make 100500 and end
    // at 60000. Expecting 2500 therefore also checks that the text is left alone while typing.
    QTest::keyClicks(edit, c.typed);
    ASSERT_FALSE(seen.empty()) << c.field << " " << c.typed;
    EXPECT_EQ(seen.back().port(), c.port) << c.field << " " << c.typed;
    EXPECT_EQ(seen.back().timeoutMs(), c.timeoutMs) << c.field << " " << c.typed;
  }
}

TEST(FormTableExample, ThePortShowsOnlyWhileEnabled) {
  std::vector<SyslogSettings> seen;
  const auto form = syslogForm(SyslogSettings(), seen);
  form->show();
  // A default record has enabled false, which hides the port row. The form must be shown first, or
  // the timeout row would count as invisible too.
  EXPECT_FALSE(form->rowWidget("port")->isVisible());
  EXPECT_TRUE(form->rowWidget("timeoutMs")->isVisible());
  EXPECT_NE(form->findChild<QComboBox*>("syslog-enabled"), nullptr);
  EXPECT_NE(form->findChild<QLineEdit*>("syslog-label"), nullptr);
}

}  // namespace form_table_example_test
