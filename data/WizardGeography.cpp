/*
 * Offers a built-in list of countries and cities with coordinates, and filters it by what the user
 * types. Both inputs go through one template that returns pointers to the matching rows, so a
 * chosen suggestion still carries its ISO code, its cities or its coordinates. A city search needs
 * a country row first, because cities exist only inside their country. The formatter turns a row's
 * coordinate into the text for the form fields.
 */
#include "data/WizardGeography.h"


#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

// The list is constant after its first use, which is what keeps the pointers handed out by the
// suggestion functions valid for the rest of the run.
const std::vector<WizardCountry>& wizardCountries() {
  // Row order is visible to the user, since the filter keeps it, and the first row is also the
  // default country. South and west are negative: New York has longitude -74.006 and Sydney
  // latitude -33.8688. Names are written in plain ASCII, as in Sao Paulo and Turkiye, and the
  // search compares against exactly that spelling.
  static const std::vector<WizardCountry> countries = {
      {"United Arab Emirates",
       "AE",
       {{"Dubai", 25.2048, 55.2708},
        {"Abu Dhabi", 24.4539, 54.3773},
        {"Sharjah", 25.3463, 55.4209},
        {"Ajman", 25.4052, 55.5136},
        {"Ras Al Khaimah", 25.8007, 55.9762},
        {"Fujairah", 25.1288, 56.3265}}},
      {"Saudi Arabia",
       "SA",
       {{"Riyadh", 24.7136, 46.6753},
        {"Jeddah", 21.4858, 39.1925},
        {"Mecca", 21.3891, 39.8579},
        {"Medina", 24.5247, 39.5692},
        {"Dammam", 26.4207, 50.0888}}},
      {"Qatar", "QA", {{"Doha", 25.2854, 51.531}, {"Al Rayyan", 25.2919, 51.4244}}},
      {"Kuwait", "KW", {{"Kuwait City", 29.3759, 47.9774}, {"Hawalli", 29.3328, 48.0286}}},
      {"Bahrain", "BH", {{"Manama", 26.2285, 50.586}, {"Riffa", 26.13, 50.555}}},
      {"Oman", "OM", {{"Muscat", 23.588, 58.3829}, {"Salalah", 17.0151, 54.0924}}},
      {"India",
       "IN",
       {{"Mumbai", 19.076, 72.8777},
        {"New Delhi", 28.6139, 77.209},
        {"Bengaluru", 12.9716, 77.5946},
        {"Chennai", 13.0827, 80.2707},
        {"Hyderabad", 17.385, 78.4867},
        {"Kochi", 9.9312, 76.2673}}},
      {"Pakistan",
       "PK",
       {{"Karachi", 24.8607, 67.0011}, {"Lahore", 31.5204, 74.3587}, {"Islamabad", 33.6844, 73.0479}}},
      {"United Kingdom",
       "GB",
       {{"London", 51.5072, -0.1276}, {"Manchester", 53.4808, -2.2426}, {"Birmingham", 52.4862, -1.8904}}},
      {"United States",
       "US",
       {{"New York", 40.7128, -74.006},
        {"Los Angeles", 34.0522, -118.2437},
        {"Chicago", 41.8781, -87.6298},
        {"Houston", 29.7604, -95.3698},
        {"Miami", 25.7617, -80.1918}}},
      {"Canada",
       "CA",
       {{"Toronto", 43.6532, -79.3832}, {"Vancouver", 49.2827, -123.1207}, {"Montreal", 45.5017, -73.5673}}},
      {"Australia",
       "AU",
       {{"Sydney", -33.8688, 151.2093}, {"Melbourne", -37.8136, 144.9631}, {"Brisbane", -27.4698, 153.0251}}},
      {"Germany",
       "DE",
       {{"Berlin", 52.52, 13.405}, {"Munich", 48.1351, 11.582}, {"Frankfurt", 50.1109, 8.6821}}},
      {"France",
       "FR",
       {{"Paris", 48.8566, 2.3522}, {"Marseille", 43.2965, 5.3698}, {"Lyon", 45.764, 4.8357}}},
      {"Egypt", "EG", {{"Cairo", 30.0444, 31.2357}, {"Alexandria", 31.2001, 29.9187}}},
      {"Jordan", "JO", {{"Amman", 31.9454, 35.9284}}},
      {"Lebanon", "LB", {{"Beirut", 33.8938, 35.5018}}},
      {"Turkiye", "TR", {{"Istanbul", 41.0082, 28.9784}, {"Ankara", 39.9334, 32.8597}}},
      {"South Africa", "ZA", {{"Johannesburg", -26.2041, 28.0473}, {"Cape Town", -33.9249, 18.4241}}},
      {"Nigeria", "NG", {{"Lagos", 6.5244, 3.3792}, {"Abuja", 9.0765, 7.3986}}},
      {"Kenya", "KE", {{"Nairobi", -1.2921, 36.8219}}},
      {"Singapore", "SG", {{"Singapore", 1.3521, 103.8198}}},
      {"Malaysia", "MY", {{"Kuala Lumpur", 3.139, 101.6869}}},
      {"Indonesia", "ID", {{"Jakarta", -6.2088, 106.8456}}},
      {"Philippines", "PH", {{"Manila", 14.5995, 120.9842}}},
      {"China", "CN", {{"Beijing", 39.9042, 116.4074}, {"Shanghai", 31.2304, 121.4737}}},
      {"Japan", "JP", {{"Tokyo", 35.6762, 139.6503}, {"Osaka", 34.6937, 135.5023}}},
      {"South Korea", "KR", {{"Seoul", 37.5665, 126.978}}},
      {"Brazil", "BR", {{"Sao Paulo", -23.5505, -46.6333}, {"Rio de Janeiro", -22.9068, -43.1729}}},
      {"Mexico", "MX", {{"Mexico City", 19.4326, -99.1332}}},
      {"Spain", "ES", {{"Madrid", 40.4168, -3.7038}, {"Barcelona", 41.3874, 2.1686}}},
      {"Italy", "IT", {{"Rome", 41.9028, 12.4964}, {"Milan", 45.4642, 9.19}}},
      {"Netherlands", "NL", {{"Amsterdam", 52.3676, 4.9041}}},
      {"Russia", "RU", {{"Moscow", 55.7558, 37.6173}}},
      {"Iraq", "IQ", {{"Baghdad", 33.3152, 44.3661}}},
      {"Yemen", "YE", {{"Sana'a", 15.3694, 44.191}}},
      {"Morocco", "MA", {{"Casablanca", 33.5731, -7.5898}, {"Rabat", 34.0209, -6.8416}}},
      {"Tunisia", "TN", {{"Tunis", 36.8065, 10.1815}}},
      {"Sri Lanka", "LK", {{"Colombo", 6.9271, 79.8612}}},
      {"Bangladesh", "BD", {{"Dhaka", 23.8103, 90.4125}}},
      {"Nepal", "NP", {{"Kathmandu", 27.7172, 85.324}}},
      {"New Zealand", "NZ", {{"Auckland", -36.8485, 174.7633}}},
  };
  return countries;
}

