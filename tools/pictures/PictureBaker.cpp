// Bakes the window's own pictures at build time: each PNG is decoded once here, and the app reads its
// pixels at start-up as they lie (theme/BakedPicture.h), without asking the image plug-ins. Writes
// <name>.argb for each picture and the resource file that compiles them in under "baked/".
//
//   picture_baker <output folder> <picture.png>...

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

#include "theme/BakedPicture.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 3) {
    std::fputs("usage: picture_baker <output folder> <picture.png>...\n", stderr);
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  QByteArray resources = "<RCC><qresource prefix=\"/\">\n";
  for (int i = 2; i < argc; ++i) {
    const QString source = QString::fromLocal8Bit(argv[i]);
    const QImage picture = QImageReader(source).read();
    const QString name = QFileInfo(source).completeBaseName() + ".argb";
    if (picture.isNull() || !writeFile(output.filePath(name), orbisane::theme::BakedPicture::bake(picture))) {
      std::fprintf(stderr, "picture_baker: cannot bake %s\n", argv[i]);
      return 1;
    }
    resources += "  <file alias=\"baked/" + name.toUtf8() + "\" compression-algorithm=\"none\">" +
                 name.toUtf8() + "</file>\n";
  }
  resources += "</qresource></RCC>\n";
  return writeFile(output.filePath("baked-pictures.qrc"), resources) ? 0 : 1;
}
