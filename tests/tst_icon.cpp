// The icon file, byte by byte, and what Qt, the program and the icon theme make of it.
#include "shell/program.h"
#include "tests/little_endian.h"
#include "tests/suite.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array both for a file that cannot be opened and for one with no content, so
// callers that need the file check isEmpty() before comparing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bitmap rows are padded to whole 32-bit units. A 16-pixel row at 1 bit gives (16 + 31) / 32 * 4 =
// 4 bytes, though its pixels fill just 2; a 32-pixel row at 4 bits gives 16.
int rowBytes(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

// The standard 16-colour Windows palette.
const QList<QRgb> windowsPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                    0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

// One image as the icon file stores it, decoded here independently of Qt.
struct Image {
    // One size serves as width and height, since the images are square.
    int size = 0, bits = 0;
    QList<QRgb> palette;
    QList<int> index;        // colour index of each pixel, top row first
    QList<bool> transparent; // AND mask, top row first

    // Palette entries carry no alpha, so opaque pixels get it here. A masked pixel is 0 whatever
    // its colour index, and i counts as y * size + x.
    QRgb argb(int i) const { return transparent[i] ? 0 : (0xff000000 | palette[index[i]]); }
};

// Expects an uncompressed image with a full palette and a depth that divides 8. It checks none of
// this itself; directoryEntry, imageHeader and palette test the same bytes separately.
Image decode(const QByteArray &image)
{
    Image out;
    // Taken from the width, because the height field counts the mask rows too and holds twice the
    // size.
    out.size = int(le(image, 4, 4));
    out.bits = int(le(image, 14, 2));
    const int colours = 1 << out.bits;
    for (int i = 0; i < colours; ++i)
        out.palette << (le(image, 40 + 4 * i, 4) & 0xffffff);
    // The parts follow one another without gaps. At 32 x 32 in 16 colours the colour bits start at
    // 40 + 64 = 104 and the mask at 104 + 16 * 32 = 616; 128 mask bytes then end the image at 744.
    const qsizetype colourBits = 40 + 4 * colours;
    const qsizetype maskBits = colourBits + qsizetype(rowBytes(out.size, out.bits)) * out.size;
    for (int y = 0; y < out.size; ++y) {
        const int row = out.size - 1 - y; // rows are stored bottom-up
        for (int x = 0; x < out.size; ++x) {
            const auto byte =
                quint8(image.at(colourBits + row * rowBytes(out.size, out.bits) + x * out.bits / 8));
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 0 shifts by 7 and x = 7 by 0.
            const int shift = 8 - out.bits - x * out.bits % 8;
            out.index << ((byte >> shift) & (colours - 1));
            const auto mask = quint8(image.at(maskBits + row * rowBytes(out.size, 1) + x / 8));
            out.transparent << bool(mask & (0x80 >> (x % 8)));
        }
    }
    return out;
}

// Brings images to unpremultiplied 32-bit pixels that compare directly with Image::argb. A null
// image stays null, which the callers' size checks catch before a pixel is read.
QImage asArgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

    QByteArray ico_;

    QByteArray imageBytes(int place) const
    {
        // Entries of 16 bytes follow a 6-byte header, so place 2 starts at 38. The entry holds the
        // image's length at +8 and its offset at +12. mid() cuts a range that runs past the end,
        // and imageHeader's size check then fails.
        const qsizetype entry = 6 + 16 * place;
        return ico_.mid(le(ico_, entry + 12, 4), le(ico_, entry + 8, 4));
    }

    // Qt Test looks for a table under the test's name plus _data, so the one-line slots below
    // forward to this shared one.
    void images_data();

private slots:
    // Runs after each data row, so a leftover is reported against the row that caused it.
    void cleanup() { QCOMPARE(windowsLeft(), QStringList()); }
    void initTestCase();
    void directoryHoldsThreeImagesBackToBack();
    void directoryEntry_data() { images_data(); }
    void directoryEntry();
    void imageHeader_data() { images_data(); }
    void imageHeader();
    void palette_data() { images_data(); }
    void palette();
    void maskCutsOutTheDrawing_data() { images_data(); }
    void maskCutsOutTheDrawing();
    void bothLargeImagesShowOneDrawing();
    void qtReadsThePixelsAsStored_data() { images_data(); }
    void qtReadsThePixelsAsStored();
    void programWindowsCarryTheIcon();
    void desktopFileNameIsTheEntrysIdentifier();
    void themeImageIsTheRichestImageOfItsSize_data();
    void themeImageIsTheRichestImageOfItsSize();
    void generatorWritesTheCommittedFiles();
};

void IconTest::initTestCase()
{
    // Loaded once for all tests. If the check below fails, Qt Test runs none of them, so they use
    // ico_ without testing it for emptiness.
    ico_ = readAll(QStringLiteral(ZODIAC_ICON_FILE));
    QVERIFY2(!ico_.isEmpty(), ZODIAC_ICON_FILE);
}

