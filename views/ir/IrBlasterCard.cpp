/*
 * Builds the card that edits one blaster: a form made from a table of rows, a note for one kind of
 * board, and a folding text of setup steps. An edit travels from the form through changed to the
 * dialog, whose settings are the current state; showItem brings a newer record back into the form.
 * The card keeps the blaster's id and looks up the current record by it. The setup text is also
 * renewed on the dialog's refreshed signal.
 */
#include "views/ir/IrBlasterCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/IrCatalogue.h"
#include "models/IrEditing.h"
#include "theme/Icons.h"
#include "utils/Text.h"
#include "views/controls/DialogParts.h"
#include "views/controls/PlainTextLabel.h"
#include "views/forms/Controls.h"
#include "views/forms/FormBuilder.h"
#include "views/forms/RowRules.h"
#include "views/ir/IrCardList.h"
#include "views/ir/IrCardParts.h"
#include "views/ir/IrDialog.h"

namespace orbisane::views::ir {

namespace {

using B = IrBlaster;

constexpr const char* kKinconyNote =
    "This board keeps the learned codes only in its own memory. If it is replaced, learn the buttons again.";

std::vector<forms::Option> driverOptions() {
  std::vector<forms::Option> options;
  for (const IrDriver& driver : kIrDrivers)
    options.push_back({Json(std::string(driver.driver)), std::string(driver.label)});
  return options;
}

bool isTcp(const B& blaster) { return blaster.isTcp(); }
bool isMqtt(const B& blaster) { return blaster.isMqtt(); }

// The rows depend on the blaster's id and key, so the table is made anew for each build and show.
// Callbacks copy the id, as the blaster's reference need not outlive the call; the dialog is held
// by reference and must outlive the form.
forms::FormTable<B> blasterTable(IrDialog& dialog, const IrBlaster& blaster) {
  using namespace forms;
  const std::string id = blaster.id();
  const auto notBusy = [&dialog](QPushButton* button) { button->setEnabled(!dialog.busy()); };
  FormRow<B> name = takenAs(
      row(&B::name, "Name", textField(), "").named("name"),
      [](const B& b, const Json& value) { return Json(ir_editing::typedName(typedText(value), b.name())); });
  FormRow<B> driver = row(&B::driver, "Model", dropdown(driverOptions()), "").named("driver");
  // A choice goes through withDriver, which may also move the port to the new model's default; a
  // value that is not a string leaves the blaster as it is.
  driver.write = [](const B& b, const Json& value) {
    return value.is_string() ? b.withDriver(value.get<std::string>()) : b;
  };
  FormRow<B> host =
      storedTrimmed(row(&B::host, "IP address", textField(), "").named("host").hint("192.168.1.60"));
  // The port is a number but the field edits text, so it is shown through to_string and read back
  // through typedPort, which also gets the default port of the blaster's model.
  FormRow<B> port = takenAs(shownAs(row(&B::port, "TCP port", textField(), "").named("port"),
                                    [](const B& b, const Json&) { return Json(std::to_string(b.port())); }),
                            [](const B& b, const Json& value) {
                              return Json(ir_editing::typedPort(typedText(value), irDefaultPort(b.driver())));
                            });
  FormRow<B> mac = row(&B::mac, "MAC address", textField(), "").named("mac").hint("10b41d1a2f40");
  mac.write = [](const B& b, const Json& value) { return b.withMac(typedText(value)); };
  FormRow<B> enabled = row(&B::enabled, "", toggle(""), "").named("enabled");
  return {
      name.width(180),
      driver.width(260),
      host.shownWhen(isTcp).width(150),
      port.shownWhen(isTcp).width(90),
      mac.shownWhen(isMqtt).width(150),
      FormRow<B>(part("value-hint", "",
                      cardText(dialog,
                               [key = blaster.key()](QLabel* label) {
                                 label->setText(QString::fromStdString("irblaster:" + key + ".\u2026"));
                                 muteLabel(label);
                               }))),
      enabled,
      FormRow<B>(part("test", "",
                      cardButton(
                          dialog, "Test", [&dialog, id] { dialog.testBlaster(id); }, notBusy))),
      FormRow<B>(part("restore", "",
                      cardButton(
                          dialog, "Restore codes", [&dialog, id] { dialog.restoreCodes(id); }, notBusy)))
          .shownWhen(isMqtt),
      FormRow<B>(part("remove", "", removeIcon([&dialog, id] {
                        // The settings are read at the click, so changes made since the card was
                        // built are kept.
                        dialog.apply(ir_editing::removeBlaster(dialog.settings(), id));
                      }))),
  };
}

}  // namespace

IrBlasterCard::IrBlasterCard(IrDialog& dialog, const IrBlaster& blaster)
    : dialog_(dialog), id_(blaster.id()) {
  setObjectName(QString::fromStdString("ir-blaster-" + id_));
  // The selector names this one frame: QLabel is a QFrame too, and a bare QFrame rule would also
  // draw the border around the labels. It needs the object name set above.
  setStyleSheet("QFrame#" + objectName() + " { border: 1px solid #E3E5EA; border-radius: 8px; }");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 10, 12, 10);
  forms::FormLayout layout;
  layout.flow = forms::FormLayout::Flow::Wrapping;
  form_ = forms::buildForm<B>(
      forms::FormKey{"ir-blaster", id_, "-" + id_}, blasterTable(dialog, blaster), blaster,
      [this](const B& next, SaveRule) { changed(next); }, layout);
  form_->setParent(this);
  column->addWidget(form_);
  kinconyNote_ = plainTextLabel(kKinconyNote);
  kinconyNote_->setObjectName("ir-note-in-blaster");
  kinconyNote_->setWordWrap(true);
  muteLabel(kinconyNote_);
  column->addWidget(kinconyNote_);
  setupToggle_ = new QToolButton;
  setupToggle_->setObjectName(QString::fromStdString("ir-blaster-setup-" + id_));
  setupToggle_->setText("How to set the blaster up");
  setupToggle_->setCheckable(true);
  setupToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setupToggle_->setArrowType(Qt::RightArrow);
  setupToggle_->setAutoRaise(true);
  column->addWidget(setupToggle_, 0, Qt::AlignLeft);
  setupText_ = plainTextLabel(QString());
  setupText_->setObjectName(QString::fromStdString("ir-blaster-setup-text-" + id_));
  setupText_->setWordWrap(true);
  setupText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setupText_->hide();
  column->addWidget(setupText_);
  connect(setupToggle_, &QToolButton::toggled, this, [this](bool open) {
    setupToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    setupText_->setVisible(open);
  });
  connect(&dialog_, &IrDialog::refreshed, this, [this] { showSetup(); });
  // Comes last: it fills shown_ and uses the form, the note and the setup text made above.
  showItem(blaster);
}

