// The resource script compiled by the MinGW resource compiler, and its output read byte by byte:
// exactly the icon images, the icon group and the version block, with exactly their values.
#include "tests/little_endian.h"
#include "tests/suite.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

qsizetype align4(qsizetype at)
{
    // Rounds up to a multiple of four: 5 becomes 8, while 8 stays 8.
    return (at + 3) & ~qsizetype(3);
}

struct Resource {
    quint16 type = 0, id = 0, language = 0;
    QByteArray data;
};

// The entries of a .res file; a named type or identifier, or a malformed header, is an error.
QList<Resource> parseRes(const QByteArray &res, QString *error)
{
    QList<Resource> out;
    qsizetype at = 0;
    while (at < res.size()) {
        // Checked before any field is read, since the reads below reach up to 24 bytes into the
        // header.
        if (at + 32 > res.size()) {
            *error = QStringLiteral("truncated resource header at %1").arg(at);
            return {};
        }
        const quint32 dataSize = le(res, at, 4), headerSize = le(res, at + 4, 4);
        // 0xffff in place of a name's first character says that a number follows, here at offsets
        // 10 and 14. Only then do the later fields stand at fixed offsets.
        if (le(res, at + 8, 2) != 0xffff || le(res, at + 12, 2) != 0xffff) {
            *error = QStringLiteral("named type or identifier at %1").arg(at);
            return {};
        }
        // With both type and identifier numeric the header is 32 bytes: two sizes (8), the two
        // numbers with their marks (8) and 16 more. Data may end exactly at the end of the file.
        if (headerSize != 32 || at + headerSize + dataSize > quint32(res.size())) {
            *error = QStringLiteral("bad sizes at %1").arg(at);
            return {};
        }
        Resource r;
        r.type = le(res, at + 10, 2);
        r.id = le(res, at + 14, 2);
        r.language = le(res, at + 22, 2);
        r.data = res.mid(at + headerSize, dataSize);
        out << r;
        // Entries start on multiples of four. Five bytes of data in an entry at 32 end at 69, so
        // the next entry is at 72. Padding past the last entry may carry the position beyond the
        // end, which ends the loop too.
        at = align4(at + headerSize + dataSize);
    }
    return out;
}

// A node of a version block: wLength, wValueLength, wType, key, value, children.
struct Node {
    quint16 type = 0;
    QString key;
    QByteArray value; // raw bytes; a text value includes its terminating null
    QList<Node> children;

    // The first child of that key, or null. The pointer leads into children, so it holds only
    // while that list is unchanged.
    const Node *child(const QString &name) const
    {
        const auto it =
            std::find_if(children.begin(), children.end(), [&](const Node &n) { return n.key == name; });
        return it == children.end() ? nullptr : &*it;
    }
    QStringList childKeys() const
    {
        QStringList keys;
        for (const Node &n : children)
            keys << n.key;
        return keys;
    }
    QString text() const
    {
        // The placeholder equals no expected string, so a binary, empty or unterminated value
        // shows up in the caller's comparison.
        if (type != 1 || value.size() < 2 || le(value, value.size() - 2, 2) != 0)
            return QStringLiteral("<not a null-terminated text>");
        // The size is in bytes and the terminating null is left out: "1.00" takes 10 bytes, which
        // gives 10 / 2 - 1 = 4 characters.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()),
                                  value.size() / 2 - 1);
    }
};

