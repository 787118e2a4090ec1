/*
 * Shares one read-only address list between a scope object and the fields that follow it. A
 * changed list replaces the shared pointer, never the vector behind it, and the signal then makes
 * the following fields take the new pointer.
 */
#include "views/controls/ProjectKnxAddressesScope.h"

#include <QWidget>

#include "views/controls/KnxAddressField.h"
#include "views/controls/WidgetScope.h"

namespace orbisane::views {

ProjectKnxAddressesScope::ProjectKnxAddressesScope(QWidget* owner, std::vector<KnxGroupAddress> addresses)
    : QObject(owner), addresses_(std::make_shared<const std::vector<KnxGroupAddress>>(std::move(addresses))) {
  installScope(owner, kName, this);
}

void ProjectKnxAddressesScope::setAddresses(const std::vector<KnxGroupAddress>& addresses) {
  if (addresses == *addresses_) return;
  addresses_ = std::make_shared<const std::vector<KnxGroupAddress>>(addresses);
  emit addressesChanged();
}

ProjectKnxAddressesScope* ProjectKnxAddressesScope::nearest(const QWidget* widget) {
  return qobject_cast<ProjectKnxAddressesScope*>(nearestScope(widget, kName));
}

void ProjectKnxAddressesScope::follow(KnxAddressField* field) {
  followScope(field, kName, [field](QObject* found) {
    auto* scope = qobject_cast<ProjectKnxAddressesScope*>(found);
    field->setAddresses(scope != nullptr ? scope->addresses_ : nullptr);
    if (scope == nullptr) return QMetaObject::Connection();
    // With the field as context, Qt drops the connection when either the scope or the field is
    // destroyed, so the lambda runs on neither after its end.
    return QObject::connect(scope, &ProjectKnxAddressesScope::addressesChanged, field,
                            [field, scope] { field->setAddresses(scope->addresses_); });
  });
}

}  // namespace orbisane::views
