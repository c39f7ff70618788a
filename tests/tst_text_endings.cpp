// What a reader sees of each text: where a label cuts its text off, the last line seen whole
// ends where an item (、) or a sentence (。！) ends, laid out as the live label paints it.
#include "shell/program.h"
#include "signs/sign_catalogue.h"
#include "tests/suite.h"
#include "ui/label_layout.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <iterator>

Q_DECLARE_METATYPE(const ui::ControlDescription *)

class TextEndingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void lastWholeLineEndsWell_data();
    void lastWholeLineEndsWell();
};

void TextEndingsTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

void TextEndingsTest::lastWholeLineEndsWell_data()
{
    QTest::addColumn<const ui::ControlDescription *>("label");
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        for (const ui::ScreenDescription *screen : {sign.profile, sign.fortune}) {
            for (const ui::ControlDescription &control : screen->controls) {
                if (control.kind == ui::ControlKind::Label)
                    QTest::addRow("%s.%s", qPrintable(screen->name.toString()),
                                  qPrintable(control.name.toString()))
                        << &control;
            }
        }
    }
}

void TextEndingsTest::lastWholeLineEndsWell()
{
    QFETCH(const ui::ControlDescription *, label);
    const ui::LabelLayout layout = ui::layOutLabel(*label);
    const int bottom = layout.inner.height();
    const auto seenWhole = [bottom](const ui::LabelLine &line) { return line.top + line.height <= bottom; };

    const auto firstCut = std::find_if_not(layout.lines.begin(), layout.lines.end(), seenWhole);
    if (firstCut == layout.lines.end())
        return; // the whole text is seen
    // A caption of one line shown from its top (a heading in a label as high as its font) is
    // read to its end: only text on a later line can be cut off from the reader.
    const auto hidden = firstCut == layout.lines.begin() ? std::next(firstCut) : firstCut;
    const bool cuts = std::any_of(hidden, layout.lines.end(),
                                  [](const ui::LabelLine &line) { return !line.text.trimmed().isEmpty(); });
    if (!cuts)
        return;

    QVERIFY2(firstCut != layout.lines.begin(), "not one line of the text is seen whole");
    const QString last = std::prev(firstCut)->text.trimmed();
    static const QString endings = QStringLiteral("、。！");
    QVERIFY2(!last.isEmpty() && endings.contains(last.back()),
             qPrintable(QStringLiteral("ends on: ") + last));
}

ZODIAC_TEST_MAIN(TextEndingsTest)
#include "tst_text_endings.moc"
