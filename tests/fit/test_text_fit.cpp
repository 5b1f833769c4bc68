// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/pseudo_translator.h"
#include "fit/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {
using Build = std::function<void(QWidget& window)>;

// Names and places a control and hands it back with its own type, so a row can go on to set it up,
// as the combo box row adds items.
template <typename Control>
Control* place(Control* control, QRect where, const char* name = "control")
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(where);
    return control;
}

// Turns on word wrap after `place`; the text it returns is not used by any row.
QString wrapped(QLabel* label)
{
    label->setWordWrap(true);
    return label->text();
}
} // namespace

// Lets `Build` be a data column for `QTest::addColumn` and be read by `QFETCH`.
Q_DECLARE_METATYPE(Build)

// The measure finds each way a text can fail its box, and passes the same controls with room.
// The pseudo-translation grows every text and leaves what the program reads untouched.
class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void eachWayATextFailsItsBoxIsFound_data()
    {
        QTest::addColumn<Build>("build");
        // A non-empty problem is looked for as a substring of all the findings joined, so one row
        // can match any of several descriptions.
        QTest::addColumn<QString>("problem"); // empty: it fits
        const QString longText = QStringLiteral("&Reset Balance");
        const QString sentence = QStringLiteral("Every hand is kept in the record beside the game.");

        // The same text is tried at 120 px and at 50 px wide; the 9 px high button fails by
        // height, not by width.
        QTest::newRow("button with room") << Build([=](QWidget& w) { place(new QPushButton(longText, &w), {10, 10, 120, 25}); }) << "";
        QTest::newRow("button too narrow") << Build([=](QWidget& w) { place(new QPushButton(longText, &w), {10, 10, 50, 25}); }) << "clipped";
        QTest::newRow("button too low") << Build([=](QWidget& w) { place(new QPushButton(longText, &w), {10, 10, 120, 9}); }) << "clipped";
        QTest::newRow("check box with room") << Build([=](QWidget& w) { place(new QCheckBox(longText, &w), {10, 10, 150, 25}); }) << "";
        QTest::newRow("check box too narrow") << Build([=](QWidget& w) { place(new QCheckBox(longText, &w), {10, 10, 60, 25}); }) << "clipped";
        QTest::newRow("label with room") << Build([=](QWidget& w) { place(new QLabel(sentence, &w), {10, 10, 380, 20}); }) << "";
        QTest::newRow("label too narrow") << Build([=](QWidget& w) { place(new QLabel(sentence, &w), {10, 10, 100, 20}); }) << "clipped";
        // The wrapped label has the same 100 px width in each row; 120 px of height is expected to
        // hold the sentence and 20 px is not.
        QTest::newRow("wrapped label with room") << Build([=](QWidget& w) { wrapped(place(new QLabel(sentence, &w), {10, 10, 100, 120})); }) << "";
        QTest::newRow("wrapped label too low") << Build([=](QWidget& w) { wrapped(place(new QLabel(sentence, &w), {10, 10, 100, 20})); }) << "wrapped text clipped";
        QTest::newRow("wrapped label, a word too long") << Build([=](QWidget& w) {
            // A single word wider than the 60 px box cannot be broken, so it is expected clipped
            // even with height to spare.
            wrapped(place(new QLabel(QStringLiteral("Unbreakablewordthatneverends"), &w), {10, 10, 60, 120}));
        }) << "wrapped text clipped";
        QTest::newRow("rich text label too narrow") << Build([=](QWidget& w) { place(new QLabel(QStringLiteral("<b>") + sentence + QStringLiteral("</b>"), &w), {10, 10, 100, 20}); }) << "clipped";
        // The first label spans x 10 to 130 and the second starts at 60, so the longer text's
        // letters are expected to reach into the second box.
        QTest::newRow("two labels' letters overlap") << Build([=](QWidget& w) {
            place(new QLabel(QStringLiteral("Ante bonus paid"), &w), {10, 10, 120, 20}, "one");
            place(new QLabel(QStringLiteral("Play"), &w), {60, 10, 60, 20}, "two");
        }) << "overlaps";
        // The boxes share x 60 to 70, but "Ante" is expected to end before 60, so overlapping
        // boxes alone are not reported.
        QTest::newRow("two labels' boxes overlap, their letters apart") << Build([=](QWidget& w) {
            place(new QLabel(QStringLiteral("Ante"), &w), {10, 10, 60, 20}, "one");
            place(new QLabel(QStringLiteral("Play"), &w), {60, 10, 60, 20}, "two");
        }) << "";
        QTest::newRow("a label's letters under a button") << Build([=](QWidget& w) {
            place(new QLabel(QStringLiteral("Ante bonus paid"), &w), {10, 10, 120, 20}, "one");
            place(new QPushButton(QStringLiteral("Play"), &w), {60, 8, 60, 25}, "two");
        }) << "overlaps";
        // The window is 400 px wide: a label from 380 to 440 is cut by it, while one starting at
        // 500 is never seen and so not reported.
        QTest::newRow("label partly outside the window") << Build([=](QWidget& w) { place(new QLabel(QStringLiteral("Ante"), &w), {380, 10, 60, 20}); }) << "cut by its parent";
        QTest::newRow("label wholly outside the window is not seen") << Build([=](QWidget& w) { place(new QLabel(QStringLiteral("Ante"), &w), {500, 10, 60, 20}); }) << "";
        QTest::newRow("combo box item too long") << Build([=](QWidget& w) {
            // Only the longer item is expected not to fit the 80 px box.
            auto* box = place(new QComboBox(&w), {10, 10, 80, 24});
            box->addItems({QStringLiteral("Off"), QStringLiteral("Every 120 minutes, then again")});
        }) << "item clipped";
        QTest::newRow("group box title too long") << Build([=](QWidget& w) {
            place(new QGroupBox(QStringLiteral("The reality check of this session"), &w), {10, 10, 60, 60});
        }) << "title clipped";
        QTest::newRow("tabs elided") << Build([=](QWidget& w) {
            auto* tabs = place(new QTabWidget(&w), {10, 10, 120, 100});
            // With right elision and no scroll buttons, the three titles must share 120 px, so at
            // least one is expected to be elided.
            tabs->tabBar()->setElideMode(Qt::ElideRight);
            tabs->tabBar()->setUsesScrollButtons(false);
            for (const char* title : {"Balance over time", "Figures of this run", "History"})
                tabs->addTab(new QWidget, QLatin1String(title));
        }) << "tab elided";
        QTest::newRow("table cell and header elided") << Build([=](QWidget& w) {
            auto* model = new QStandardItemModel(2, 2, &w);
            model->setHorizontalHeaderLabels({QStringLiteral("A very long column heading"), QStringLiteral("B")});
            model->setItem(0, 0, new QStandardItem(QStringLiteral("A cell text far too long")));
            auto* view = place(new QTableView(&w), {10, 10, 300, 150});
            view->setModel(model);
            // Column 0 is narrowed to 40 px, so both its heading and its first cell are expected
            // elided.
            view->setColumnWidth(0, 40);
        }) << "elided";
        QTest::newRow("tree cell under an open section elided") << Build([=](QWidget& w) {
            auto* tree = place(new QTreeWidget(&w), {10, 10, 300, 150});
            tree->setColumnCount(2);
            auto* section = new QTreeWidgetItem(tree, {QStringLiteral("Hands")});
            new QTreeWidgetItem(section, {QStringLiteral("Played"), QStringLiteral("3 (75.0% of the hands dealt)")});
            // The section is opened so its child row is visible; the last section stops stretching
            // so that column 1 keeps its 40 px.
            tree->expandAll();
            tree->setColumnWidth(0, 200);
            tree->header()->setStretchLastSection(false);
            tree->setColumnWidth(1, 40);
        }) << "cell elided";
        // 5000 px is taken to be wider than the test screen's available area.
        QTest::newRow("window larger than its screen") << Build([=](QWidget& w) { w.resize(5000, 300); }) << "window larger than its screen";
        QTest::newRow("window partly off its screen") << Build([=](QWidget& w) {
            // Subtracting (100, -10) places the window's left edge 100 px left of the screen's
            // right edge and 10 px down, so most of the 400 px window lies off the screen.
            w.move(w.screen()->availableGeometry().topRight() - QPoint(100, -10));
        }) << "window not wholly on its screen";
    }

    void eachWayATextFailsItsBoxIsFound()
    {
        QFETCH(Build, build);
        QFETCH(QString, problem);
        // Each row builds on a fresh 400 x 300 window named "window", which the coordinates in the
        // rows assume.
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.resize(400, 300);
        build(window);
        window.show();
        // Measuring waits for the window to be exposed, so the findings reflect the shown
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        for (const UnfitText& unfit : unfitTexts(window))
            found << describe(unfit);
        // An empty problem demands no findings at all; otherwise there must be at least one
        // finding and it must contain the text. Either way, a failure prints every finding.
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        else
            QVERIFY2(!found.isEmpty() && found.join(QLatin1Char('\n')).contains(problem), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A tooltip is a label that is a window of its own: its text is measured as well.
    void aWindowThatIsALabelIsMeasured()
    {
        // A top-level 60 x 20 label with a long sentence must give exactly one finding, named
        // after the label's object name.
        QLabel tip(QStringLiteral("Every hand is kept in the record beside the game."));
        tip.setObjectName(QStringLiteral("tip"));
        tip.resize(60, 20);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        const QList<UnfitText> found = unfitTexts(tip);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.front().control, QStringLiteral("tip"));
        QCOMPARE(found.front().problem, QStringLiteral("clipped"));
    }

    void thePseudoTranslationGrowsEveryTextAndKeepsWhatIsRead_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pseudo");
        // "Deal" is a run of 4, so the padding is ceil(4 × 0.4) = 2 tildes.
        QTest::newRow("word") << "Deal" << "[\u00d0\u00e9\u00e0\u013c~~]";
        // In plain text the access key's ampersand is copied without ending the run, so "Deal"
        // still gets its 2 tildes.
        QTest::newRow("access key") << "&Deal" << "[&\u00d0\u00e9\u00e0\u013c~~]";
        // "%1" is copied and ends a run; " won " is a run of 5, so ceil(5 × 0.4) = 2 tildes come
        // before "%L2".
        QTest::newRow("placeholders") << "%1 won %L2" << "[%1 \u0175\u00f6\u00f1 ~~%L2]";
        QTest::newRow("plural") << "%n hands" << "[%n \u0125\u00e0\u00f1\u00f0\u0161~~]";
        QTest::newRow("figures do not grow") << "5 - Always!" << "[5 - \u00c5\u013c\u0175\u00e0\u00fd\u0161!~~~]";
        QTest::newRow("signs are no language") << "-- --" << "-- --";
        // A line break ends each run, so each four-letter line gets its own 2 tildes and the
        // brackets close the whole text.
        QTest::newRow("two lines") << "Ante\nPlay" << "[\u00c5\u00f1\u0163\u00e9~~\n\u01a4\u013c\u00e0\u00fd~~]";
        QTest::newRow("rich text keeps its tags") << "<b>Ante</b> &amp; Play"
                                                  << "<b>\u00c5\u00f1\u0163\u00e9~~</b> &amp; \u01a4\u013c\u00e0\u00fd~~";
        QTest::newRow("empty") << "" << "";
    }

    void thePseudoTranslationGrowsEveryTextAndKeepsWhatIsRead()
    {
        QFETCH(QString, source);
        QFETCH(QString, pseudo);
        QCOMPARE(pseudoTranslation(source), pseudo);
        const PseudoTranslator translator;
        // The same text is asked for under a made-up context, so the context must not change the
        // answer.
        QCOMPARE(translator.translate("Any", source.toUtf8().constData()), pseudo);
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
