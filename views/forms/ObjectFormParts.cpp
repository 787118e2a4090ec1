/*
 * Makes an object form whose parts can react to edits and refreshes. An edit goes first to the
 * edited hook with the frame, then to the site's callback; a refresh goes first to the frame, then
 * to the refreshed hook.
 */
#include "views/forms/ObjectFormParts.h"

#include <memory>
#include <utility>

#include <QPointer>

namespace orbisane::forms {

PropertyFormFactory objectForm(ObjectFormSpec spec, ObjectFormParts parts) {
  return [spec = std::move(spec), parts = std::move(parts)](const PropertyFormSite& site) {
    // The change callback is needed before the frame exists, so it shares this holder, which is
    // filled right after construction. While the pointer is null, edits skip the hook but are
    // still sent.
    auto shownIn = std::make_shared<QPointer<ObjectFormFrame>>();
    ObjectFormFrame::Change onChange = site.edit.object;
    if (parts.edited) {
      onChange = [shownIn, edited = parts.edited, sent = site.edit.object](const FieldEdits& edits) {
        if (*shownIn) edited(**shownIn, edits);
        if (sent) sent(edits);
      };
    }
    auto* frame = new ObjectFormFrame(spec, *site.object, std::move(onChange), site.onHelp);
    *shownIn = frame;
    frame->showTable(parts.rows(site, *frame));
    if (!spec.followsObject && !parts.refreshed) return PropertyForm{frame, {}};
    return PropertyForm{frame, [frame, follows = spec.followsObject,
                                refreshed = parts.refreshed](const PropertyFormSite& again) {
                          if (!again.object) return;
                          if (follows) frame->showObject(*again.object);
                          if (refreshed) refreshed(*frame, again);
                        }};
  };
}

}  // namespace orbisane::forms
