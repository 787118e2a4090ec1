#pragma once

#include <array>
#include <string_view>

namespace orbisane {

// The gateway's cloud connection policies, each stored and shown as its text, in the order of the
// gateway form's menu.
inline constexpr std::array<std::string_view, 4> kCloudPolicies = {"Local", "Local + Cloud", "Local + Remote",
                                                                   "Cloud"};
// The policy under which the apps reach the gateway through its forwarded ports.
inline constexpr std::string_view kLocalPlusRemotePolicy = kCloudPolicies[2];
// The same policies in the order the new-project wizard offers them: Local, Local + Remote, Cloud,
// Local + Cloud.
inline constexpr std::array<std::string_view, 4> kWizardCloudPolicies = {
    kCloudPolicies[0], kCloudPolicies[2], kCloudPolicies[3], kCloudPolicies[1]};

}  // namespace orbisane
