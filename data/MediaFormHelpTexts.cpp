/*
 * Supplies the help texts of the camera, intercom, gate and network forms as maps from a field's
 * key to its text. Each accessor builds its map on the first call and then returns the same one by
 * reference. The camera and intercom maps spell out their rows one by one, with a few texts taken
 * from shared constants, while the gate and network maps join their own rows with a common tail
 * for font and geometry. Texts that say "below" rely on the field order of the form they describe.
 */
#include "data/MediaFormHelpTexts.h"

#include "data/SharedFieldHelp.h"

namespace orbisane {

using namespace sharedhelp;

namespace {

// Reaches the gate and network forms through textAndGeometryRows(). The camera and intercom maps
// use kOwnSizeScale for their scale row, so editing this text leaves those two unchanged.
constexpr std::string_view kShortUniformScale =
    "A uniform scale multiplier applied on top of Width/Height - 100% is actual size.";
// Stands under two keys of the gate map, gateId and no-gates, so the help reads the same under
// either one and needs editing only here.
constexpr std::string_view kGatePicker =
    "Which gate of the Gate Controller (Server > Internal services > Gate Controller) this object shows "
    "and drives. The buttons depend on how that gate is driven: one button, open and close, or open, "
    "stop and close.";

// The text's font, then the plain geometry: the tail of the gate's and the network objects' maps.
FieldHelpMap textAndGeometryRows() {
  // The networkColorText help points to the Text Color field "below", which is the textColor row
  // from here, so the two texts have to keep matching.
  const FieldHelpMap font = {{"fontSize", "This text's own size, in pixels."},
                             {"textColor", "This text's own color."},
                             {"fontFamily", "This text's own typeface."}};
  // Only the scale text is passed in; the rest of the geometry help comes from the shared helper.
  return joined({font, plainGeometryRows(kShortUniformScale)});
}

}  // namespace

// Several texts depend on one another: cameraType says that Image path changes with the brand, and
// the external address and port say they matter only while Use Local Connection is off. A change
// in how one of those switches works therefore touches more than one row. The generatedUrl row
// describes an assembled value rather than an input.
const FieldHelpMap& cameraFieldHelp() {
  static const FieldHelpMap map = {
      {"label", "This object's own name, shown in the Project tree and this camera's own canvas toolbar."},
      {"cameraType",
       "The camera's brand preset. Switching it resets Image path below to that brand's default streaming "
       "path."},
      {"cameraUseRtsp",
       "Whether the camera streams over RTSP at all. Off leaves every field below stored but without "
       "effect."},
      {"cameraStreamTransport",
       "Whether the RTSP session itself negotiates over TCP (more reliable, slightly higher latency) or UDP "
       "(lower latency, can drop frames on a lossy network)."},
      {"cameraAudioMode", "Whether this camera's own audio track (if it has one) is included in the stream."},
      {"cameraImagePath",
       "The camera's RTSP path (after host:port/). Each brand preset fills in that brand's default; edit it "
       "directly for anything else."},
      {"cameraUseLocalConnection",
       "On: reach the camera at its Local address and port, directly on the local network. Off: reach it at "
       "the External address and port instead, for access from outside the local network through the "
       "router's port forwarding rather than through the app's cloud relay."},
      {"cameraLocalAddress", "This camera's own real IP address or hostname on the local network."},
      {"cameraLocalPort",
       "This camera's own real RTSP port - 554 is the real, near-universal default for IP cameras."},
      {"cameraExternalAddress",
       "The public IP address or hostname a router's own port-forwarding rule for this camera is reachable "
       "at from outside the local network - only used while Use Local Connection is off."},
      {"cameraExternalPort",
       "The external, forwarded port a router's own port-forwarding rule maps through to this camera's own "
       "real RTSP port - only used while Use Local Connection is off."},
      {"cameraUsername", "This camera's own real login username."},
      {"cameraPassword",
       "This camera's own real login password - masked in the generated URL below, never shown back in "
       "plain text once saved."},
      {"cameraImageDimension", "The resolution this camera's own stream is requested at."},
      {"cameraAddTimestamp",
       "Whether and how a timestamp overlay is burned into the camera's stream: Advanced (date and time) or "
       "Basic (time only)."},
      {"cameraViewInPortrait", "Whether this camera's own feed is rotated for a portrait-mounted camera."},
      {"generatedUrl",
       "The RTSP address these fields assemble into, password masked, for the tool's own RTSP diagnostics "
       "only. The canvas preview's Play button connects over MJPEG through the deployed gateway instead."},
      {"objectWidth",
       "The object's on-canvas width in design pixels. It can also be dragged with the object's on-canvas "
       "resize handles while selected, so this field is not the only way to change it."},
      {"objectHeight", kPlainHeight},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale", kOwnSizeScale},
  };
  return map;
}

// The width text says the opposite of the camera's, as this object has no resize handles on the
// canvas, so the two rows cannot share one constant. The systemSipGateway and
// intercomDeviceSipGatewayId texts belong together, because the picker matters only while the
// switch is on.
const FieldHelpMap& intercomFieldHelp() {
  static const FieldHelpMap map = {
      {"label", "This object's own name, shown in the Project tree - purely cosmetic."},
      {"systemSipGateway",
       "Whether this object routes through the local SIP Gateway service at all. The Intercom device picker "
       "below only matters while it is on."},
      {"intercomDeviceSipGatewayId",
       "Which of the intercom devices configured under Server > Internal services > SIP Gateway > Configure "
       "Intercom Devices this object answers and declines calls for. It stays unbound (\"None\") until a "
       "device is picked."},
      {"intercomShowUi",
       "A flag stored with the object so that it survives saving and deploying. The deployed client does "
       "not read it, so toggling it changes nothing but the stored flag."},
      {"intercomMissedCallSnapshotsEnabled",
       "When on, a missed call from this device gets a still captured from its own snapshot camera, for "
       "later review on the deployed client."},
      {"intercomSnapshotCameraId",
       "Which placed \"Camera\" object on this same page supplies the still for a missed call, by its "
       "object id. \"Auto\" leaves the choice to the gateway: the device's own bound camera if it has one, "
       "otherwise the first camera object on this page."},
      {"objectWidth",
       "The object's on-canvas width in design pixels. The object has no resize handles on the canvas, so "
       "this field is the only way to change it."},
      {"objectHeight", kPlainHeight},
      {"x", kDraggedX},
      {"y", kPlainY},
      {"scale", kOwnSizeScale},
  };
  return map;
}

// The gateStyle and gateShowButtons texts are linked: with the Round style the buttons switch
// decides whether a tap operates the gate, so a change to either behaviour needs both rows read
// again.
const FieldHelpMap& gateFieldHelp() {
  // Has to be declared before map, whose initialiser reads it on the first call.
  static const FieldHelpMap own = {
      {"label",
       "This object's own name, shown in the Project tree. When Show Label is on it is also the small "
       "title above the state."},
      {"gateId", kGatePicker},
      {"no-gates", kGatePicker},
      {"gateStyle",
       "Full: the icon, the state, the countdown and the buttons side by side (for a wide object). Round "
       "button: the name, the state and the countdown inside a circle, like a button; the whole circle "
       "operates the gate (a gate with several buttons asks which one). Your pictures: two pictures of "
       "your own (open and closed) fill the object, with the name, state and countdown below; the picture "
       "operates the gate. Choosing Round or Your pictures resizes a big object to a small square."},
      {"onImageLabel",
       "Your own picture of the gate while it is open, opening, closing or stopped. Pictures you import "
       "into the gallery are offered here."},
      {"offImageLabel", "Your own picture of the gate while it is closed."},
      {"showLabel", "Show the Label as a small title above the state."},
      {"gateShowState", "Show the state in words: Closed, Opening, Open, Closing, Stopped or Fault."},
      {"gateShowCountdown",
       "Show how long is left before the gate closes by itself. Only shown while the countdown runs and the "
       "gate has Auto-close switched on."},
      {"gateShowButtons",
       "Show the buttons that open, stop and close the gate (or the single button of a one-button gate). "
       "With the Round style this decides whether a tap operates the gate."},
  };
  // No key stands both in own and in the font rows, so those two parts do not compete for an
  // entry; a new row here should keep it that way.
  static const FieldHelpMap map = joined({own, textAndGeometryRows()});
  return map;
}

// A text here may be shown for either object, so wording that holds for one of them says so, as
// label does with "On a Network Tree". The networkShowDot and networkColorText rows name the same
// green, amber and red, and have to change together.
const FieldHelpMap& networkObjectFieldHelp() {
  static const FieldHelpMap own = {
      {"label",
       "This object's own name, shown in the Project tree. On a Network Tree it is also the small title "
       "above the summary when Show Label is on."},
      {"showLabel", "Show the Label as a small title above the summary line."},
      {"networkShowDot",
       "Show a coloured dot before the text: green when the network is fine, amber when something is down, "
       "red when a switch, router, access point or the internet is down."},
      {"networkColorText",
       "Also colour the text itself green, amber or red instead of the Text Color below."},
      {"networkShowLog",
       "Show a Log tab with the failures and recoveries of the last 30 days next to the tree."},
      {"valueTextAlignment", "This line's horizontal alignment within its box."},
  };
  // Uses the same tail as the gate map, so both forms describe font and geometry in identical
  // words.
  static const FieldHelpMap map = joined({own, textAndGeometryRows()});
  return map;
}

}  // namespace orbisane
