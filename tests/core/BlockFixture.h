// A block fixture: a block as a project file may hold it ("stored"), as the record writes it back
// ("saved") and the record's entry under "systemFunctions" of the deploy payload ("deploy"), each in
// the key order of the file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Json.h"
#include "support/TestProgramFolder.h"

namespace orbisane::testing {

inline Json blockFixture(const std::string& name) {
  std::ifstream in(testProgramFolder() / "fixtures" / name);
  EXPECT_TRUE(in) << name;
  return Json::parse(in);
}

// The stored block reads and writes back as saved, the saved block writes back unchanged, and the
// deploy entry is the fixture's, key for key in order, reals as reals.
template <class Record, class Deploy>
void expectBlockFixture(const std::string& name, Deploy deploy) {
  SCOPED_TRACE(name);
  const Json fixture = blockFixture(name);
  const Record read = Record::fromJson(fixture.at("stored"));
  EXPECT_EQ(read.toJson().dump(2), fixture.at("saved").dump(2));
  const Record saved = Record::fromJson(fixture.at("saved"));
  EXPECT_EQ(saved.toJson().dump(2), fixture.at("saved").dump(2));
  EXPECT_EQ(saved, read);
  EXPECT_EQ(deploy(read, fixture).dump(2), fixture.at("deploy").dump(2));
}

template <class Record>
void expectBlockFixture(const std::string& name) {
  expectBlockFixture<Record>(name, [](const Record& record, const Json&) { return record.toDeployJson(); });
}

}  // namespace orbisane::testing
