// Every picture that a screen description names: present, in the described file format, of the
// described pixel size, and accepted by the forms layer.
#include "shell/program.h"
#include "tests/little_endian.h"
#include "tests/suite.h"
#include "ui/screen.h"

#include <QFile>
#include <QImage>
#include <QtTest>

Q_DECLARE_METATYPE(ui::PictureAsset)

namespace {

// Empty when the bytes are an uncompressed 24-bit BMP with the 40-byte info header.
QString bmpProblem(const QByteArray &bytes)
{
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return QStringLiteral("no BM file header");
    if (const quint32 header = le(bytes, 14, 4); header != 40)
        return QStringLiteral("info header of %1 bytes, not 40").arg(header);
    if (const quint32 bits = le(bytes, 28, 2); bits != 24)
        return QStringLiteral("%1 bits per pixel, not 24").arg(bits);
    if (const quint32 compression = le(bytes, 30, 4); compression != 0)
        return QStringLiteral("compression %1, not none").arg(compression);
    return {};
}

// Empty when the bytes are a JPEG whose frame is baseline (SOF0), 8-bit, with 3 components.
// Walks the marker segments from SOI up to the frame header, which precedes every scan.
QString jpegProblem(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return QStringLiteral("no SOI marker");
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return QStringLiteral("no marker at offset %1").arg(at);
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const qsizetype length = quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]);
        if (marker == 0xC0) {
            if (at + 10 > bytes.size())
                return QStringLiteral("truncated SOF0");
            if (const int precision = quint8(bytes[at + 4]); precision != 8)
                return QStringLiteral("%1-bit samples, not 8").arg(precision);
            if (const int components = quint8(bytes[at + 9]); components != 3)
                return QStringLiteral("%1 components, not 3").arg(components);
            return {};
        }
        // SOF1 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC): any frame but a baseline one.
        if (marker > 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QStringLiteral("frame SOF%1, not baseline SOF0").arg(marker - 0xC0);
        if (marker == 0xDA || marker == 0xD9)
            return QStringLiteral("no frame header before the first scan");
        at += 2 + length;
    }
    return QStringLiteral("no frame header");
}

// One row for each picture that a screen or one of its controls holds.
void addPictureRows()
{
    QTest::addColumn<ui::PictureAsset>("asset");
    for (const ui::ScreenDescription *screen : shell::programScreens()) {
        const QString screenName = screen->name.toString();
        if (screen->Picture)
            QTest::addRow("%s %s", qUtf8Printable(screenName),
                          qUtf8Printable(screen->Picture->resource.toString()))
                << *screen->Picture;
        for (const ui::ControlDescription &control : screen->controls) {
            if (control.Picture)
                QTest::addRow("%s.%s %s", qUtf8Printable(screenName), qUtf8Printable(control.name.toString()),
                              qUtf8Printable(control.Picture->resource.toString()))
                    << *control.Picture;
        }
    }
}

} // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(windowsLeft(), QStringList()); }
    void fileHasDescribedFormatAndSize_data() { addPictureRows(); }
    void fileHasDescribedFormatAndSize();
    void loadPictureAcceptsIt_data() { addPictureRows(); }
    void loadPictureAcceptsIt();
};

void tst_pictures::fileHasDescribedFormatAndSize()
{
    QFETCH(ui::PictureAsset, asset);
    QFile file(asset.resource.toString());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();

    const bool bmp = asset.format == ui::PictureFormat::Bmp;
    const QString problem = bmp ? bmpProblem(bytes) : jpegProblem(bytes);
    QVERIFY2(problem.isEmpty(), qUtf8Printable(problem));

    const QImage image = QImage::fromData(bytes, bmp ? "BMP" : "JPEG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(asset.width, asset.height));
}

void tst_pictures::loadPictureAcceptsIt()
{
    QFETCH(ui::PictureAsset, asset);
    ui::PictureError error;
    const std::optional<QPixmap> picture = ui::loadPicture(asset, &error);
    QVERIFY2(picture.has_value(), qUtf8Printable(error.reason));
    QCOMPARE(picture->size(), QSize(asset.width, asset.height));
}

ZODIAC_TEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
