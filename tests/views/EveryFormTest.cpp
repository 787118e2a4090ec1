#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "views/EveryFormWalk.h"
#include "views/forms/PropertyFormRegistry.h"

namespace every_form_test {

using namespace orbisane;
using namespace orbisane::testing;

// The walk reaches every registered form, so that what is checked over the walk holds for each form
// the day it registers. With ORBISANE_FORMS_DUMP naming a file, the dump of every walked form is
// written to it (to compare the forms' widgets before and after a change of how they are written).
TEST(EveryForm, TheWalkShowsEveryRegisteredForm) {
  std::set<std::string> shown;
  std::string dump;
  walkEveryForm([&](const WalkedForm& walked) {
    EXPECT_NE(walked.widget, nullptr) << walked.project << " " << walked.nodeId;
    if (walked.widget != nullptr) shown.insert(walked.form);
    dump += dumpForm(walked);
    if (walked.widget != nullptr) dump += dumpOpenedDialogs(*walked.widget);
  });
  for (const std::string& form : forms::registeredPropertyForms()) {
    EXPECT_TRUE(shown.count(form)) << form;
  }
  if (const char* path = std::getenv("ORBISANE_FORMS_DUMP")) std::ofstream(path) << dump;
}

}  // namespace every_form_test
