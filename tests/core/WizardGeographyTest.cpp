/*
 * Pins down the wizard's built-in countries and cities, the suggestions made from typed text, and
 * the text form of coordinates. The tests read the list through wizardCountries() and compare its
 * order, totals, uniqueness and coordinate ranges. Suggestions come back as pointers to rows,
 * which the helpers turn into names so that a failure prints readable text. City suggestions need
 * a country row first, which countryWithCode finds by its ISO code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/WizardGeography.h"
#include "support/CommaDecimalLocale.h"

namespace wizard_geography_test {

using namespace orbisane;

namespace {

// "Name (ISO): City, City, ..." for every country, as the wizard lists them.
std::vector<std::string> countryLines() {
  std::vector<std::string> lines;
  for (const WizardCountry& country : wizardCountries()) {
    std::string line = country.name + " (" + country.isoCode + "):";
    // The first city follows the colon after a space and later ones after a comma, so a country
    // without cities would end at the colon.
    for (std::size_t i = 0; i < country.cities.size(); ++i)
      line += (i == 0 ? " " : ", ") + country.cities[i].name;
    lines.push_back(line);
  }
  return lines;
}

// Works for countries and cities alike, since both suggestion functions return pointers to rows
// that have a name. The names are copied, in the order suggested.
template <typename Row>
std::vector<std::string> namesOf(const std::vector<const Row*>& rows) {
  std::vector<std::string> names;
  for (const Row* row : rows) names.push_back(row->name);
  return names;
}

// Returns a reference to the row in the wizard's own list, not a copy. A code that is not in the
// list throws, so a typing error in a test table fails that test instead of checking the wrong
// country.
const WizardCountry& countryWithCode(const std::string& code) {
  for (const WizardCountry& country : wizardCountries()) {
    if (country.isoCode == code) return country;
  }
  throw std::runtime_error("no country " + code);
}

}  // namespace

TEST(WizardGeography, CountriesAndCitiesInOrder) {
  // Order is part of the check, for countries and for the cities within each. A new, moved or
  // renamed entry needs the same change here, and an added or removed one also changes the totals
  // below.
  const std::vector<std::string> expected = {
      "United Arab Emirates (AE): Dubai, Abu Dhabi, Sharjah, Ajman, Ras Al Khaimah, Fujairah",
      "Saudi Arabia (SA): Riyadh, Jeddah, Mecca, Medina, Dammam",
      "Qatar (QA): Doha, Al Rayyan",
      "Kuwait (KW): Kuwait City, Hawalli",
      "Bahrain (BH): Manama, Riffa",
      "Oman (OM): Muscat, Salalah",
      "India (IN): Mumbai, New Delhi, Bengaluru, Chennai, Hyderabad, Kochi",
      "Pakistan (PK): Karachi, Lahore, Islamabad",
      "United Kingdom (GB): London, Manchester, Birmingham",
      "United States (US): New York, Los Angeles, Chicago, Houston, Miami",
      "Canada (CA): Toronto, Vancouver, Montreal",
      "Australia (AU): Sydney, Melbourne, Brisbane",
      "Germany (DE): Berlin, Munich, Frankfurt",
      "France (FR): Paris, Marseille, Lyon",
      "Egypt (EG): Cairo, Alexandria",
      "Jordan (JO): Amman",
      "Lebanon (LB): Beirut",
      "Turkiye (TR): Istanbul, Ankara",
      "South Africa (ZA): Johannesburg, Cape Town",
      "Nigeria (NG): Lagos, Abuja",
      "Kenya (KE): Nairobi",
      "Singapore (SG): Singapore",
      "Malaysia (MY): Kuala Lumpur",
      "Indonesia (ID): Jakarta",
      "Philippines (PH): Manila",
      "China (CN): Beijing, Shanghai",
      "Japan (JP): Tokyo, Osaka",
      "South Korea (KR): Seoul",
      "Brazil (BR): Sao Paulo, Rio de Janeiro",
      "Mexico (MX): Mexico City",
      "Spain (ES): Madrid, Barcelona",
      "Italy (IT): Rome, Milan",
      "Netherlands (NL): Amsterdam",
      "Russia (RU): Moscow",
      "Iraq (IQ): Baghdad",
      "Yemen (YE): Sana'a",
      "Morocco (MA): Casablanca, Rabat",
      "Tunisia (TN): Tunis",
      "Sri Lanka (LK): Colombo",
      "Bangladesh (BD): Dhaka",
      "Nepal (NP): Kathmandu",
      "New Zealand (NZ): Auckland",
  };
  EXPECT_EQ(countryLines(), expected);
  std::size_t cities = 0;
  for (const WizardCountry& country : wizardCountries()) cities += country.cities.size();
  EXPECT_EQ(wizardCountries().size(), 42u);
  EXPECT_EQ(cities, 86u);
  EXPECT_EQ(defaultWizardCountry().isoCode, "AE");
}

TEST(WizardGeography, CoordinatesAreOnEarthWithAtMostFourDecimals) {
  for (const WizardCountry& country : wizardCountries()) {
    for (const WizardCity& city : country.cities) {
      EXPECT_LE(std::fabs(city.latitude), 90.0) << city.name;
      EXPECT_LE(std::fabs(city.longitude), 180.0) << city.name;
      for (const double degrees : {city.latitude, city.longitude}) {
        const double tenThousandths = degrees * 10000;
        // Four decimals times 10000 should give a whole number, but binary doubles may miss it by
        // a tiny amount, which the tolerance absorbs. A fifth decimal stands out clearly: 51.50725
        // gives 515072.5, which is 0.5 away from a whole number.
        EXPECT_NEAR(tenThousandths, std::round(tenThousandths), 1e-6) << city.name;
      }
    }
  }
}

TEST(WizardGeography, KnownCoordinates) {
  struct Case {
    const char* code;
    const char* city;
    double latitude;
    double longitude;
  };
  const Case cases[] = {
      {"AE", "Dubai", 25.2048, 55.2708},       {"AE", "Abu Dhabi", 24.4539, 54.3773},
      {"QA", "Doha", 25.2854, 51.531},         {"BH", "Riffa", 26.13, 50.555},
      {"GB", "London", 51.5072, -0.1276},      {"US", "New York", 40.7128, -74.006},
      {"AU", "Sydney", -33.8688, 151.2093},    {"DE", "Berlin", 52.52, 13.405},
      {"BR", "Sao Paulo", -23.5505, -46.6333}, {"NZ", "Auckland", -36.8485, 174.7633},
  };
  for (const Case& c : cases) {
    const auto matches = suggestWizardCities(countryWithCode(c.code), c.city);
    // Stops the test before matches[0] is read from an empty list. It also demands that the full
    // city name suggests that one city and no other in its country.
    ASSERT_EQ(matches.size(), 1u) << c.city;
    // The comparison is exact, with no tolerance, so the list must hold the very double that the
    // literal here stands for.
    EXPECT_EQ(matches[0]->latitude, c.latitude) << c.city;
    EXPECT_EQ(matches[0]->longitude, c.longitude) << c.city;
  }
}

TEST(WizardGeography, CountrySuggestions) {
  struct Case {
    const char* typed;
    std::vector<std::string> names;
  };
  // Letter case is ignored and the typed text may stand anywhere in the name: "land" finds both
  // Netherlands and New Zealand. The matches keep the order of the country list.
  const Case cases[] = {
      {"united", {"United Arab Emirates", "United Kingdom", "United States"}},
      {"UNITED", {"United Arab Emirates", "United Kingdom", "United States"}},
      {" united", {}},  // the text is not trimmed
      {"land", {"Netherlands", "New Zealand"}},
      {"zz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(namesOf(suggestWizardCountries(c.typed)), c.names) << c.typed;
  // Empty text filters nothing out, so all the countries are offered before the user types.
  EXPECT_EQ(suggestWizardCountries("").size(), 42u);
}

TEST(WizardGeography, CitySuggestionsAreTheChosenCountrysOnly) {
  struct Case {
    const char* code;
    const char* typed;
    std::vector<std::string> names;
  };
  // "RA" matches the start of Ras Al Khaimah and the middle of Fujairah. "london" finds nothing
  // under AE although the list has it under GB.
  const Case cases[] = {
      {"AE", "", {"Dubai", "Abu Dhabi", "Sharjah", "Ajman", "Ras Al Khaimah", "Fujairah"}},
      {"AE", "RA", {"Ras Al Khaimah", "Fujairah"}},
      {"AE", "london", {}},
      {"YE", "sana'", {"Sana'a"}},
      {"US", "new", {"New York"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(namesOf(suggestWizardCities(countryWithCode(c.code), c.typed)), c.names) << c.typed;
  }
}

TEST(WizardGeography, CoordinateTextHasExactlyFourDecimals) {
  struct Case {
    double degrees;
    const char* text;
  };
  // Short values are padded with zeros, so 51.531 becomes "51.5310" and 0 becomes "0.0000". The
  // sign is kept and the whole part is not padded.
  const Case cases[] = {{51.531, "51.5310"}, {-0.1276, "-0.1276"},   {52.52, "52.5200"},
                        {0, "0.0000"},       {174.7633, "174.7633"}, {-123.1207, "-123.1207"}};
  for (const Case& c : cases) EXPECT_EQ(coordinateText(c.degrees), c.text) << c.degrees;
}

// The wizard stores the text in the project: a desktop session in German must not make it "52,5200".
TEST(WizardGeography, CoordinateTextKeepsThePointInASessionWithADecimalComma) {
  // Needs a name so that it lives until the end of the test. An unnamed temporary would be
  // destroyed before the first check.
  const orbisane::testing::CommaDecimalLocale german;
  EXPECT_EQ(coordinateText(52.52), "52.5200");
  EXPECT_EQ(coordinateText(-0.1276), "-0.1276");
}

TEST(WizardGeography, CodesAndNamesAreUnique) {
  std::set<std::string> codes;
  std::set<std::string> names;
  for (const WizardCountry& country : wizardCountries()) {
    // insert() reports false in second when the value is already in the set, so the failing row is
    // the later of the two duplicates.
    EXPECT_TRUE(codes.insert(country.isoCode).second) << country.isoCode;
    EXPECT_TRUE(names.insert(country.name).second) << country.name;
    EXPECT_EQ(country.isoCode.size(), 2u);
    // Starts empty for each country: a city name must be unique within its country, but two
    // countries may share one.
    std::set<std::string> cityNames;
    for (const WizardCity& city : country.cities)
      EXPECT_TRUE(cityNames.insert(city.name).second) << city.name;
  }
}

}  // namespace wizard_geography_test
