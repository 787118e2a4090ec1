#pragma once

// How a form's button opens its dialog in the application: made from the form's request, modal over
// the request's parent, until it closes. The opener is a parameter of the form's factory, so a test
// hands the factory its own.
//
//   const bool registered = registerPropertyForm(
//       "HuePropertiesForm", [] { return huePropertiesForm(forms::openModally<HueDialog>); });
namespace orbisane::forms {

template <class Dialog>
inline constexpr auto openModally = [](const auto& request) {
  Dialog dialog(request, request.parent);
  dialog.exec();
};

}  // namespace orbisane::forms