// Parses the node at `at`, which must end by `end`; offsets are relative to the block's start.
bool parseNode(const QByteArray &block, qsizetype at, qsizetype end, Node *node, QString *error)
{
    if (at + 6 > end) {
        *error = QStringLiteral("truncated node at %1").arg(at);
        return false;
    }
    const qsizetype length = le(block, at, 2), valueLength = le(block, at + 2, 2);
    node->type = le(block, at + 4, 2);
    const qsizetype nodeEnd = at + length;
    // A child may not reach past its parent, because the recursive call passes the parent's end as
    // the limit.
    if (nodeEnd > end || node->type > 1) {
        *error = QStringLiteral("bad length or type at %1").arg(at);
        return false;
    }
    qsizetype cursor = at + 6;
    while (true) {
        if (cursor + 2 > nodeEnd) {
            *error = QStringLiteral("unterminated key at %1").arg(at);
            return false;
        }
        const char16_t c = le(block, cursor, 2);
        cursor += 2;
        if (c == 0)
            break;
        node->key += QChar(c);
    }
    // The root shows the steps: 6 bytes of header and 32 of key ("VS_VERSION_INFO" and its null)
    // end at 38, the value starts at 40, and its 52 bytes end at 92, where the first child starts.
    cursor = align4(cursor);
    // A text's length is counted in UTF-16 units, a binary value's in bytes.
    const qsizetype valueBytes = node->type == 1 ? 2 * valueLength : valueLength;
    if (cursor + valueBytes > nodeEnd) {
        *error = QStringLiteral("value of %1 overruns its node").arg(node->key);
        return false;
    }
    node->value = block.mid(cursor, valueBytes);
    cursor = align4(cursor + valueBytes);
    while (cursor < nodeEnd) {
        Node child;
        if (!parseNode(block, cursor, nodeEnd, &child, error))
            return false;
        // The child's length is read again, as parseNode does not return its end. A child that
        // parsed has at least 8 bytes, a header and a null, so the loop moves on.
        cursor = align4(cursor + le(block, cursor, 2));
        node->children << child;
    }
    return true;
}

// A file that cannot be opened gives an empty array, like an empty file; callers check for
// content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr quint16 rtIcon = 3, rtGroupIcon = 14, rtVersion = 16;

} // namespace

// initTestCase fills the members once, and the tests only read them. Should it fail, Qt Test runs
// none of the other tests.
class VersionBlockTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Without the empty entry that opens the .res file.
    QList<Resource> resources_;
    QByteArray ico_;
    Node version_;

    QByteArray compile(const QStringList &options, const QString &name);
    // The language is not looked at. The pointer leads into resources_, which stays unchanged once
    // initTestCase has dropped its first entry.
    const Resource *find(quint16 type, quint16 id) const
    {
        for (const Resource &r : resources_)
            if (r.type == type && r.id == id)
                return &r;
        return nullptr;
    }

private slots:
    void cleanup() { QCOMPARE(windowsLeft(), QStringList()); }
    void initTestCase();
    void exactlyTheIconGroupAndTheVersionBlock();
    void iconImageIsTheIconFilesImage_data();
    void iconImageIsTheIconFilesImage();
    void groupDirectoryNamesTheImages_data();
    void groupDirectoryNamesTheImages();
    void fixedPart_data();
    void fixedPart();
    void onlyTheStringAndVariableParts();
    void stringTableHoldsExactlySixStrings();
    void translationIsChineseTaiwanInUtf16();
};

// Returns the bytes of the .res file, or an empty array when the compiler does not start, crashes
// or reports an error.
QByteArray VersionBlockTest::compile(const QStringList &options, const QString &name)
{
    const QString output = dir_.filePath(name);
    QProcess windres;
    // The compiler's own messages go straight to the test's output, so a failed compilation
    // explains itself.
    windres.setProcessChannelMode(QProcess::ForwardedChannels);
    windres.start(QStringLiteral(ZODIAC_WINDRES),
                  QStringList{QStringLiteral("--preprocessor=" ZODIAC_CPP)} + options +
                      QStringList{QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-i"),
                                  QStringLiteral(ZODIAC_VERSION_RC), QStringLiteral("-o"), output});
    if (!windres.waitForFinished(-1) || windres.exitStatus() != QProcess::NormalExit ||
        windres.exitCode() != 0)
        return {};
    return readAll(output);
}

void VersionBlockTest::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(ZODIAC_WINDRES)),
             "the MinGW resource compiler (binutils-mingw-w64-i686)");
    QVERIFY(dir_.isValid());
    // 65001 is the code page number of UTF-8.
    const QByteArray res =
        compile({QStringLiteral("-c"), QStringLiteral("65001")}, QStringLiteral("utf8.res"));
    QVERIFY2(!res.isEmpty(), "windres compiles the script");
    // The script names its code page itself, so a compiler told nothing reads it alike.
    QCOMPARE(compile({}, QStringLiteral("plain.res")), res);

    QString error;
    resources_ = parseRes(res, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A .res file opens with an empty entry that marks its format; it is no resource.
    QVERIFY(!resources_.isEmpty());
    QCOMPARE(resources_.first().type, quint16(0));
    QCOMPARE(resources_.first().data.size(), 0);
    resources_.removeFirst();

    ico_ = readAll(QStringLiteral(ZODIAC_ICON_FILE));
    // A header of 6 bytes and three directory entries of 16 make 54. More than that means the
    // directory can be read whole and something follows it.
    QVERIFY(ico_.size() > 6 + 3 * 16);

    const Resource *version = find(rtVersion, 1);
    QVERIFY(version);
    QVERIFY2(parseNode(version->data, 0, version->data.size(), &version_, &error), qPrintable(error));
    // parseNode accepts a root shorter than the resource; this demands that no bytes are left over
    // after it.
    QCOMPARE(qsizetype(le(version->data, 0, 2)), version->data.size());
}

