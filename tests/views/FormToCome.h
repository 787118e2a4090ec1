#pragma once

#include <string>

#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::testing {

// While it lives, the pane shows its stand-in for a written form, as for a form still to come: the
// stand-in lists what the pane hands the form.
class FormToCome {
 public:
  explicit FormToCome(std::string form) : form_(std::move(form)) {
    if (const forms::PropertyFormFactory* made = forms::registeredPropertyForm(form_)) written_ = *made;
    forms::registerPropertyForm(form_, {});
  }
  ~FormToCome() {
    forms::registerPropertyForm(form_, [written = written_] { return written; });
  }
  FormToCome(const FormToCome&) = delete;
  FormToCome& operator=(const FormToCome&) = delete;

 private:
  std::string form_;
  forms::PropertyFormFactory written_;
};

}  // namespace orbisane::testing
