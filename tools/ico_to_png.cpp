// Turns the program's .ico file into the PNG images of an icon theme, which takes no .ico:
// writes <directory>/<size>x<size>/apps/<name>.png for every size in the file, from the image of
// that size with the most colours.
//
// Usage: ico_to_png <icon.ico> <directory> <name>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSet>

#include <cstdio>

namespace {

qsizetype distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: ico_to_png <icon.ico> <directory> <name>\n");
        return 2;
    }

    QImageReader reader(args[1], "ico");
    QMap<int, QImage> best;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            std::fprintf(stderr, "ico_to_png: cannot reach image %d of %s\n", i, qPrintable(args[1]));
            return 1;
        }
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "ico_to_png: %s: %s\n", qPrintable(args[1]),
                         qPrintable(reader.errorString()));
            return 1;
        }
        const int size = image.width();
        if (!best.contains(size) || distinctColours(image) > distinctColours(best[size]))
            best[size] = image;
    }
    if (best.isEmpty()) {
        std::fprintf(stderr, "ico_to_png: no image in %s\n", qPrintable(args[1]));
        return 1;
    }

    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(it.key());
        const QString path = dir + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !it.value().save(path, "PNG")) {
            std::fprintf(stderr, "ico_to_png: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