void IconTest::images_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bytes");
    // The byte count is header, palette, then colour and mask rows: 40 + 8 + (4 + 4) * 32 = 304.
    // The next rows give 40 + 64 + (16 + 4) * 32 = 744 and 40 + 64 + (8 + 4) * 16 = 296.
    QTest::newRow("32 x 32 in 2 colours") << 0 << 32 << 1 << 304;
    QTest::newRow("32 x 32 in 16 colours") << 1 << 32 << 4 << 744;
    QTest::newRow("16 x 16 in 16 colours") << 2 << 16 << 4 << 296;
}

void IconTest::directoryHoldsThreeImagesBackToBack()
{
    QCOMPARE(le(ico_, 0, 2), 0u); // reserved
    QCOMPARE(le(ico_, 2, 2), 1u); // icon, not cursor
    QCOMPARE(le(ico_, 4, 2), 3u);
    // The running offset starts right after the directory, at 54, and goes on to 358, 1102 and
    // finally 1398, the file's size. A gap or an overlap between images breaks the chain.
    quint32 offset = 6 + 3 * 16;
    for (int place = 0; place < 3; ++place) {
        QCOMPARE(le(ico_, 6 + 16 * place + 12, 4), offset);
        offset += le(ico_, 6 + 16 * place + 8, 4);
    }
    QCOMPARE(ico_.size(), qsizetype(offset)); // and nothing after the last image
}

void IconTest::directoryEntry()
{
    QFETCH(int, place);
    QFETCH(int, size);
    QFETCH(int, bits);
    QFETCH(int, bytes);
    const qsizetype entry = 6 + 16 * place;
    QCOMPARE(int(le(ico_, entry, 1)), size);
    QCOMPARE(int(le(ico_, entry + 1, 1)), size);
    QCOMPARE(int(le(ico_, entry + 2, 1)), 1 << bits); // colour count
    QCOMPARE(int(le(ico_, entry + 3, 1)), 0);
    QCOMPARE(int(le(ico_, entry + 4, 2)), 1); // planes
    QCOMPARE(int(le(ico_, entry + 6, 2)), bits);
    QCOMPARE(int(le(ico_, entry + 8, 4)), bytes);
}

void IconTest::imageHeader()
{
    QFETCH(int, place);
    QFETCH(int, size);
    QFETCH(int, bits);
    QFETCH(int, bytes);
    const QByteArray image = imageBytes(place);
    QCOMPARE(image.size(), qsizetype(bytes));
    QCOMPARE(le(image, 0, 4), 40u); // BITMAPINFOHEADER
    QCOMPARE(int(le(image, 4, 4)), size);
    QCOMPARE(int(le(image, 8, 4)), 2 * size); // colour bits and mask
    QCOMPARE(le(image, 12, 2), 1u);
    QCOMPARE(int(le(image, 14, 2)), bits);
    QCOMPARE(le(image, 16, 4), 0u); // uncompressed
    // Zero is the format's way of saying that the palette is full. decode relies on a full
    // palette, as it places the colour bits after 1 << bits entries.
    const quint32 used = le(image, 32, 4);
    QVERIFY2(used == 0 || used == 1u << bits, "palette holds every colour of the depth");
    // Header, palette, colour bits and the 1-bit mask, with nothing left over.
    QCOMPARE(40 + 4 * (1 << bits) + (rowBytes(size, bits) + rowBytes(size, 1)) * size, bytes);
}

void IconTest::palette()
{
    QFETCH(int, place);
    QFETCH(int, bits);
    const QByteArray image = imageBytes(place);
    const QList<QRgb> expected = bits == 1 ? QList<QRgb>{0x000000, 0xffffff} : windowsPalette;
    for (int i = 0; i < expected.size(); ++i) {
        // All four bytes are compared, so the unused fourth must be 0. Read little-endian, blue,
        // green, red, 0 becomes 0x00RRGGBB, the layout of QRgb.
        QCOMPARE(le(image, 40 + 4 * i, 4), expected[i]); // blue, green, red, 0
    }
}

void IconTest::maskCutsOutTheDrawing()
{
    QFETCH(int, place);
    const Image image = decode(imageBytes(place));
    QSet<int> opaqueColours;
    int transparent = 0;
    for (int i = 0; i < image.index.size(); ++i) {
        if (image.transparent[i]) {
            ++transparent;
            // Black under the mask, so that drawing with AND then XOR leaves the background.
            QCOMPARE(image.index[i], 0);
        } else {
            opaqueColours << image.index[i];
        }
    }
    // For 32 x 32 this allows 1 to 511 transparent pixels, for 16 x 16 1 to 127.
    QVERIFY2(transparent > 0 && transparent < image.index.size() / 2,
             "a shape cut out of a transparent ground");
    // Two colours are all that a 1-bit image has, so it must use both; the 16-colour images need
    // at least three.
    QVERIFY2(opaqueColours.size() >= std::min(3, 1 << image.bits), "a drawing, not a flat shape");
}

