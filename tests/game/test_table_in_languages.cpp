// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include "support/speaking.h"

namespace {
// Returns the accessible description of the named button; the tests read it as the news a screen
// reader is given, so it must hold the translated sentence.
QString description(const Table& table, const char* button)
{
    return table.button(button)->accessibleDescription();
}

// Returns the label's "pictureFile" property, which the assertions below compare with resource
// paths and file names of the pictures the table paints.
QString pictureFile(const Table& table, const char* box)
{
    return table.control<QLabel>(box)->property("pictureFile").toString();
}
} // namespace

// The table in the player's language: its captions, what a screen reader hears of a hand, its
// amounts and its painted words. The stored values stay as they are in every language.
class TestTableInLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Every case runs from the built asset folder, because the picture files below are found
    // relative to it; if the folder can't be entered, the whole run stops before any table opens.
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void aGermanHandIsToldInGerman_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<bool>("isFolded");
        QTest::addColumn<QString>("dealNews");
        QTest::addColumn<QString>("resultNews");
        QTest::addColumn<QString>("credits");
        // Amounts use the German thousands separator: the balance starts at 10.000 and a 15 win
        // shows as 10.015. The same number appears in the result news and on lblCredits.
        QTest::newRow("won") << "9h 9d 3s" << "Kd 8c 2h" << false
                             << "Ihre Karten: Herz-Neun, Karo-Neun, Pik-Drei: Paar"
                             << "Dealer: K\u00f6nig hoch. Spieler: Paar. Sie haben 15 gewonnen. Guthaben 10.015."
                             << "10.015";
        QTest::newRow("dealer did not qualify")
            << "As 10h Kd" << "Jc 7d 4s" << false << "Ihre Karten: Pik-Ass, Herz-Zehn, Karo-K\u00f6nig: Ass hoch"
            << "Dealer: Nicht qualifiziert. Spieler: Ass hoch. Ihre Eins\u00e4tze kamen zur\u00fcck. Guthaben 10.000."
            << "10.000";
        // After a fold the news names the loss of 10 and then tells the dealer's hidden cards,
        // leaving 9.990.
        QTest::newRow("folded") << "Kc 5s 2c" << "Qh Qs 4d" << true
                                << "Ihre Karten: Kreuz-K\u00f6nig, Pik-F\u00fcnf, Kreuz-Zwei: K\u00f6nig hoch"
                                << "Sie haben gepasst und 10 verloren. Karten des Dealers: Herz-Dame, Pik-Dame, "
                                   "Karo-Vier. Guthaben 9.990."
                                << "9.990";
    }

    void aGermanHandIsToldInGerman()
    {
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(bool, isFolded);
        QFETCH(QString, dealNews);
        QFETCH(QString, resultNews);
        QFETCH(QString, credits);
        const Speaking german(QStringLiteral("de"));
        // Fails at once if the German translation isn't present; otherwise every string comparison
        // below would fail in English instead.
        QVERIFY(german.isInstalled());
        Table table(QStringLiteral("10000"), QStringLiteral("1"));
        table.openFast();
        // Checked before any hand, so the German formatting shows on the opening balance as well
        // as on the result.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("10.000"));
        // Scripts the next deal: the player's three cards, then the dealer's.
        table.draw.deal(player.toStdString(), dealer.toStdString());

        // By the German access keys, each pressing its button a moment later: Geben, then
        // Spielen or Passen.
        QTest::keyClick(table.window->focusWidget(), Qt::Key_G, Qt::AltModifier);
        // The access key's click lands a moment later, so the test polls until Play's description
        // carries the dealt hand.
        QTRY_COMPARE(description(table, "cmdPlay"), dealNews);
        QTest::keyClick(table.window->focusWidget(), isFolded ? Qt::Key_P : Qt::Key_S, Qt::AltModifier);
        // The result news goes on Deal's description, since Deal is the button the keyboard goes
        // to next.
        QTRY_COMPARE(description(table, "cmdDeal"), resultNews);
        QCOMPARE(table.text("lblCredits"), credits);
    }

    // The banners and tags show the German pictures and say German names.
    void germanPicturesSayGermanWords()
    {
        const Speaking german(QStringLiteral("de"));
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.draw.deal("As 10h Kd", "Jc 7d 4s");
        table.click("cmdDeal");
        table.click("cmdPlay");
        QVERIFY(table.isShown("picAnteDNQ"));
        // German pictures come from the ":/art/de/" resources, both the banner and the table
        // background.
        QCOMPARE(pictureFile(table, "picAnteDNQ"), QStringLiteral(":/art/de/dnq.gif"));
        QCOMPARE(pictureFile(table, "tableBackground"), QStringLiteral(":/art/de/background.gif"));
        QCOMPARE(table.control("picAnteDNQ")->toolTip(), QStringLiteral("Dealer nicht qualifiziert"));
        // Only the ending is fixed, as the card pictures are files under the asset folder, not
        // resources.
        QVERIFY(pictureFile(table, "dealerResults").endsWith(QLatin1String("/Cards/de/Did Not Qualify.gif")));
        QVERIFY(pictureFile(table, "playerResults").endsWith(QLatin1String("/Cards/de/Ace High.gif")));
        QCOMPARE(table.control("playerResults")->accessibleName(), QStringLiteral("Spieler: Ass hoch"));
    }

    // Every caption of the table is the language's own, and no two buttons share an access key.
    void captionsAreTranslatedWithUniqueAccessKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
        QTest::newRow("Spanish") << "es";
    }

    void captionsAreTranslatedWithUniqueAccessKeys()
    {
        QFETCH(QString, language);
        // An English table is opened first only to collect its captions, for comparison with the
        // translated ones.
        Table english;
        english.open();
        QStringList englishCaptions;
        for (const QPushButton* button : english.window->findChildren<QPushButton*>())
            englishCaptions << button->text();

        const Speaking speaking(language);
        Table table;
        table.open();
        QStringList keys;
        for (const QPushButton* button : table.window->findChildren<QPushButton*>()) {
            const QString caption = button->text();
            // Skips hidden buttons and the bet steppers, whose "+ +" and "-- --" captions read the
            // same in every language.
            if (!button->isVisibleTo(table.window.get()) || caption.contains(QLatin1String("+ +"))
                || caption.contains(QLatin1String("-- --")))
                continue;
            // A caption still equal to an English one fails, unless it is "TEST".
            QVERIFY2(!englishCaptions.contains(caption) || caption == QLatin1String("TEST"), qPrintable(caption));
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            if (amp < 0)
                continue;
            // The access key is the character after the first '&'. It is lowercased, so "&S" and
            // "&s" count as one key and clash.
            const QString key = caption.mid(amp + 1, 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(caption));
            keys << key;
        }
        // Exactly seven visible buttons must carry an access key in each language.
        QCOMPARE(keys.size(), 7);
    }
};

QTEST_MAIN(TestTableInLanguages)
#include "test_table_in_languages.moc"
