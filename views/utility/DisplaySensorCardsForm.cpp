/*
 * Edits a list of displays as a column of cards, each holding a small form for one entry. The
 * widget reads the stored JSON list when it is built and then works on its own copy, displays_,
 * kept in step with the cards by position. Adding, editing or removing changes that copy first and
 * then reports the whole list through the field's editor. Cards are identified by their frame, and
 * the users on offer come from the form's live context.
 */
#include "views/utility/DisplaySensorCardsForm.h"

#include <optional>
#include <string>
#include <vector>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/DisplaySensorsSettings.h"
#include "models/UserAccess.h"
#include "theme/Icons.h"
#include "views/controls/CardsInListOrder.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::views::utility {

namespace {

using D = DisplaySensorMapping;

constexpr const char* kUserHelp =
    "The gateway user this display signs in with. Give every display its own user (Gateway Properties > "
    "Users): the gateway recognises the display by the user, and sends that display's readings to the "
    "addresses below.";
constexpr const char* kTemperatureHelp =
    "The KNX group address the display temperature is written to, in degrees C (DPT 9.001). Leave empty "
    "to not write it. It is written when it changes by 0.2 degrees, and at least every 5 minutes.";
constexpr const char* kHumidityHelp =
    "The KNX group address the display humidity is written to, in percent (DPT 9.007). Leave empty to not "
    "write it. It is written when it changes by 1 percent, and at least every 5 minutes.";

// Without gateway settings the list is empty, and the user dropdown then offers only its prompt.
std::vector<ProjectUserOption> usersOf(const forms::FormContext& context) {
  return context.gatewaySettings ? projectUserOptions(context.gatewaySettings->users())
                                 : std::vector<ProjectUserOption>{};
}

// "Choose a user...", then every project user by its label; a stored id no user has reads as the id
// followed by " (user not found)".
forms::Control userChoice(const std::vector<ProjectUserOption>& users) {
  // The prompt has the empty id and must stay first, because an empty stored id is shown as the
  // first option.
  std::vector<forms::Option> options = {{"", "Choose a user..."}};
  for (const ProjectUserOption& user : users) options.push_back({user.id, user.label});
  return forms::dropdown(
      std::move(options),
      [](const Json& id) {
        // A stored value that is no string is written out as JSON, so the number 7 reads "7 (user
        // not found)" instead of throwing.
        return (id.is_string() ? id.get<std::string>() : id.dump()) + " (user not found)";
      },
      forms::EmptyStored::ShownAsFirst);
}

forms::FormTable<D> displayTable(const std::vector<ProjectUserOption>& users) {
  using namespace forms;
  return {
      row(&D::userId, "Display User", userChoice(users), kUserHelp),
      row(&D::temperatureGroupAddress, "Temperature Group Address", knxAddressField(), kTemperatureHelp)
          .hint("e.g., 0/6/1"),
      row(&D::humidityGroupAddress, "Humidity Group Address", knxAddressField(), kHumidityHelp)
          .hint("e.g., 0/6/2"),
  };
}

QToolButton* removeButton(const QString& name) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(theme::icon("delete", QColor(0xE5, 0x48, 0x4D), 20));
  button->setToolTip("Remove display");
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Keeps one rule between its methods: cards_[i] belongs to displays_[i]. A change that breaks the
// pairing would send a card's edits to another display.
class DisplayCards : public QWidget {
 public:
  DisplayCards(forms::FieldEditor& editor, const forms::LiveFormContext& context, std::vector<D> displays)
      : QWidget(editor.host()), editor_(editor), context_(context), displays_(std::move(displays)) {
    setObjectName(editor.objectName());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionHeading("DISPLAYS"));
    none_ = mutedLabel("No displays added yet.");
    none_->setObjectName(objectName() + "-none");
    column->addWidget(none_);
    cardsColumn_ = new QVBoxLayout;
    cardsColumn_->setSpacing(8);
    column->addLayout(cardsColumn_);
    QPushButton* add = plainButton("Add Display");
    add->setObjectName(objectName() + "-add");
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this] { addDisplay(); });
    column->addWidget(add, 0, Qt::AlignLeft);
    // Comes last because it needs the "none" label and the cards' column to exist.
    placeCards();
  }

 private:
  // The cards in list order, each titled by its position: each display's own card, made the first
  // time it is shown. A card belongs to one entry of the list, not to an id that two displays of a
  // hand-edited file may share.
  void placeCards() {
    // Only entries beyond the existing cards get a new one: with two cards and three displays, the
    // loop makes a card from displays_[2] and stops. This relies on new displays standing at the
    // end of the list and on removals taking the card along.
    none_->setVisible(displays_.empty());
    while (cards_.size() < displays_.size()) cards_.push_back(makeCard(displays_[cards_.size()]));
    int position = 0;
    for (const Card& card : cards_) {
      card.title->setText("Display " + QString::number(++position));
      // Taking a frame out of the layout doesn't delete it, and adding it again puts it last, so
      // one pass over all cards leaves them in list order. After the second of three is removed,
      // the former third is titled "Display 2".
      cardsColumn_->removeWidget(card.frame);
      cardsColumn_->addWidget(card.frame);
    }
  }

  // Plain pointers without ownership: the frame is a child of this widget and the title a child of
  // the frame. The frame's address also serves as the card's identity.
  struct Card {
    QFrame* frame = nullptr;
    QLabel* title = nullptr;
  };

  Card makeCard(const D& display) {
    const std::string id = display.id();
    const QString name = QString::fromStdString("display-sensor-" + id);
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 8, 6, 8);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(frame);
    title->setObjectName(name + "-title");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    top->addWidget(title, 1);
    QToolButton* remove = removeButton(name + "-remove");
    // Captures the frame, not a position or id, since positions shift on removal and ids may
    // repeat.
    connect(remove, &QToolButton::clicked, this, [this, frame] { removeDisplay(frame); });
    top->addWidget(remove);
    column->addLayout(top);
    forms::FormHooks hooks;
    hooks.touched = [this](const forms::FieldTouch& touch) { reportHelp(touch); };
    // The form starts from this display's values and the users known at this moment. Each change
    // arrives as a whole new entry, which edited puts in the place of the frame's old one.
    column->addWidget(forms::buildForm<D>(
        forms::FormKey{name.toStdString()}, displayTable(usersOf(context_.current())), display,
        [this, frame](const D& next, SaveRule) { edited(frame, next); }, forms::FormLayout{},
        std::move(hooks), frame));
    return {frame, title};
  }

  // The help callback is optional, so it is tested before the call.
  void reportHelp(const forms::FieldTouch& touch) const {
    const auto& onHelp = context_.current().onHelp;
    if (onHelp) onHelp({QString::fromStdString(touch.caption), QString::fromStdString(touch.help)});
  }

  void addDisplay() {
    std::vector<std::string> userIds;
    for (const ProjectUserOption& user : usersOf(context_.current())) userIds.push_back(user.id);
    // Lets the settings model make the new entry: a temporary record takes the current list, adds
    // a display with the project's user ids at hand, and gives the list back.
    displays_ = DisplaySensorsSettings{}
                    .with(&DisplaySensorsSettings::displays, displays_)
                    .withNewDisplay(userIds)
                    .displays();
    placeCards();
    report();
  }

  // No cards are placed again here, as an edit changes neither the order nor the titles. Nothing
  // is reported when the frame matches no card.
  void edited(const QFrame* frame, const D& next) {
    if (replaceItemOfCard(displays_, cards_, frame, next, &Card::frame)) report();
  }

  void removeDisplay(QFrame* frame) {
    // Drops entry and card in one step so that the two lists stay paired; placing the cards
    // afterwards renumbers the rest and brings back the "none" label after the last removal.
    if (!removeCardAndItem(displays_, cards_, frame, &Card::frame)) return;
    placeCards();
    report();
  }

  void report() const { editor_.report(field_json::write(displays_)); }

  // Both are references, so the editor and the context must outlive this widget.
  forms::FieldEditor& editor_;
  const forms::LiveFormContext& context_;
  std::vector<D> displays_;
  std::vector<Card> cards_;  // one per display, in list order
  QLabel* none_ = nullptr;
  QVBoxLayout* cardsColumn_ = nullptr;
};

// Tolerates malformed values: anything but an array gives an empty list, and entries that are not
// objects are skipped, so an array of an object, a 5 and another object yields two displays.
std::vector<D> displaysOf(const Json& value) {
  std::vector<D> displays;
  if (!value.is_array()) return displays;
  for (const Json& entry : value) {
    if (entry.is_object()) displays.push_back(D::fromJson(entry));
  }
  return displays;
}

}  // namespace

forms::Control displaySensorCards(const forms::LiveFormContext& context) {
  return forms::customControl(
      [&context](forms::FieldEditor& editor) -> QWidget* {
        return new DisplayCards(editor, context, displaysOf(editor.value()));
      },
      {}, false);
}

}  // namespace orbisane::views::utility
