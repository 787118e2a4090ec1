#pragma once

#include "views/forms/ObjectForm.h"

namespace orbisane::views::devices {

// The form of a camera: its brand preset (which also sets the RTSP path, in the same change), the
// stream, the local or the external address and port, the login with its password masked, three image
// options, the stream address these assemble into (for diagnosis, the password masked) and the
// geometry. Every value is stored as typed or picked; showing the form writes nothing.
class ORBISANE_APP_EXPORT CameraPropertiesForm : public forms::ObjectFormFrame {
  Q_OBJECT
 public:
  CameraPropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                       QWidget* parent = nullptr);

 private:
  Change followed(Change onChange);
  // After an edit: the Image path field shows a path the Type set, and the address box follows.
  void follow(const FieldEdits& edits);
};

}  // namespace orbisane::views::devices
