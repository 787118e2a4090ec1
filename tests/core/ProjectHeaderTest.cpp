/*
 * Checks how wizard input and saved JSON become gateway settings and a project record, and what
 * both write back. One filled-in wizard result feeds the tests of the wizard path, while the
 * others parse short JSON texts. Key order is part of the written form, so the keys are collected
 * from the output and compared as whole lists. The salt, the hash and the generated SIP password
 * change from call to call, so they are tested by their properties or removed before records are
 * compared.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "models/ActiveProject.h"
#include "models/GatewaySeed.h"
#include "models/ProjectUser.h"
#include "models/ProjectWizardResult.h"
#include "utils/JsonRead.h"
#include "utils/Pbkdf2.h"

namespace project_header_test {

using namespace orbisane;

namespace {
// `with` hands back a changed copy, so each result is assigned to `r` again; without that the
// value would be lost. `sipPassword` is left unset on purpose of the later tests: it makes the
// conversion generate one.
ProjectWizardResult wizardResult() {
  ProjectWizardResult r;
  r = r.with(&ProjectWizardResult::projectName, "Villa Rosa");
  r = r.with(&ProjectWizardResult::notes, "Phase 1");
  r = r.with(&ProjectWizardResult::ownerName, "Maya");
  r = r.with(&ProjectWizardResult::ownerEmail, "maya@example.org");
  r = r.with(&ProjectWizardResult::ownerAddress, "Palm Road 3");
  r = r.with(&ProjectWizardResult::ownerCountry, "United Arab Emirates");
  r = r.with(&ProjectWizardResult::ownerCity, "Dubai");
  r = r.with(&ProjectWizardResult::localIp, "10.0.0.5");
  r = r.with(&ProjectWizardResult::cloudPolicy, "Local + Cloud");
  r = r.with(&ProjectWizardResult::latitude, "25.2048");
  r = r.with(&ProjectWizardResult::longitude, "55.2708");
  r = r.with(&ProjectWizardResult::timezone, "Asia/Dubai");
  r = r.with(&ProjectWizardResult::timeServerEnabled, false);
  r = r.with(&ProjectWizardResult::username, "maya");
  r = r.with(&ProjectWizardResult::displayName, "Maya");
  r = r.with(&ProjectWizardResult::password, "secret");
  r = r.with(&ProjectWizardResult::sipExtension, "101");
  // A negative count shows that the conversion passes the number on as it is: the user entry is
  // expected to hold -5, not 0 or a default.
  r = r.with(&ProjectWizardResult::idleSeconds, -5);
  r = r.with(&ProjectWizardResult::idleReturnEnabled, true);
  return r;
}
}  // namespace

TEST(GatewaySeed, WriterKeyOrderPutsTheTokenLast) {
  GatewaySeed g;
  // Only the token is set, so the other fourteen keys in the list come from default values. The
  // writer therefore does not leave out fields that were never filled in.
  g = g.with(&GatewaySeed::deployToken, "t");
  const Json out = g.toJson();
  std::vector<std::string> keys;
  for (const auto& item : out.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"systemName", "location", "latitude", "longitude", "timezone",
                                            "localIp", "publicIp", "knxAddress", "cloudPolicy",
                                            "dateGroupAddress", "timeGroupAddress", "dateTimeGroupAddress",
                                            "timeServerEnabled", "users", "deployToken"}));
}

TEST(GatewaySeed, DefaultsAndUsersRoundTripWithEveryKey) {
  const GatewaySeed empty = GatewaySeed::fromJson(Json::object());
  EXPECT_EQ(empty.cloudPolicy(), "Local");
  EXPECT_TRUE(empty.timeServerEnabled());
  EXPECT_TRUE(empty.users().empty());

  const Json map = Json::parse(
      R"({"systemName":"S","users":[{"username":"anna","passwordHash":"ab","passwordSalt":"s","extra":[1]}],"timeServerEnabled":false})");
  const GatewaySeed g = GatewaySeed::fromJson(map);
  ASSERT_EQ(g.users().size(), 1u);
  // The dumped text is compared, so the order of the user's keys counts as well as their values.
  // `extra`, which has no meaning to the seed, must come back too, because a user is held as the
  // JSON it was read from.
  EXPECT_EQ(g.toJson()["users"][0].dump(),
            R"({"username":"anna","passwordHash":"ab","passwordSalt":"s","extra":[1]})");
  EXPECT_FALSE(g.timeServerEnabled());
  EXPECT_EQ(GatewaySeed::fromJson(g.toJson()), g);
}

// Three levels are covered: an object where the list belongs, a list whose entry is a text instead
// of an object, and a number for a flag. The 1 is not taken as true; it throws like the others.
TEST(GatewaySeed, UsersOfTheWrongKindFail) {
  EXPECT_THROW(GatewaySeed::fromJson(Json::parse(R"({"users":{}})")), JsonTypeError);
  EXPECT_THROW(GatewaySeed::fromJson(Json::parse(R"({"users":["anna"]})")), JsonTypeError);
  EXPECT_THROW(GatewaySeed::fromJson(Json::parse(R"({"timeServerEnabled":1})")), JsonTypeError);
}

TEST(GatewaySeed, FromWizard) {
  // City and country are joined as "Dubai, United Arab Emirates". The public address and the
  // deploy token are not filled from the wizard and stay empty.
  const GatewaySeed g = GatewaySeed::fromWizard(wizardResult());
  EXPECT_EQ(g.systemName(), "Villa Rosa");
  EXPECT_EQ(g.location(), "Dubai, United Arab Emirates");
  EXPECT_EQ(g.latitude(), "25.2048");
  EXPECT_EQ(g.timezone(), "Asia/Dubai");
  EXPECT_EQ(g.localIp(), "10.0.0.5");
  EXPECT_EQ(g.cloudPolicy(), "Local + Cloud");
  EXPECT_FALSE(g.timeServerEnabled());
  EXPECT_EQ(g.publicIp(), "");
  EXPECT_EQ(g.deployToken(), "");
  ASSERT_EQ(g.users().size(), 1u);
  const Json& user = g.users()[0];
  std::vector<std::string> keys;
  for (const auto& item : user.items()) keys.push_back(item.key());
  // `sipPassword` is checked here only as a key; its value is generated for this input and has a
  // test of its own.
  EXPECT_EQ(keys, (std::vector<std::string>{"username", "displayName", "passwordAlgo", "passwordHash",
                                            "passwordSalt", "pin", "sipExtension", "sipPassword",
                                            "idleReturnEnabled", "idleSeconds", "returnPage"}));
  EXPECT_EQ(user["username"], "maya");
  EXPECT_EQ(user["displayName"], "Maya");
  EXPECT_EQ(user["pin"], "");
  EXPECT_EQ(user["sipExtension"], "101");
  EXPECT_EQ(user["idleReturnEnabled"], true);
  EXPECT_EQ(user["idleSeconds"], -5);
  EXPECT_EQ(user["returnPage"], "");
  // The entry built from the wizard has no `id`, so its user name serves as the id.
  EXPECT_EQ(projectUserId(user), "maya");
}

TEST(GatewaySeed, WizardPasswordIsStoredAsItsSaltedHashOnly) {
  // The entry is copied, since the seed is a temporary that is gone after this statement; a
  // reference into its users would dangle.
  const Json user = GatewaySeed::fromWizard(wizardResult()).users().at(0);
  EXPECT_FALSE(user.contains("password"));
  EXPECT_EQ(user["passwordAlgo"], "pbkdf2");
  const std::string salt = user["passwordSalt"].get<std::string>();
  // The hash is computed again from the typed password and the stored salt text. It matches only
  // if the salt written to the entry is the very one used for hashing.
  EXPECT_EQ(user["passwordHash"], pbkdf2HmacSha256Hex("secret", salt));
  // Searching the whole dump also catches the clear password under some other key, which the check
  // for `password` alone would miss.
  EXPECT_EQ(user.dump().find("secret"), std::string::npos);
  // A fresh salt each time: two projects with the same password do not share a hash.
  EXPECT_NE(GatewaySeed::fromWizard(wizardResult()).users().at(0)["passwordSalt"], salt);
}

TEST(GatewaySeed, WizardSipPasswordIsRandomWhenNoneIsTyped) {
  // Two separate conversions of the same input are needed to tell a random password from one
  // derived from the user's data.
  const std::string first = GatewaySeed::fromWizard(wizardResult()).users().at(0)["sipPassword"];
  const std::string second = GatewaySeed::fromWizard(wizardResult()).users().at(0)["sipPassword"];
  EXPECT_EQ(first.size(), 12u);
  EXPECT_NE(first, "101");
  EXPECT_NE(first, second);
  for (const char c : first) {
    // The cast matters because `std::isalnum` is undefined for a negative `char` value.
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(std::string_view("0O1lIo").find(c), std::string_view::npos) << c;  // none to mistake
  }
}

TEST(GatewaySeed, WizardLocationAndUsersEdgeCases) {
  struct Case {
    const char* city;
    const char* country;
    const char* location;
  };
  // The separator appears only between two filled parts: country "Oman" without a city gives
  // "Oman", not ", Oman", and two empty parts give an empty text.
  for (const Case& c : {Case{"Dubai", "", "Dubai"}, Case{"", "", ""}, Case{"", "Oman", "Oman"}}) {
    ProjectWizardResult r = wizardResult();
    r = r.with(&ProjectWizardResult::ownerCity, c.city);
    r = r.with(&ProjectWizardResult::ownerCountry, c.country);
    EXPECT_EQ(GatewaySeed::fromWizard(r).location(), c.location);
  }
  ProjectWizardResult r = wizardResult();
  r = r.with(&ProjectWizardResult::sipPassword, "4242");
  EXPECT_EQ(GatewaySeed::fromWizard(r).users()[0]["sipPassword"], "4242");
  // Without a user name no entry is made at all, although the password, extension and display name
  // are still filled in.
  r = r.with(&ProjectWizardResult::username, "");
  EXPECT_TRUE(GatewaySeed::fromWizard(r).users().empty());
}

TEST(ActiveProject, FromFileAndWriterOrder) {
  // The keys stand in another order than the writer's, and `panels` is one the project record does
  // not write. The output list below shows that neither the order nor that key is carried over.
  const Json map =
      Json::parse(R"({"ownerName":"O","name":"P","panels":[],"gateway":{"localIp":"1.2.3.4"},"notes":"n"})");
  const ActiveProject p = ActiveProject::fromFile(map, "/tmp/p.orbix");
  EXPECT_EQ(p.name(), "P");
  EXPECT_EQ(p.gateway().localIp(), "1.2.3.4");
  // The path comes from the second argument, not from the JSON, and it does not appear among the
  // written keys.
  EXPECT_EQ(p.file(), std::filesystem::path("/tmp/p.orbix"));
  GatewaySeed live;
  live = live.with(&GatewaySeed::systemName, "live");
  const Json out = p.toJson(live);
  std::vector<std::string> keys;
  for (const auto& item : out.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "notes", "ownerName", "ownerEmail", "ownerAddress",
                                            "ownerCountry", "ownerCity", "gateway"}));
  EXPECT_EQ(out["ownerName"], "O");
  EXPECT_EQ(out["gateway"]["systemName"], "live");  // the gateway settings passed in, not the record's
}

TEST(ActiveProject, MissingGatewayIsReadFromAnEmptyMapAndWrongKindsFail) {
  // No `gateway` key gives the same settings as a default seed, whereas a `gateway` of the wrong
  // kind throws instead of falling back to them.
  EXPECT_EQ(ActiveProject::fromFile(Json::object(), {}).gateway(), GatewaySeed{});
  EXPECT_THROW(ActiveProject::fromFile(Json::parse(R"({"gateway":[]})"), {}), JsonTypeError);
  EXPECT_THROW(ActiveProject::fromFile(Json::parse(R"({"name":5})"), {}), JsonTypeError);
}

TEST(ActiveProject, FromWizard) {
  const ActiveProject p = ActiveProject::fromWizard(wizardResult(), "/x/villa-rosa.orbix");
  EXPECT_EQ(p.name(), "Villa Rosa");
  EXPECT_EQ(p.notes(), "Phase 1");
  EXPECT_EQ(p.ownerEmail(), "maya@example.org");
  EXPECT_EQ(p.ownerAddress(), "Palm Road 3");
  EXPECT_EQ(p.ownerCity(), "Dubai");
  // The gateway settings are GatewaySeed::fromWizard's; its user differs from call to call only in
  // the fresh salt and the generated SIP password.
  GatewaySeed expected = GatewaySeed::fromWizard(wizardResult());
  GatewaySeed actual = p.gateway();
  // This must stop the test when it fails, because the loop below indexes `users[0]` without a
  // check.
  ASSERT_EQ(actual.users().size(), 1u);
  // The same three keys are erased on both sides, so the comparison covers every remaining
  // setting. The list is copied, edited and put back through `with`, as `users` is not edited in
  // place.
  for (GatewaySeed* g : {&expected, &actual}) {
    std::vector<Json> users = g->users();
    for (const char* key : {"passwordHash", "passwordSalt", "sipPassword"}) users[0].erase(key);
    *g = g->with(&GatewaySeed::users, std::move(users));
  }
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(p.file(), std::filesystem::path("/x/villa-rosa.orbix"));
}

TEST(ProjectUserId, Table) {
  struct Case {
    const char* user;
    const char* id;
  };
  // An `id` counts only when it is a text that is not empty. An empty one, a number such as 5,
  // null or a missing key all lead on to `username`, and without that the id is empty.
  const Case cases[] = {
      {R"({"id":"user-1","username":"anna"})", "user-1"},
      {R"({"id":"","username":"anna"})", "anna"},
      {R"({"id":5,"username":"anna"})", "anna"},
      {R"({"username":"anna"})", "anna"},
      {R"({})", ""},
      {R"({"id":null})", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(projectUserId(Json::parse(c.user)), c.id) << c.user;
  // The leniency ends with `id`: once the user name is needed, a number there throws.
  EXPECT_THROW(projectUserId(Json::parse(R"({"id":"","username":7})")), JsonTypeError);
}

}  // namespace project_header_test
