// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/text_fit.h"
#include "platform/fitting_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString fitsWell = QStringLiteral("&Deal");
const QString tooLong = QStringLiteral("[&\u00d0\u00e9\u00e0\u013c\u00e9\u00f1 \u00ee\u00f1 \u00e0\u013c\u013c~~~]");

QStringList unfit(const QWidget& window)
{
    QStringList found;
    for (const UnfitText& text : unfitTexts(window))
        found << describe(text);
    return found;
}

// A window of fixed size without a layout, as the table is, in the table's font.
struct FixedWindow
{
    FixedWindow()
    {
        window.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        window.resize(300, 200);
    }
    void show()
    {
        keepTextsInBoxes(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
};
} // namespace

// Controls of a fixed size keep every text that fits exactly as it is, and fit a longer one by
// a smaller font (a label by wrapping first), giving the control its own font back when its
// text fits again.
class TestFittingText : public QObject
{
    Q_OBJECT

private slots:
    void aTextThatFitsIsLeftAsItIs()
    {
        FixedWindow fixed;
        auto* button = new QPushButton(fitsWell, &fixed.window);
        button->setGeometry(10, 10, 65, 25);
        auto* readOut = new QLabel(QStringLiteral("1000"), &fixed.window);
        const QFont arial(QStringLiteral("Liberation Sans"), 9);
        readOut->setFont(arial);
        readOut->setGeometry(10, 50, 65, 17);
        fixed.show();
        QVERIFY(!button->testAttribute(Qt::WA_SetFont));
        QCOMPARE(readOut->font(), arial);
        QVERIFY(!button->property("fittingTextFitted").toBool());
        QVERIFY(!readOut->property("fittingTextFitted").toBool());
    }

    void aLongerTextGetsASmallerFontAndTheOwnOneBack()
    {
        FixedWindow fixed;
        auto* button = new QPushButton(fitsWell, &fixed.window);
        button->setObjectName(QStringLiteral("cmdDeal"));
        button->setGeometry(10, 10, 80, 25);
        fixed.show();
        QVERIFY(unfit(fixed.window).isEmpty());

        button->setText(tooLong);
        QTRY_VERIFY(button->testAttribute(Qt::WA_SetFont)); // fitted once the window lays out again
        QVERIFY(button->font().pointSizeF() < fixed.window.font().pointSizeF());
        QVERIFY2(unfit(fixed.window).isEmpty(), qPrintable(unfit(fixed.window).join(QLatin1Char('\n'))));

        button->setText(fitsWell);
        QTRY_VERIFY(!button->testAttribute(Qt::WA_SetFont)); // follows the window's font again
        QCOMPARE(button->font(), fixed.window.font());
    }

    // A text is measured again only when something it is fitted by changes: a larger font
    // from the window (the table's zoom) is one, though the text stays the same.
    void aLargerWindowFontFitsTheSameTextAgain()
    {
        FixedWindow fixed;
        auto* button = new QPushButton(fitsWell, &fixed.window);
        button->setGeometry(10, 10, 60, 25);
        fixed.show();
        QVERIFY(!button->testAttribute(Qt::WA_SetFont));

        fixed.window.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
        QTRY_VERIFY(button->testAttribute(Qt::WA_SetFont));
        QVERIFY(button->font().pointSizeF() < 20);
        QVERIFY2(unfit(fixed.window).isEmpty(), qPrintable(unfit(fixed.window).join(QLatin1Char('\n'))));
    }

    void aLabelWrapsWhereItsBoxHasRoomForTwoLines()
    {
        FixedWindow fixed;
        auto* label = new QLabel(QStringLiteral("Enter your new balance:"), &fixed.window);
        label->setGeometry(10, 10, 129, 34);
        fixed.show();
        label->setText(QStringLiteral("Geben Sie Ihren neuen Kontostand ein:"));
        QTRY_VERIFY(label->wordWrap());
        QCOMPARE(label->font(), fixed.window.font()); // two lines at the same size
        QVERIFY2(unfit(fixed.window).isEmpty(), qPrintable(unfit(fixed.window).join(QLatin1Char('\n'))));
        label->setText(QStringLiteral("Enter your new balance:"));
        QTRY_VERIFY(!label->wordWrap());
    }

    void aListFitsItsLongestItem()
    {
        // The table's sound list: its items are filled in at start-up, before the table shows.
        FixedWindow fixed;
        auto* list = new QComboBox(&fixed.window);
        list->setEditable(true);
        list->setGeometry(10, 10, 81, 21);
        keepTextsInBoxes(fixed.window);
        list->addItems({QStringLiteral("[0 - \u1e3e\u00fb\u0163\u00e9~~]"), QStringLiteral("5")});
        fixed.show();
        QVERIFY(list->property("fittingTextFitted").toBool());
        QVERIFY2(unfit(fixed.window).isEmpty(), qPrintable(unfit(fixed.window).join(QLatin1Char('\n'))));
    }

    void aTextTooLongForAnySizeIsLogged()
    {
        FixedWindow fixed;
        auto* button = new QPushButton(fitsWell, &fixed.window);
        button->setGeometry(10, 10, 40, 25);
        button->setObjectName(QStringLiteral("narrow"));
        fixed.window.setObjectName(QStringLiteral("table"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("table/narrow.*does not fit")));
        button->setText(QStringLiteral("Nouvelle main"));
        fixed.show();
    }

    void aPaintedTextGetsTheLargestFontThatFits()
    {
        const QFont font(QStringLiteral("Liberation Sans"), 12);
        QCOMPARE(fontToFit(font, QStringLiteral("Pair"), {200, 30}, 0, QStringLiteral("banner")), font);
        const QFont smaller = fontToFit(font, QStringLiteral("Straight Flush"), {90, 30}, 0, QStringLiteral("banner"));
        QVERIFY(smaller.pointSizeF() < font.pointSizeF());
        QVERIFY(QFontMetrics(smaller).horizontalAdvance(QStringLiteral("Straight Flush")) <= 90);
    }
};

QTEST_MAIN(TestFittingText)
#include "test_fitting_text.moc"
