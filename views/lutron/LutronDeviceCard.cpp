/*
 * Shows one Lutron device as a bordered card: an icon beside a wrapping form built from a table of
 * rows. An edit in a row makes a new device, which goes to the owner through the changed callback;
 * the card itself stores only the id. The owner hands a device back through showDevice, which
 * fills the existing form and draws the icon again.
 */
#include "views/lutron/LutronDeviceCard.h"

#include <QHBoxLayout>
#include <QLabel>

#include "models/LutronDeviceEdits.h"
#include "theme/Fonts.h"
#include "theme/Icons.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"
#include "views/lutron/LutronKindIcon.h"
#include "views/lutron/LutronLinkRows.h"

namespace orbisane::views::lutron {

namespace {

using D = LutronDevice;
constexpr int kIconSize = 24;

// The choices keep the order of kLutronDeviceKinds, and each option owns copies of its value and
// label.
std::vector<forms::Option> kindOptions() {
  std::vector<forms::Option> options;
  for (const auto& [value, label] : kLutronDeviceKinds)
    options.push_back({std::string(value), std::string(label)});
  return options;
}

// A row of the card over a text that the device is made from (the Integration ID, the button numbers).
forms::FormRow<D> textRow(std::string key, std::string name, std::string caption, forms::Control control,
                          std::function<std::string(const D&)> shown,
                          std::function<D(const D&, std::string_view)> apply) {
  forms::FormRow<D> row;
  row.info.key = std::move(key);
  row.info.name = std::move(name);
  row.info.caption = std::move(caption);
  row.info.control = std::move(control);
  // The row shows a text made from the device, and writing applies the typed text to the device to
  // get a new one, so the text itself need not be a field.
  row.read = [shown](const D& device) { return Json(shown(device)); };
  row.write = [apply](const D& device, const Json& value) {
    // A value that is no string leaves the device as it is.
    return value.is_string() ? apply(device, value.get<std::string>()) : device;
  };
  return row;
}

// "lutron:<key>.…" in small grey monospace type.
forms::FormRow<D> prefixRow() {
  forms::FormRow<D> row;
  row.info.key = "key";
  row.info.name = "prefix";
  row.info.control = forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        // A key of "abc" is shown as "lutron:abc.…"; a value that is no string counts as an empty
        // key.
        const std::string key = editor.value().is_string() ? editor.value().get<std::string>() : "";
        auto* label =
            new QLabel(QString::fromStdString("lutron:" + key + ".") + QChar(0x2026), editor.host());
        label->setObjectName(editor.objectName());
        label->setTextFormat(Qt::PlainText);
        QFont font = theme::monospaceFont();
        // The size is relative to the monospace font, so 10 points become 8.5.
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
        label->setStyleSheet("QLabel { color: #6B7080; }");
        label->setMinimumHeight(30);
        return label;
      },
      {}, false);
  // The row has a read and no write, so the prefix is only shown.
  row.read = [](const D& device) { return Json(device.key()); };
  return row;
}

// The rows in the order they stand on the card. Name, Integration ID and button numbers go through
// the edit functions, kind and enabled straight to their members. The button numbers appear only
// for the kind "keypad", and the last part runs the given remove action.
forms::FormTable<D> cardTable(std::function<void()> remove) {
  using namespace forms;
  const TextOptions followed{.followsStored = true};
  const TextOptions followedNumber{.numeric = true, .followsStored = true};
  return {
      textRow(
          "name", "name", "Name", textField(followed), [](const D& device) { return device.name(); },
          lutron_edits::withName)
          .width(220),
      row(&D::kind, "Kind", dropdown(kindOptions(), UnlistedValue{}), "").named("kind").width(210),
      textRow("integrationId", "id", "Integration ID", textField(followedNumber),
              lutron_edits::integrationIdText, lutron_edits::withIntegrationId)
          .width(110),
      textRow("buttons", "buttons", "Button numbers", textField(followed), lutron_edits::buttonNumbersText,
              lutron_edits::withButtonNumbers)
          .hint("1, 2, 3")
          .width(150)
          .shownWhen([](const D& device) { return device.kind() == "keypad"; }),
      prefixRow(),
      row(&D::enabled, "Enabled", toggle(""), "").named("enabled"),
      removePart(std::move(remove)),
  };
}

}  // namespace

LutronDeviceCard::LutronDeviceCard(const LutronDevice& device, Callbacks callbacks, QWidget* parent)
    : QFrame(parent), id_(device.id()), callbacks_(std::move(callbacks)) {
  setObjectName(QString::fromStdString("lutron-device-" + device.id()));
  // The style names this very frame, so the border does not spread to the frames and labels inside
  // it; the object name must be set before it is read here.
  setStyleSheet("QFrame#" + objectName() + " { border: 1px solid #E3E5EA; border-radius: 8px; }");
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(12, 10, 12, 10);
  line->setSpacing(12);
  icon_ = new QLabel(this);
  icon_->setObjectName(objectName() + "-icon");
  icon_->setFixedSize(kIconSize, kIconSize);
  line->addWidget(icon_, 0, Qt::AlignTop);
  // The id is copied for the remove action, which runs long after the constructor's device
  // reference may have ended.
  const std::string id = device.id();
  const forms::FormTable<D> table = cardTable([this, id] {
    if (callbacks_.remove) callbacks_.remove(id);
  });
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  layout.columnGap = 12;
  layout.rowGap = 8;
  // The save rule is not passed on: each reported edit hands the owner the whole new device, or
  // does nothing when no callback was given.
  const auto report = [this](const D& next, SaveRule) {
    if (callbacks_.changed) callbacks_.changed(next);
  };
  const forms::FormKey key{"lutron-device", id, "-" + id};
  form_ = forms::buildForm<D>(key, table, device, report, layout, {}, this);
  // The key, the table and the report are captured by value because the locals end with the
  // constructor, while showDevice needs the same three to fill the form later.
  show_ = [this, key, table, report](const D& shown) {
    forms::showForm<D>(*form_, key, table, shown, report);
  };
  line->addWidget(form_, 1);
  showIcon(device);
}

// Updates the card in place. The object names and the remove action keep the id from the
// constructor, so the device shown here must be the one with that id.
void LutronDeviceCard::showDevice(const LutronDevice& device) {
  show_(device);
  showIcon(device);
}

void LutronDeviceCard::showIcon(const LutronDevice& device) {
  // The icon depends on kind and enabled, both editable in the form, so it is drawn again for each
  // shown device: accent colour when enabled, grey otherwise, at the screen's pixel ratio to stay
  // sharp.
  icon_->setPixmap(theme::iconPixmap(lutronKindGlyph(device.kind()), kIconSize,
                                     device.enabled() ? kLutronAccent : kLutronGrey, devicePixelRatioF()));
}

}  // namespace orbisane::views::lutron
