// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "folder_copy.h"

#include "cards/random.h"
#include "game/main_window.h"
#include "platform/data_folder.h"
#include "sound/frm_sound_manager.h"
#include "support/memory_settings_store.h"
#include "support/recording_output.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
QString builtAssetFolder()
{
    return QStringLiteral(TCP_TEST_ASSET_DIR);
}

// The number of the file a play stands for; the alert stands for the missing file.
int fileNumber(const QString& play, int missing)
{
    return play == RecordingOutput::alert ? missing : play.section(u'/', -1).chopped(4).toInt();
}
} // namespace

// The real sound manager over a copy of the Sounds folder with one file taken away in turn.
class TestMissingSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(sounds.isValid());
        seedRandom(4711);
    }

    // A full turn of a category with one file missing: the alert plays in that file's
    // place, the turn moves on past it, and every other file plays once, in turn.
    void eachCategoryWithAFileMissing_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("first"); // the numbers the category walks through
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("stored"); // the stored counter, for the two kept between runs
        QTest::addColumn<int>("requests");

        QTest::newRow("startup") << "startup" << "startup" << 1 << 35 << 9 << "9" << 2;
        QTest::newRow("startup, first run") << "startup" << "startup" << 1 << 35 << 1 << "" << 2;
        QTest::newRow("quitting, last") << "quitting" << "quitting" << 1 << 35 << 35 << "35" << 2;
        QTest::newRow("about") << "about" << "misc" << 2 << 2 << 2 << "" << 2;
        QTest::newRow("super") << "super" << "misc" << 3 << 7 << 5 << "" << 5;
        QTest::newRow("big win") << "big win" << "big win" << 1 << 35 << 1 << "" << 35;
        QTest::newRow("small win") << "small win" << "small win" << 1 << 50 << 50 << "" << 50;
        QTest::newRow("nothing") << "nothing" << "nothing" << 1 << 70 << 35 << "" << 70;
        QTest::newRow("reset creds") << "reset creds" << "reset creds" << 1 << 31 << 17 << "" << 31;
    }

    void eachCategoryWithAFileMissing()
    {
        QFETCH(QString, category);
        QFETCH(QString, folder);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, missing);
        QFETCH(QString, stored);
        QFETCH(int, requests);
        const HiddenFile hidden(sounds, folder + u'/' + QString::number(missing) + u".wav"_qs);
        QVERIFY(hidden.isValid());
        MemorySettingsStore store;
        const QString counterKey = category + u'\\';
        if (!stored.isEmpty())
            store.setGame(counterKey, stored);
        auto record = std::make_shared<RecordingOutput::Record>();
        record->readsFiles = true;
        QStringList plays;
        {
            frmSoundManager manager(store, gameDataFolder(u"Sounds"_qs),
                                    std::make_unique<RecordingOutput>(record));
            manager.setPlayStatus(true);
            for (int i = 1; i <= requests; ++i) {
                manager.pumpTheJam(category);
                plays = waitForPlays(*record, i);
                QCOMPARE(plays.size(), i);
            }
        }

        QCOMPARE(plays.count(RecordingOutput::alert), category == u"about" ? requests : 1);
        const auto next = [&](int number) { return number == last ? first : number + 1; };
        for (qsizetype i = 0; i < plays.size(); ++i) {
            const QString& play = plays[i];
            if (play != RecordingOutput::alert)
                QCOMPARE(play, sounds.folder() + folder + u'/' + play.section(u'/', -1));
            if (i > 0)
                QCOMPARE(fileNumber(play, missing), next(fileNumber(plays[i - 1], missing)));
        }
        if (!store.game(counterKey).isNull())
            QCOMPARE(store.game(counterKey).toInt(), next(fileNumber(plays.last(), missing)));
    }

    // The table starts, deals and settles as usual when its first sound cannot be played.
    void tableWithoutItsStartupSound()
    {
        const HiddenFile hidden(sounds, u"startup/1.wav"_qs);
        QVERIFY(hidden.isValid());
        QDir::setCurrent(builtAssetFolder());
        auto record = std::make_shared<RecordingOutput::Record>();
        record->readsFiles = true;
        MemorySettingsStore store;
        MainWindow table(store, [&] {
            return std::make_unique<frmSoundManager>(store, sounds.folder(),
                                                     std::make_unique<RecordingOutput>(record));
        });
        table.show();
        QCOMPARE(waitForPlays(*record, 1), QStringList{RecordingOutput::alert});
        QCOMPARE(store.game(u"startup\\"_qs), u"2"_qs);
        QCOMPARE(table.findChild<QLabel*>(u"lblCredits"_qs)->text(), u"100"_qs);
        auto* deal = table.findChild<QPushButton*>(u"cmdDeal"_qs);
        QVERIFY(deal->isEnabled());
        deal->click();
        table.findChild<QPushButton*>(u"cmdFold"_qs)->click();
        QCOMPARE(table.findChild<QLabel*>(u"lblCredits"_qs)->text(), u"90"_qs);
    }

private:
    FolderCopy sounds{builtAssetFolder(), QStringLiteral("Sounds")};
};

QTEST_MAIN(TestMissingSounds)
#include "test_missing_sounds.moc"
