#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include <QImage>
#include <QLabel>
#include <QString>

namespace orbisane::testing {

// A name from outside (a shared project, a gateway) that looks like markup naming a picture on this
// PC: "<img src=\".../tall.png\">". A label that takes it for rich text reads the picture from the
// disk (a pipe there would freeze the tool) and grows to the picture's height.
struct PictureNamingMarkup {
  static constexpr int kPictureHeight = 400;

  explicit PictureNamingMarkup(const std::filesystem::path& folder) {
    const std::filesystem::path picture = folder / "tall.png";
    QImage tall(40, kPictureHeight, QImage::Format_RGB32);
    tall.fill(Qt::red);
    tall.save(QString::fromStdString(picture.string()));
    name = "<img src=\"" + picture.string() + "\">";
  }

  // True when the label has read the picture: it is as tall as the picture.
  static bool readBy(const QLabel& label) {
    const int height = label.hasHeightForWidth() ? label.heightForWidth(label.width()) : 0;
    return std::max(height, label.sizeHint().height()) >= kPictureHeight;
  }

  std::string name;
};

}  // namespace orbisane::testing
