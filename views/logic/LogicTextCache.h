#pragma once

#include "orbisane_app_export.h"

#include <functional>
#include <map>
#include <string>

#include <QString>

namespace orbisane::views::logic {

// The texts of the editor's text fields, each under "<owner id>:<field>", made with the value the
// field first shows and then kept as typed until the dialog closes. Two fields of one value under two
// keys (the name in the inspector and in the toolbar) keep separate texts.
class ORBISANE_APP_EXPORT LogicTextCache {
 public:
  // The text under the key; the initial text, now stored, when there is none.
  QString textFor(const std::string& key, const QString& initial) {
    return texts_.try_emplace(key, initial).first->second;
  }
  void store(const std::string& key, const QString& text) { texts_[key] = text; }
  bool holds(const std::string& key) const { return texts_.count(key) != 0; }
  // Forgets the texts whose keys meet the rule: their fields show the stored values again.
  void dropWhere(const std::function<bool(const std::string& key)>& rule) {
    std::erase_if(texts_, [&rule](const auto& entry) { return rule(entry.first); });
  }

 private:
  std::map<std::string, QString> texts_;
};

}  // namespace orbisane::views::logic
