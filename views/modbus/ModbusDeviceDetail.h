#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

#include "models/ModbusDevice.h"
#include "orbisane_app_export.h"

class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orbisane::forms {
class FormView;
}

namespace orbisane::views::modbus {

// The outcome of a datapoint's last test read as its card shows it.
struct ModbusTestReadLine {
  std::string text;
  bool failed = false;
};

// The selected device of the Modbus devices dialog ("modbus-device-form-" + id): its settings, the
// profile drop-down, and a card per datapoint and per command, each card a form of its own. Made
// anew whenever a device is selected, so its fields are filled from the device once and then keep
// what is typed. Every edit makes the changed device and hands it to `changed`; a change of one card
// leaves every other card as it is. A card's fields are built once the card comes near the part of
// the detail that is scrolled into view; until then it holds its place.
class ORBISANE_APP_EXPORT ModbusDeviceDetail : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void(const ModbusDevice&)> changed;
    // The value and command ids the project uses, for the names of new datapoints and commands.
    std::function<std::set<std::string>()> idsInUse;
    // Reads the datapoint of the card (of the device shown) once.
    std::function<void(const ModbusDatapoint& point)> testRead;
    // The line of a datapoint's last test read; none before its first.
    std::function<const ModbusTestReadLine*(const std::string& pointId)> testReadLine;
  };

  ModbusDeviceDetail(const ModbusDevice& device, bool tcp, Hooks hooks, QWidget* parent = nullptr);
  ~ModbusDeviceDetail() override;

  const ModbusDevice& device() const { return device_; }
  // The datapoint's test-read line changed: its card shows it (each card of a datapoint of the id).
  void showTestReadLine(const std::string& pointId);
  // The card of a datapoint or command (the first of the id), none when the device has no such item
  // (its fields may not be built yet: cardBuilt).
  QFrame* datapointCard(const std::string& id) const;
  QFrame* commandCard(const std::string& id) const;
  bool cardBuilt(const std::string& id) const;
  // The card of the datapoint at the place; none past the end.
  QFrame* datapointCardAt(std::size_t place) const;

  void addDatapoint();
  void addCommand();
  // Loads the profile into the device; "custom" does nothing.
  void loadProfile(const std::string& profileId);

 private:
  struct Card {
    QFrame* frame = nullptr;
    forms::FormView* form = nullptr;  // none until the card is built
    int fills = 0;                    // the form's fillings, each under a key of its own
  };

  QWidget* buildProfileBox(QWidget* host, const QString& objectName);
  void buildSections(QVBoxLayout* column);
  QWidget* sectionHeading(const QString& name, const QString& addName, const QString& addTip,
                          std::function<void()> add, QLabel*& count);
  Card cardFrameOf(const std::string& name, int estimatedHeight);
  void buildDatapointCard(Card& card, const ModbusDatapoint& point);
  void buildCommandCard(Card& card, const ModbusCommand& command);
  void fillDatapointCard(Card& card, const ModbusDatapoint& point);
  // Builds the cards near the part scrolled into view; again once the layout has settled when it built any.
  void buildShownCards();
  void buildShownCardsLater();
  QScrollArea* enclosingScroll();
  // A card's datapoint or command changed, or is to go; the card's place is its item's place.
  void updateDatapoint(const QFrame* card, const ModbusDatapoint& next);
  void updateCommand(const QFrame* card, const ModbusCommand& next);
  void removeDatapointAt(std::size_t place);
  void removeCommandAt(std::size_t place);
  // The place of the card among the cards; none once it is gone.
  static std::optional<std::size_t> placeOf(const std::vector<Card>& cards, const QFrame* frame);
  void showDeviceForm();
  // Takes the changed device, shows it and hands it on; itemsChanged: cards came or went.
  void apply(ModbusDevice next, bool itemsChanged);
  void placeCards();
  void showCounts();
  void showProfile();
  void pickProfile(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ModbusDevice device_;
  bool tcp_;
  Hooks hooks_;
  forms::FormView* deviceForm_ = nullptr;
  QComboBox* profile_ = nullptr;
  int profileReported_ = -1;
  QLabel* datapointCount_ = nullptr;
  QLabel* commandCount_ = nullptr;
  QLabel* noDatapoints_ = nullptr;
  QLabel* noCommands_ = nullptr;
  QVBoxLayout* datapointColumn_ = nullptr;
  QVBoxLayout* commandColumn_ = nullptr;
  // One card per datapoint and per command, in the device's order: an item is known by its card, not
  // by its id (a project file may hold two datapoints under one id).
  std::vector<Card> datapointCards_;
  std::vector<Card> commandCards_;
  QScrollArea* scroll_ = nullptr;
  bool buildPending_ = false;
};

}  // namespace orbisane::views::modbus
