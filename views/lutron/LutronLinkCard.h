#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFrame>

#include "models/LutronSettings.h"
#include "orbisane_app_export.h"
#include "views/forms/FormBuilder.h"

namespace orbisane::views::lutron {

// What a card shows: one virtual output or key of the settings on the card's two lines.
class LutronCardContent {
 public:
  virtual ~LutronCardContent() = default;
  // Shows the link as the settings now hold it (nothing once they hold it no more).
  virtual void show(const LutronSettings& settings, forms::FormView& firstLine,
                    forms::FormView& secondLine) = 0;
};

// The bordered card of one virtual output or key in the KNX tabs ("lutron-output-<id>",
// "lutron-key-<id>"): a first line with the link's own fields and its remove icon, and under it a
// second line with its group addresses; both wrap where the width ends. Its content makes the lines.
class ORBISANE_APP_EXPORT LutronLinkCard : public QFrame {
  Q_OBJECT
 public:
  LutronLinkCard(const QString& name, std::unique_ptr<LutronCardContent> content, QWidget* parent = nullptr);
  ~LutronLinkCard() override;

  // Shows the card's link as the settings now hold it: the base of its next edit. The fields keep
  // what is typed in them.
  void showSettings(const LutronSettings& settings);

 private:
  std::unique_ptr<LutronCardContent> content_;
  forms::FormView* firstLine_ = nullptr;
  forms::FormView* secondLine_ = nullptr;
};

// What a card reports: one field of its link edited, or the remove icon pressed.
template <class Link>
struct LutronLinkCallbacks {
  std::function<void(const Link& next)> changed;
  std::function<void(const std::string& id)> remove;
};

// One line of a link's card as its kind makes it from the settings: the table with what it is made
// for (made anew only when that changes, so that the fields keep their text while the link is edited)
// and the key it is shown under.
template <class Link>
struct LutronLinkLine {
  std::string madeFor;
  std::function<forms::FormTable<Link>()> make;
  forms::FormKey key;
};

// The content of the card of one link of a kind (virtual output, virtual key) by its id: the kind
// gives its links in the settings and makes the two lines; edits go to the callbacks.
template <class Link>
class LutronLinkContent : public LutronCardContent {
 public:
  LutronLinkContent(std::string id, LutronLinkCallbacks<Link> callbacks)
      : id_(std::move(id)), callbacks_(std::move(callbacks)) {}

  void show(const LutronSettings& settings, forms::FormView& firstLine,
            forms::FormView& secondLine) override {
    const std::vector<Link>& links = linksOf(settings);
    const auto found = std::find_if(links.begin(), links.end(), [&](const Link& l) { return l.id() == id_; });
    if (found == links.end()) return;
    showLine(firstLine, this->firstLine(settings, *found), first_, *found);
    showLine(secondLine, this->secondLine(settings, *found), second_, *found);
  }

 protected:
  const std::string& id() const { return id_; }
  // What the remove icon does.
  std::function<void()> remover() {
    return [this] {
      if (callbacks_.remove) callbacks_.remove(id_);
    };
  }

  virtual const std::vector<Link>& linksOf(const LutronSettings& settings) const = 0;
  virtual LutronLinkLine<Link> firstLine(const LutronSettings& settings, const Link& link) = 0;
  virtual LutronLinkLine<Link> secondLine(const LutronSettings& settings, const Link& link) = 0;

 private:
  struct Shown {
    std::optional<std::string> madeFor;
    forms::FormTable<Link> table;
  };

  void showLine(forms::FormView& view, const LutronLinkLine<Link>& line, Shown& shown, const Link& link) {
    if (shown.madeFor != line.madeFor) {
      shown.table = line.make();
      shown.madeFor = line.madeFor;
    }
    forms::showForm<Link>(view, line.key, shown.table, link, [this](const Link& next, SaveRule) {
      if (callbacks_.changed) callbacks_.changed(next);
    });
  }

  std::string id_;
  LutronLinkCallbacks<Link> callbacks_;
  Shown first_;
  Shown second_;
};

}  // namespace orbisane::views::lutron
