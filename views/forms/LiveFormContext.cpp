/*
 * Replaces the held context as a whole, then signals, so a slot connected to shown already reads
 * the newer one.
 */
#include "views/forms/LiveFormContext.h"

#include <utility>

namespace orbisane::forms {

LiveFormContext::LiveFormContext(FormContext context, QObject* parent) : QObject(parent) {
  current_.emplace(std::move(context));
}

void LiveFormContext::show(FormContext context) {
  current_.emplace(std::move(context));
  emit shown();
}

}  // namespace orbisane::forms