void IconTest::bothLargeImagesShowOneDrawing()
{
    const Image twoColours = decode(imageBytes(0));
    const Image sixteenColours = decode(imageBytes(1));
    // Equal masks also let the loop below test one image's transparency for both.
    QCOMPARE(twoColours.transparent, sixteenColours.transparent);
    // Dark areas stay black and light areas white.
    for (int i = 0; i < twoColours.index.size(); ++i) {
        if (twoColours.transparent[i])
            continue;
        const QRgb colour = windowsPalette[sixteenColours.index[i]];
        // The greys from 64 to 192 are left free, both ends included. Dark red 0x800000 has grey
        // 44 and must be black, yellow 0xffff00 has 215 and must be white, while 0xc0c0c0 is
        // exactly 192 and may be either.
        if (qGray(colour) < 64)
            QCOMPARE(twoColours.index[i], 0);
        else if (qGray(colour) > 192)
            QCOMPARE(twoColours.index[i], 1);
    }
}

void IconTest::qtReadsThePixelsAsStored()
{
    QFETCH(int, place);
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(ZODIAC_ICON_FILE), "ico");
    QCOMPARE(reader.imageCount(), 3);
    // Places in the directory and Qt's image numbers must agree, or the pixels would be compared
    // with another image's.
    QVERIFY(reader.jumpToImage(place));
    const QImage read = asArgb(reader.read());
    QCOMPARE(read.size(), QSize(size, size));
    const Image stored = decode(imageBytes(place));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QCOMPARE(read.pixel(x, y), stored.argb(y * size + x));
}

void IconTest::programWindowsCarryTheIcon()
{
    QCOMPARE(readAll(QStringLiteral(":/assets/icon.ico")), ico_);
    // The run time that the suite's main sets up, as the program's does.
    const QIcon icon = QApplication::windowIcon();
    // With both sizes present, the 16 x 16 pixmap below need not be scaled down from the larger
    // image, which would change its pixels.
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const Image small = decode(imageBytes(2));
    const QImage shown = asArgb(icon.pixmap(QSize(16, 16)).toImage());
    QCOMPARE(shown.size(), QSize(16, 16));
    for (int i = 0; i < 16 * 16; ++i)
        QCOMPARE(shown.pixel(i % 16, i / 16), small.argb(i));
}

void IconTest::desktopFileNameIsTheEntrysIdentifier()
{
    // Under it docks and task bars find the installed entry, and its icon, for the windows.
    ui::Runtime runtime(*qApp, shell::programIdentity);
    // The same identifier names the theme's PNG files, so a mismatch here would part the windows
    // from their icon.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZODIAC_APP_ID));
}

void IconTest::themeImageIsTheRichestImageOfItsSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("place");
    QTest::newRow("16 x 16") << 16 << 2;
    // Two images have this size; place 1 is the one with 16 colours.
    QTest::newRow("32 x 32 from 16 colours, not 2") << 32 << 1;
}

void IconTest::themeImageIsTheRichestImageOfItsSize()
{
    QFETCH(int, size);
    QFETCH(int, place);
    // arg() replaces both %1 markers, giving a directory such as 32x32.
    const QString path = QStringLiteral(ZODIAC_THEME_DIR "/%1x%1/apps/" ZODIAC_APP_ID ".png").arg(size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage theme = asArgb(reader.read());
    QCOMPARE(theme.size(), QSize(size, size));
    const Image stored = decode(imageBytes(place));
    for (int i = 0; i < size * size; ++i)
        QCOMPARE(theme.pixel(i % size, i / size), stored.argb(i));
}

void IconTest::generatorWritesTheCommittedFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZODIAC_MAKE_ICON), {dir.path()});
    // Waits without a time limit; a generator that cannot start returns false here.
    QVERIFY(generator.waitForFinished(-1));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
    // Kept in sorted order, because it is compared with the sorted listing; '-' sorts before '.',
    // so icon.ico comes last. A surplus file in the directory fails the test as well.
    const QStringList files = {QStringLiteral("icon-30001.bin"), QStringLiteral("icon-30002.bin"),
                               QStringLiteral("icon-30003.bin"), QStringLiteral("icon.ico")};
    QStringList written = QDir(dir.path()).entryList(QDir::Files);
    written.sort();
    QCOMPARE(written, files);
    for (const QString &file : files) {
        const QByteArray committed = readAll(QStringLiteral(ZODIAC_ASSETS_DIR "/") + file);
        // Without this, a missing committed file would equal an empty generated one, since readAll
        // returns the same for both.
        QVERIFY2(!committed.isEmpty(), qPrintable(file));
        QVERIFY2(
            readAll(dir.filePath(file)) == committed,
            qPrintable(file + QStringLiteral(" differs from the generator's output: build the target icon")));
    }
}

ZODIAC_TEST_MAIN(IconTest)
#include "tst_icon.moc"