void IrBlasterCard::showItem(const IrBlaster& blaster) {
  shown_ = blaster;
  forms::showForm<B>(*form_, forms::FormKey{"ir-blaster", id_, "-" + id_}, blasterTable(dialog_, blaster),
                     blaster, [this](const B& next, SaveRule) { changed(next); });
  kinconyNote_->setVisible(blaster.isKincony());
  showSetup();
}

void IrBlasterCard::changed(const IrBlaster& next) {
  const IrBlaster* before = dialog_.settings().blasterById(id_);
  // Worked out before the update, which may replace the record that before points to. It is true
  // only when model and port change together, as when a new model moves the port from 1000 to
  // 2000; a port typed by hand leaves the field as typed.
  const bool portMoved =
      before != nullptr && before->port() != next.port() && before->driver() != next.driver();
  dialog_.updateBlaster(id_, replacingShown(shown_, next));
  // A model switch that moved the port to the new model's default shows the stored port.
  if (portMoved) {
    // The name joins the form key's prefix, the row's name and the key's suffix: for the id b1 it
    // is ir-blaster-port-b1.
    if (auto* field = form_->findChild<QLineEdit*>(QString::fromStdString("ir-blaster-port-" + id_)))
      field->setText(QString::number(next.port()));
  }
}

void IrBlasterCard::showSetup() {
  const IrBlaster* blaster = dialog_.settings().blasterById(id_);
  // The blaster may have been removed while its card still receives the signal.
  if (blaster == nullptr) return;
  kinconyNote_->setVisible(blaster->isKincony());
  // This line break and the one before each value leave a blank line between the steps and the
  // values.
  std::string text = ir_editing::setupInstructions(blaster->driver()) + "\n";
  for (const std::string& line :
       ir_editing::setupValues(*blaster, dialog_.settings().broker(), dialog_.gatewayHost()))
    text += "\n" + line;
  setupText_->setText(QString::fromStdString(text));
}

}  // namespace orbisane::views::ir