void VersionBlockTest::exactlyTheIconGroupAndTheVersionBlock()
{
    using Key = std::tuple<int, int, int>; // type, identifier, language
    QList<Key> found;
    for (const Resource &r : resources_)
        found << Key{r.type, r.id, r.language};
    // Sorted by type, then identifier, then language, so the compiler's order does not matter,
    // while an extra or doubled resource still breaks the comparison.
    std::sort(found.begin(), found.end());
    const QList<Key> expected = {{rtIcon, 30001, 0},
                                 {rtIcon, 30002, 0},
                                 {rtIcon, 30003, 0},
                                 {rtGroupIcon, 1, 0},
                                 {rtVersion, 1, 0x0404}};
    QCOMPARE(found, expected);
}

void VersionBlockTest::iconImageIsTheIconFilesImage_data()
{
    QTest::addColumn<int>("id");
    // The image's position in the icon file's directory, counted from zero.
    QTest::addColumn<int>("place");
    QTest::newRow("30001: 32 x 32 in 2 colours") << 30001 << 0;
    QTest::newRow("30002: 32 x 32 in 16 colours") << 30002 << 1;
    QTest::newRow("30003: 16 x 16 in 16 colours") << 30003 << 2;
}

void VersionBlockTest::iconImageIsTheIconFilesImage()
{
    QFETCH(int, id);
    QFETCH(int, place);
    const Resource *image = find(rtIcon, id);
    QVERIFY(image);
    // For place 2 the entry starts at 6 + 32 = 38, with the image's size at 46 and its offset in
    // the file at 50.
    const qsizetype entry = 6 + 16 * place;
    const QByteArray expected = ico_.mid(le(ico_, entry + 12, 4), le(ico_, entry + 8, 4));
    // An offset beyond the file's end yields an empty array, which must not pass for an image.
    QVERIFY(!expected.isEmpty());
    QVERIFY(image->data == expected);
}

void VersionBlockTest::groupDirectoryNamesTheImages_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("id");
    // The byte counts follow from the format: header, palette, pixels and mask. Here that is 40 +
    // 8 + 128 + 128 = 304; with 16 colours 40 + 64 + 512 + 128 = 744; at 16 x 16, with mask rows
    // padded to four bytes, 40 + 64 + 128 + 64 = 296.
    QTest::newRow("first: 32 x 32 in 2 colours") << 0 << 32 << 2 << 1 << 304 << 30001;
    QTest::newRow("second: 32 x 32 in 16 colours") << 1 << 32 << 16 << 4 << 744 << 30002;
    QTest::newRow("third: 16 x 16 in 16 colours") << 2 << 16 << 16 << 4 << 296 << 30003;
}

void VersionBlockTest::groupDirectoryNamesTheImages()
{
    QFETCH(int, place);
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(int, bits);
    QFETCH(int, bytes);
    QFETCH(int, id);
    const Resource *group = find(rtGroupIcon, 1);
    QVERIFY(group);
    const QByteArray &g = group->data;
    // A group entry has 14 bytes against 16 in an icon file, since it ends in a two-byte
    // identifier where the file has a four-byte offset. The first 12 bytes are laid out alike.
    QCOMPARE(g.size(), 6 + 3 * 14);
    QCOMPARE(le(g, 0, 2), 0u);
    QCOMPARE(le(g, 2, 2), 1u); // icons
    QCOMPARE(le(g, 4, 2), 3u);

    const qsizetype entry = 6 + 14 * place;
    QCOMPARE(int(le(g, entry, 1)), size);
    QCOMPARE(int(le(g, entry + 1, 1)), size);
    QCOMPARE(int(le(g, entry + 2, 1)), colours);
    QCOMPARE(int(le(g, entry + 3, 1)), 0);
    QCOMPARE(int(le(g, entry + 4, 2)), 1); // planes
    QCOMPARE(int(le(g, entry + 6, 2)), bits);
    QCOMPARE(int(le(g, entry + 8, 4)), bytes);
    QCOMPARE(int(le(g, entry + 12, 2)), id);
    // The same description as the icon file's directory gives.
    QCOMPARE(g.mid(entry, 12), ico_.mid(6 + 16 * place, 12));
    // The size the directory promises must also be that of the image stored under the identifier.
    QCOMPARE(find(rtIcon, id)->data.size(), qsizetype(bytes));
}

