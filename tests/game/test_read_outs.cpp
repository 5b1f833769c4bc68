// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include "game/read_out.h"
#include "game/table_layout.h"

#include <QImage>

namespace {
// A plain label dressed as the read-out, to draw the same text the way Qt draws it.
QImage plainLabelPicture(const QLabel& readOut, const QString& text)
{
    QLabel plain(text);
    plain.setFont(readOut.font());
    plain.setPalette(readOut.palette());
    plain.setAutoFillBackground(true);
    plain.setAlignment(readOut.alignment());
    plain.setFixedSize(readOut.size());
    return plain.grab().toImage();
}

// Whether a column of the picture holds only the box's white.
bool isColumnBlank(const QImage& picture, int x)
{
    for (int y = 0; y < picture.height(); ++y)
        if (picture.pixelColor(x, y) != QColor(Qt::white))
            return false;
    return true;
}
} // namespace

// The table's red-on-white read-outs keep their boxes. A number that fits is drawn as a
// plain label draws it; one too long for its box (a balance of ten digits) is drawn smaller,
// never cut.
class TestReadOuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void numbersThatFitLookAsEver()
    {
        Table table;
        table.open();
        for (const ControlSpec& control : tableLayout) {
            if (control.kind != ControlKind::Label)
                continue;
            auto* readOut = table.control<QLabel>(control.name.data());
            QVERIFY(qobject_cast<ReadOut*>(readOut) != nullptr);
            for (const QString& text : {readOut->text(), QStringLiteral("0"), QStringLiteral("95"),
                                        QStringLiteral("-300")}) {
                readOut->setText(text);
                QCOMPARE(readOut->grab().toImage(), plainLabelPicture(*readOut, text));
            }
        }
    }

    void aLongBalanceShowsEveryDigit_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::newRow("the largest") << "2147483647";
        QTest::newRow("the smallest") << "-2147483648";
        QTest::newRow("eight digits") << "12345678";
    }

    void aLongBalanceShowsEveryDigit()
    {
        QFETCH(QString, balance);
        Table table(balance, QString());
        table.open();
        auto* credits = table.control<QLabel>("lblCredits");
        QCOMPARE(credits->text(), balance);
        const QRect box = credits->geometry();
        QCOMPARE(box, QRect(416, 421, 65, 17)); // the box is the layout's
        // Cut text would run into both edges of the box; fitted, it leaves them blank.
        const QImage shown = credits->grab().toImage();
        QVERIFY(isColumnBlank(shown, 0));
        QVERIFY(isColumnBlank(shown, shown.width() - 1));
        const QFont fitted = fittedFont(credits->font(), balance, credits->contentsRect().width() - 2);
        QVERIFY(QFontMetricsF(fitted).horizontalAdvance(balance) <= credits->contentsRect().width() - 2);
        QVERIFY(fitted.pointSizeF() >= 7.0); // still legible
    }
};

QTEST_MAIN(TestReadOuts)
#include "test_read_outs.moc"
