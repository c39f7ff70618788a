// Label line layout: where a label's lines end, what they hold and where they are painted, on
// small labels in the stand-in fonts.
#include "shell/program.h"
#include "tests/suite.h"
#include "ui/controls.h"
#include "ui/label_layout.h"
#include "ui/runtime.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QColor fill(0xFF, 0xFF, 0xFF);

// The columns where a row of pixels holds ink: the leftmost and the rightmost, or -1, -1.
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    int left = -1;
    int right = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != fill) {
                if (left < 0 || x < left)
                    left = x;
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

class LabelLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void lines_data();
    void lines();
};

void LabelLayoutTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

// Every row: 12-pixel characters, 6-pixel ASCII, on a label 60 pixels (five characters) wide.
void LabelLayoutTest::lines_data()
{
    QTest::addColumn<QString>("face"); // none: the default font
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("heightInLines"); // in half lines: 5 cuts the third line in two
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QStringList>("expected");

    const QString ming = QStringLiteral("新細明體");
    const QString kai = QStringLiteral("標楷體");
    QTest::newRow("filled up to the very width")
        << ming << u"一二三四五六"_s << 6 << false << false << QStringList{u"一二三四五"_s, u"六"_s};
    QTest::newRow("inside the border, one character less")
        << ming << u"一二三四五六"_s << 6 << false << true << QStringList{u"一二三四"_s, u"五六"_s};
    QTest::newRow("a break right before 、")
        << ming << u"一二三四五、六"_s << 6 << false << false << QStringList{u"一二三四五"_s, u"、六"_s};
    QTest::newRow("a break right before 、 in the default font")
        << QString() << u"一二三四五、六"_s << 6 << false << false << QStringList{u"一二三四五"_s, u"、六"_s};
    QTest::newRow("a break right before ！ in 標楷體")
        << kai << u"一二三四五！"_s << 6 << false << false << QStringList{u"一二三四五"_s, u"！"_s};
    QTest::newRow("a break right after 【")
        << ming << u"一二三四【五六"_s << 6 << false << false << QStringList{u"一二三四【"_s, u"五六"_s};
    QTest::newRow("a Latin run kept whole")
        << ming << u"一二三四2007年"_s << 6 << false << false << QStringList{u"一二三四"_s, u"2007年"_s};
    QTest::newRow("a Latin run wider than the line")
        << ming << u"一ShowTimeNow"_s << 6 << false << false << QStringList{u"一"_s, u"ShowTimeNo"_s, u"w"_s};
    QTest::newRow("the blank at a break is dropped")
        << ming << u"一二三四 Show"_s << 6 << false << false << QStringList{u"一二三四"_s, u"Show"_s};
    QTest::newRow("CR LF ends a line, twice an empty one")
        << ming << u"一二\r\n三\r\n\r\n四\r\n"_s << 8 << false << false
        << QStringList{u"一二"_s, u"三"_s, QString(), u"四"_s};
    QTest::newRow("centred") << kai << u"一二三四五六七"_s << 6 << true << false
                             << QStringList{u"一二三四五"_s, u"六七"_s};
    QTest::newRow("centred inside the border")
        << ming << u"星座\r\n故事"_s << 6 << true << true << QStringList{u"星座"_s, u"故事"_s};
    QTest::newRow("cut at the label's height, the third line in half")
        << ming << u"一二三四五六七八九十甲乙丙丁戊己"_s << 5 << false << false
        << QStringList{u"一二三四五"_s, u"六七八九十"_s, u"甲乙丙丁戊"_s, u"己"_s};
}

void LabelLayoutTest::lines()
{
    QFETCH(QString, face);
    QFETCH(QString, caption);
    QFETCH(int, heightInLines);
    QFETCH(bool, centred);
    QFETCH(bool, border);
    QFETCH(QStringList, expected);

    const std::optional<ui::FontSpec> font =
        face.isEmpty() ? std::nullopt : std::optional(ui::FontSpec{.face = face, .points = 9});
    const int spacing = QFontMetrics(font ? ui::makeFont(*font) : QApplication::font()).lineSpacing();
    const int frame = border ? 1 : 0;
    const ui::ControlDescription description{
        .kind = ui::ControlKind::Label,
        .name = u"Label1",
        .TabIndex = 0,
        .rect = {0, 0, 60 * 15, (spacing * heightInLines / 2 + 2 * frame) * 15},
        .Caption = caption,
        .BackColor = ui::OleColor{0x00FFFFFF},
        .ForeColor = ui::OleColor{0x00000000},
        .Font = font,
        .Alignment = centred ? ui::LabelAlignment::Centre : ui::LabelAlignment::Left,
        .BorderStyle = border ? ui::Border::FixedSingle : ui::Border::None};

    const ui::LabelLayout layout = ui::layOutLabel(description);
    QCOMPARE(layout.inner, QSize(60 - 2 * frame, spacing * heightInLines / 2));
    QStringList texts;
    for (const ui::LabelLine &line : layout.lines)
        texts << line.text;
    QCOMPARE(texts, expected);
    for (qsizetype i = 0; i < qsizetype(layout.lines.size()); ++i) {
        QCOMPARE(layout.lines[i].top, int(i) * spacing);
        QCOMPARE(layout.lines[i].height, spacing);
    }

    // The live label lays out the same lines, as far as they start inside it, keeps the whole caption for
    // screen readers, and paints each line that starts inside it where its alignment puts it.
    QWidget screen;
    ui::FormLabel label(description, &screen);
    QCOMPARE(label.text(), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), caption);
    QStringList live;
    for (const ui::LabelLine &line : label.lineLayout().lines)
        live << line.text;
    const qsizetype seen = (layout.inner.height() + spacing - 1) / spacing;
    QCOMPARE(live, expected.first(std::min(seen, expected.size())));

    const QImage image =
        label.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(label.contentsRect());
    const QFontMetrics metrics(label.font());
    for (const ui::LabelLine &line : layout.lines) {
        if (line.top >= layout.inner.height())
            break;
        // The unhinted stand-ins' anti-aliased edges may reach one faint row below their line.
        const auto [left, right] = inkColumns(image, line.top + 1, line.top + line.height);
        if (line.text.isEmpty()) {
            QCOMPARE(left, -1);
            continue;
        }
        const int width = metrics.horizontalAdvance(line.text);
        const int start = centred ? (layout.inner.width() - width) / 2 : 0;
        QVERIFY2(left >= start && left < start + metrics.horizontalAdvance(line.text.front()),
                 qPrintable(QStringLiteral("%1 starts at %2, not %3").arg(line.text).arg(left).arg(start)));
        QVERIFY2(right < start + width + 1, qPrintable(line.text));
    }
    // Nothing but the label's fill below the last line (past what its glyphs reach down).
    const int below = int(layout.lines.size()) * spacing + spacing / 2;
    QCOMPARE(inkColumns(image, below, image.height()).first, -1);
}

ZODIAC_TEST_MAIN(LabelLayoutTest)
#include "tst_label_layout.moc"
