#pragma once

#include <memory>
#include <optional>
#include <string>

#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::testing {

// While it lives, the pane makes the registered form of the name by its own factory and the spy keeps
// the site the form was last handed, when it was made or refreshed.
class FormSiteSpy {
 public:
  explicit FormSiteSpy(std::string form) : form_(std::move(form)) {
    const forms::PropertyFormFactory* made = forms::registeredPropertyForm(form_);
    if (made != nullptr) written_ = *made;
    forms::registerPropertyForm(form_, [written = written_, last = last_] {
      return forms::PropertyFormFactory([written, last](const forms::PropertyFormSite& site) {
        last->emplace(site);
        forms::PropertyForm form = written(site);
        form.refresh = [refresh = form.refresh, last](const forms::PropertyFormSite& newer) {
          last->emplace(newer);
          if (refresh) refresh(newer);
        };
        return form;
      });
    });
  }
  ~FormSiteSpy() {
    forms::registerPropertyForm(form_, [written = written_] { return written; });
  }
  FormSiteSpy(const FormSiteSpy&) = delete;
  FormSiteSpy& operator=(const FormSiteSpy&) = delete;

  // The site the form was last handed (none before the pane first made it).
  const std::optional<forms::PropertyFormSite>& site() const { return *last_; }

 private:
  std::string form_;
  forms::PropertyFormFactory written_;
  std::shared_ptr<std::optional<forms::PropertyFormSite>> last_ =
      std::make_shared<std::optional<forms::PropertyFormSite>>();
};

}  // namespace orbisane::testing
