#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbisane {

// The countries and cities that the new-project wizard offers for the owner's site.
struct WizardCity {
  std::string name;
  double latitude = 0;   // degrees, north positive, at most four decimals
  double longitude = 0;  // degrees, east positive, at most four decimals
};

struct WizardCountry {
  std::string name;
  std::string isoCode;  // ISO 3166-1 alpha-2
  std::vector<WizardCity> cities;
};

// The 42 countries with their 86 cities, in the order the wizard offers them.
const std::vector<WizardCountry>& wizardCountries();

// The country a new project starts with: the United Arab Emirates ("AE").
const WizardCountry& defaultWizardCountry();

// The suggestions for a country or city input: every row when the text is empty, otherwise the rows
// whose lower-cased name contains the lower-cased text as typed (not trimmed), in list order.
std::vector<const WizardCountry*> suggestWizardCountries(std::string_view typed);
std::vector<const WizardCity*> suggestWizardCities(const WizardCountry& country, std::string_view typed);

// A coordinate as the wizard writes it into its Latitude and Longitude fields: exactly four decimals
// (51.531 gives "51.5310").
std::string coordinateText(double degrees);

}  // namespace orbisane