void VersionBlockTest::fixedPart_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("value");
    QTest::newRow("signature") << 0 << 0xfeef04bdu;
    // The major number is in the high half and the minor in the low half, so 1.0 is 0x00010000.
    // The file and product versions have four parts and so take two such values each.
    QTest::newRow("structure version 1.0") << 4 << 0x00010000u;
    QTest::newRow("file version 1.0") << 8 << 0x00010000u;
    QTest::newRow("file version .0.0") << 12 << 0u;
    QTest::newRow("product version 1.0") << 16 << 0x00010000u;
    QTest::newRow("product version .0.0") << 20 << 0u;
    QTest::newRow("flags mask") << 24 << 0u;
    QTest::newRow("flags") << 28 << 0u;
    QTest::newRow("operating system: 32-bit Windows") << 32 << 4u;
    QTest::newRow("file type: application") << 36 << 1u;
    QTest::newRow("file subtype") << 40 << 0u;
    QTest::newRow("file date, high") << 44 << 0u;
    QTest::newRow("file date, low") << 48 << 0u;
}

void VersionBlockTest::fixedPart()
{
    QFETCH(int, offset);
    QFETCH(quint32, value);
    QCOMPARE(version_.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(version_.type, quint16(0));
    // Thirteen values of four bytes, at offsets 0 to 48. The size is checked before the read
    // below, so each row's offset lies within the value.
    QCOMPARE(version_.value.size(), 52); // VS_FIXEDFILEINFO
    QCOMPARE(le(version_.value, offset, 4), value);
}

void VersionBlockTest::onlyTheStringAndVariableParts()
{
    QStringList keys = version_.childKeys();
    keys.sort(); // their order is free
    QCOMPARE(keys, QStringList({QStringLiteral("StringFileInfo"), QStringLiteral("VarFileInfo")}));
}

void VersionBlockTest::stringTableHoldsExactlySixStrings()
{
    const Node *strings = version_.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->value.size(), 0);
    // The key is the language and the code page in hexadecimal: 0404, then 04B0, which is 1200.
    // The Translation value has to give the same pair.
    QCOMPARE(strings->childKeys(), QStringList{QStringLiteral("040404B0")});
    // The comparison above leaves the test unless there is exactly one table, so there is a first
    // child to take.
    const Node &table = strings->children.first();
    QCOMPARE(table.value.size(), 0);

    QStringList found;
    for (const Node &entry : table.children) {
        QVERIFY2(entry.children.isEmpty(), qPrintable(entry.key));
        found << entry.key + QLatin1Char('=') + entry.text();
    }
    // Nothing is sorted here, so the strings must also come in this order.
    const QStringList expected = {
        QStringLiteral("CompanyName=oxr"),       QStringLiteral("ProductName=Karvenox"),
        QStringLiteral("FileVersion=1.00"),      QStringLiteral("ProductVersion=1.00"),
        QStringLiteral("InternalName=霓光手札"), QStringLiteral("OriginalFilename=霓光手札.exe"),
    };
    QCOMPARE(found, expected);
}

void VersionBlockTest::translationIsChineseTaiwanInUtf16()
{
    const Node *variable = version_.child(QStringLiteral("VarFileInfo"));
    QVERIFY(variable);
    QCOMPARE(variable->value.size(), 0);
    QCOMPARE(variable->childKeys(), QStringList{QStringLiteral("Translation")});
    const Node &translation = variable->children.first();
    QCOMPARE(translation.type, quint16(0)); // binary
    QVERIFY(translation.children.isEmpty());
    // Four bytes hold a single pair of language and code page, two bytes each.
    QCOMPARE(translation.value.size(), 4);
    QCOMPARE(le(translation.value, 0, 2), 0x0404u);
    QCOMPARE(le(translation.value, 2, 2), 1200u);
}

ZODIAC_TEST_MAIN(VersionBlockTest)
#include "tst_version_block.moc"