// Relies on the list being non-empty, as front() on an empty vector is undefined. A row inserted
// before the first one would silently change the default.
const WizardCountry& defaultWizardCountry() { return wizardCountries().front(); }

namespace {

// Works for any row type with a string member called name, which countries and cities both have.
// The result points into the given vector, so that vector must outlive it and must not be resized
// meanwhile.
template <typename Row>
std::vector<const Row*> rowsMatching(const std::vector<Row>& rows, std::string_view typed) {
  // The typed text is lowered once before the loop; each name is lowered during the comparison, so
  // the stored spelling stays as it is for display.
  const std::string needle = text::toLowerCase(typed);
  std::vector<const Row*> matches;
  for (const Row& row : rows) {
    // The text may occur anywhere in the name, not just at its start: "land" gives Netherlands and
    // New Zealand, and "ind" gives India and Indonesia. Testing for an empty needle first skips
    // the work of lowering each name when every row matches anyway.
    if (needle.empty() || text::toLowerCase(row.name).find(needle) != std::string::npos) {
      matches.push_back(&row);
    }
  }
  // An empty result is normal and means that no name contains the text.
  return matches;
}

}  // namespace

std::vector<const WizardCountry*> suggestWizardCountries(std::string_view typed) {
  return rowsMatching(wizardCountries(), typed);
}

// The pointers lead into the given country's own city list, so pass a row of the static list and
// not a temporary copy. For the United Arab Emirates, "ai" gives Dubai, Ras Al Khaimah and
// Fujairah, in that order.
std::vector<const WizardCity*> suggestWizardCities(const WizardCountry& country, std::string_view typed) {
  return rowsMatching(country.cities, typed);
}

std::string coordinateText(double degrees) { return fixedPointText(degrees, 4); }

}  // namespace orbisane
