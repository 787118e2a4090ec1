#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace orbisane::testing {

// A drawing from outside (a project, a gateway) that names a red picture file on this PC as its whole
// content. Where the toolkit reads the file while drawing it, the drawing comes out red.
struct DrawingNamingAFile {
  DrawingNamingAFile() {
    const QString file = folder.filePath("outside.png");
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ready = folder.isValid() && red.save(file, "PNG");
    svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
          R"(width="10" height="10"><image width="10" height="10" xlink:href=")" +
          file.toUtf8() + R"(" preserveAspectRatio="none"/></svg>)";
  }

  QTemporaryDir folder;
  bool ready = false;  // the picture file is written
  QByteArray svg;
};

}  // namespace orbisane::testing
