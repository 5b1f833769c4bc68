// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/balance_entry.h"

#include <QTest>

#include <clocale>

// Which texts the Reset Balance dialog takes as a number, and what they become.
class TestBalanceEntry : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed text, the expected verdict name and, for accepted or too-large
    // entries, the resulting balance.
    void decidesEveryEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("balance");

        const QString notANumber = QStringLiteral("not a number");
        const QString negative = QStringLiteral("negative");
        const QString accepted = QStringLiteral("accepted");
        const QString tooLarge = QStringLiteral("too large");

        // Not numbers: the player is asked to try again.
        for (const char* text : {"", "   ", "abc", "12abc", "1,000", "1 000", "12,5", "$5", "0x10",
                                 "inf", "nan", ".", "-", "+", "--5", "+-5", "1e", "e5", "1.2.3", "5e+"})
            QTest::newRow(text[0] ? text : "(empty)") << QString::fromLatin1(text) << notANumber << 0;
        // Digits outside ASCII, such as full-width ones, are not read as a number.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << notANumber << 0;

        // Plain decimals with blanks, sign, point and exponent.
        QTest::newRow("zero") << "0" << accepted << 0;
        QTest::newRow("whole") << "2500" << accepted << 2500;
        QTest::newRow("blanks around") << "  42  " << accepted << 42;
        QTest::newRow("tab before") << "\t7" << accepted << 7;
        QTest::newRow("plus sign") << "+15" << accepted << 15;
        QTest::newRow("leading zeros") << "007" << accepted << 7;
        // Accepted decimals are rounded to a whole balance, so .5 becomes 0 under the halves rule
        // below.
        QTest::newRow("point first") << ".5" << accepted << 0;
        QTest::newRow("point last") << "5." << accepted << 5;
        QTest::newRow("exponent") << "1e3" << accepted << 1000;
        QTest::newRow("exponent with point") << "1.5E2" << accepted << 150;
        QTest::newRow("negative exponent") << "2e-1" << accepted << 0;
        // A value too small for a double still parses, as 0, rather than being refused.
        QTest::newRow("tiny beyond a double") << "1e-400" << accepted << 0;
        QTest::newRow("zero with a huge exponent") << "0e999999999" << accepted << 0;
        QTest::newRow("largest balance") << "2147483647" << accepted << 2147483647;

        // Halves go to the even neighbour, and the rounded value decides the sign.
        QTest::newRow("2.5") << "2.5" << accepted << 2;
        // 3.5 goes up to the even 4, while 2.5 goes down to the even 2.
        QTest::newRow("3.5") << "3.5" << accepted << 4;
        QTest::newRow("0.5") << "0.5" << accepted << 0;
        QTest::newRow("-0.4") << "-0.4" << accepted << 0;
        // -0.5 rounds to zero, so it is accepted, because the sign is judged after rounding.
        QTest::newRow("-0.5") << "-0.5" << accepted << 0;
        // 2147483646.5 rounds down to the even 2147483646 and stays in range.
        QTest::newRow("2147483646.5") << "2147483646.5" << accepted << 2147483646;
        // -0.6 rounds to -1 and only then counts as negative.
        QTest::newRow("-0.6") << "-0.6" << negative << 0;
        QTest::newRow("-5") << "-5" << negative << 0;

        // Beyond 32 bits on either side: the fallback balance.
        QTest::newRow("three thousand million") << "3000000000" << tooLarge << 10000;
        QTest::newRow("minus three thousand million") << "-3000000000" << tooLarge << 10000;
        // 2147483647.5 sits halfway and rounds to the even 2147483648, one past the 32-bit
        // maximum, so it is too large.
        QTest::newRow("2147483647.5 rounds past") << "2147483647.5" << tooLarge << 10000;
        // A value out of double range still counts as too large, not as not-a-number.
        QTest::newRow("huge beyond a double") << "1e400" << tooLarge << 10000;
        QTest::newRow("minus huge") << "-1e400" << tooLarge << 10000;
    }

    void decidesEveryEntry()
    {
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        // The text goes in as UTF-8 bytes, so the full-width row reaches the parser as multi-byte
        // characters.
        const QByteArray utf8 = text.toUtf8();
        const BalanceEntry entry = parseBalanceEntry(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        // These names are indexed by the verdict's enumerator value, so they must stay in the
        // enumerators' order.
        const char* const names[] = {"not a number", "negative", "accepted", "too large"};
        QCOMPARE(QString::fromLatin1(names[static_cast<int>(entry.verdict)]), verdict);
        // Only accepted and too-large entries carry a balance worth checking; too-large ones
        // report the fallback of 10000.
        if (entry.verdict == BalanceEntryVerdict::Accepted || entry.verdict == BalanceEntryVerdict::TooLarge)
            QTEST(int(entry.balance), "balance");
    }

    // The C library's decimal point follows the locale. Switching to German checks that the parser
    // still reads "." and refuses ",".
    void ignoresTheSystemLocale()
    {
        // A German locale writes 2,5; the game reads the same text the same way everywhere.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("no German locale installed here");
        QCOMPARE(parseBalanceEntry("2.5").balance, 2);
        QCOMPARE(parseBalanceEntry("2,5").verdict, BalanceEntryVerdict::NotANumber);
        // Puts the C locale back so later slots run under the usual settings.
        std::setlocale(LC_ALL, "C");
    }
};

QTEST_APPLESS_MAIN(TestBalanceEntry)
#include "test_balance_entry.moc"
