// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/memory_settings_store.h"

#include "rules/rules_settings.h"

#include <QTest>

namespace {
QString rulesKey(const char* key)
{
    return MemorySettingsStore::path(storedKeys::gameApplication, QStringLiteral("Rules"), QString::fromLatin1(key));
}
} // namespace

// The [Rules] group of the settings file: what is read from it, and what is written.
class TestRulesSettings : public QObject
{
    Q_OBJECT

private slots:
    // A file from before the rules could be chosen holds no group: this table's rules, no
    // complaint, and nothing is written by reading.
    void noGroupIsThisTable()
    {
        MemorySettingsStore store;
        const StoredRules stored = readStoredRules(store);
        QCOMPARE(stored.rules, RuleSet{});
        QVERIFY(stored.damagedKeys.isEmpty());
        QCOMPARE(store.writes, 0);
    }

    // Casino rules are stored with the keys and words the file documents, and read back whole.
    void casinoRulesAreStoredAsDocumented()
    {
        MemorySettingsStore store;
        RuleSet rules = namedRules(NamedRules::Casino);
        rules.miniRoyal = 100;
        QString reason;
        QVERIFY(writeStoredRules(store, rules, &reason));
        QCOMPARE(store.values.value(rulesKey("Ties")), QStringLiteral("push"));
        QCOMPARE(store.values.value(rulesKey("AnteBonusPaid")), QStringLiteral("always"));
        QCOMPARE(store.values.value(rulesKey("PairPlusOnFold")), QStringLiteral("paid"));
        QCOMPARE(store.values.value(rulesKey("AnteBonus")), QStringLiteral("5-4-1"));
        QCOMPARE(store.values.value(rulesKey("PairPlus")), QStringLiteral("40-30-6-3-1"));
        QCOMPARE(store.values.value(rulesKey("MiniRoyal")), QStringLiteral("100"));
        const StoredRules stored = readStoredRules(store);
        QCOMPARE(stored.rules, rules);
        QVERIFY(stored.damagedKeys.isEmpty());
    }

    void damagedValuesFallBackToThisTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("ties") << "Ties" << "maybe";
        QTest::newRow("bonus paid") << "AnteBonusPaid" << "sometimes";
        QTest::newRow("fold") << "PairPlusOnFold" << "";
        QTest::newRow("short ante bonus") << "AnteBonus" << "5-4";
        QTest::newRow("negative pay") << "AnteBonus" << "5--4-1";
        QTest::newRow("long pair plus") << "PairPlus" << "40-30-6-3-1-1";
        QTest::newRow("pay past the largest") << "PairPlus" << "1001-30-6-3-1";
        QTest::newRow("mini-royal letters") << "MiniRoyal" << "ten";
        QTest::newRow("mini-royal past the largest") << "MiniRoyal" << "1001";
    }

    // One value that cannot be read puts the whole set back to this table's rules (never a
    // mix of the stored and the default), and names the key, so that the game can say so.
    void damagedValuesFallBackToThisTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        MemorySettingsStore store;
        QVERIFY(writeStoredRules(store, namedRules(NamedRules::Casino), nullptr));
        store.values.insert(rulesKey(key.toLatin1().constData()), value);
        const StoredRules stored = readStoredRules(store);
        QCOMPARE(stored.rules, RuleSet{});
        QCOMPARE(stored.damagedKeys, QStringList{key});
    }

    // A write the store refuses is reported with its reason.
    void aRefusedWriteIsReported()
    {
        MemorySettingsStore store;
        store.refuseWrites(storedKeys::gameApplication, QStringLiteral("Rules"), QStringLiteral("PairPlus"));
        QString reason;
        QVERIFY(!writeStoredRules(store, namedRules(NamedRules::Casino), &reason));
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_MAIN(TestRulesSettings)
#include "test_rules_settings.moc"
