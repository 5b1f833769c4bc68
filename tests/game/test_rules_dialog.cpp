// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include "play/rule_set_text.h"
#include "rules/rules_dialog.h"
#include "rules/rules_entry.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
QString rulesKey(const char* key)
{
    return MemorySettingsStore::path(storedKeys::gameApplication, QStringLiteral("Rules"), QString::fromLatin1(key));
}

// The table with its "Rules…" entry, and the dialog opened with Ctrl+R from the felt.
struct RulesAtTheTable
{
    RulesAtTheTable()
    {
        table.open();
        entry = std::make_unique<RulesEntry>(*table.window, table.store);
        QTest::keyClick(table.window.get(), Qt::Key_R, Qt::ControlModifier);
        if (!entry->dialog() || !QTest::qWaitForWindowActive(entry->dialog()))
            qFatal("Ctrl+R did not open the Rules dialog");
        waitForFigures();
    }

    RulesDialog& dialog() const { return *entry->dialog(); }
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = dialog().findChild<Control*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* line(const char* name) const { return control<QLineEdit>(name); }
    QString figures() const { return control<QLabel>("ruleFigures")->text(); }
    QString problem() const
    {
        auto* label = control<QLabel>("rulesProblem");
        return label->isVisible() ? label->text() : QString();
    }
    QPushButton* ok() const { return dialog().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    // Retypes an entry as a player would: select everything, type over it.
    void type(const char* name, const QString& text)
    {
        QLineEdit* field = line(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    bool waitForFigures() const
    {
        return QTest::qWaitFor([this] { return dialog().rules() && dialog().areFiguresShownFor(*dialog().rules()); },
                               20000);
    }

    Table table;
    std::unique_ptr<RulesEntry> entry;
};
} // namespace


// The Rules dialog, driven by keys as a player drives it, at a table whose settings live in
// memory: what it shows, what it takes, what it refuses and stores nothing of.
class TestRulesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    // The dialog opens on the rules in force with their figures; Down on the named sets
    // picks Casino, whose numbers and figures show, and Enter takes them: stored as
    // documented, and in force from the next deal.
    void pickingCasinoByKeys()
    {
        RulesAtTheTable at;
        QCOMPARE(at.control<QComboBox>("namedRules")->currentText(), QStringLiteral("This table"));
        QVERIFY2(at.figures().contains(QStringLiteral("5.1734%")), qPrintable(at.figures()));
        auto* named = at.control<QComboBox>("namedRules");
        QCOMPARE(QApplication::focusWidget(), named);
        QTest::keyClick(named, Qt::Key_Down);
        QCOMPARE(named->currentText(), QStringLiteral("Casino"));
        QCOMPARE(at.control<QComboBox>("ties")->currentText(), QStringLiteral("Push"));
        QCOMPARE(at.control<QComboBox>("pairPlusOnFold")->currentText(), QStringLiteral("Paid on the player's cards"));
        QVERIFY(at.waitForFigures());
        QVERIFY2(at.figures().contains(QStringLiteral("3.3730% of the Ante, 2.0147% of everything staked")),
                 qPrintable(at.figures()));
        QCOMPARE(at.table.store.writes, 0);
        QTest::keyClick(named, Qt::Key_Return);
        QTRY_VERIFY(!at.entry->dialog());
        QCOMPARE(at.table.window->chosenRules(), namedRules(NamedRules::Casino));
        QCOMPARE(at.table.store.values.value(rulesKey("Ties")), QStringLiteral("push"));
        QCOMPARE(at.table.store.values.value(rulesKey("AnteBonusPaid")), QStringLiteral("always"));
        QCOMPARE(at.table.store.values.value(rulesKey("PairPlusOnFold")), QStringLiteral("paid"));
        QCOMPARE(at.table.store.values.value(rulesKey("PairPlus")), QStringLiteral("40-30-6-3-1"));
    }

    // Numbers typed into a named set make custom rules, whose exact figures follow as they
    // change; OK takes them whole.
    void editingNumbers_data()
    {
        QTest::addColumn<bool>("fromCasino");
        QTest::addColumn<QStringList>("edits"); // "entry=text"
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("storedRules");
        QTest::newRow("casino, ante bonus 4-3-1") << true << QStringList{"anteBonus=4-3-1"} << "3.8255% of the Ante"
            << "ties=push bonus=always fold=paid ante=4-3-1 pairplus=40-30-6-3-1 miniroyal=0";
        QTest::newRow("Pair Plus 40-30-6-4-1") << false << QStringList{"pairPlus=40-30-6-4-1"}
            << "Pair Plus house edge: 2.3167%" << "ties=lose bonus=beating fold=lost ante=5-4-1 pairplus=40-30-6-4-1 miniroyal=0";
        QTest::newRow("40-30-5-4-1 and a mini-royal, with blanks around it") << false
            << QStringList{"pairPlus=40-30-5-4-1", "miniRoyal= 100 "} << "Pair Plus house edge: 4.4887%"
            << "ties=lose bonus=beating fold=lost ante=5-4-1 pairplus=40-30-5-4-1 miniroyal=100";
    }
    void editingNumbers()
    {
        QFETCH(bool, fromCasino);
        QFETCH(QStringList, edits);
        QFETCH(QString, figure);
        QFETCH(QString, storedRules);
        RulesAtTheTable at;
        if (fromCasino)
            QTest::keyClick(at.control<QComboBox>("namedRules"), Qt::Key_Down);
        for (const QString& edit : edits)
            at.type(edit.section(u'=', 0, 0).toLatin1().constData(), edit.section(u'=', 1));
        QCOMPARE(at.control<QComboBox>("namedRules")->currentText(), QStringLiteral("Custom"));
        QCOMPARE(at.problem(), QString());
        QVERIFY(at.ok()->isEnabled());
        QVERIFY(at.waitForFigures());
        QVERIFY2(at.figures().contains(figure), qPrintable(at.figures()));
        QTest::mouseClick(at.ok(), Qt::LeftButton);
        QTRY_VERIFY(!at.entry->dialog());
        QCOMPARE(QString::fromStdString(ruleSetText(at.table.window->chosenRules())), storedRules);
        QCOMPARE(at.table.store.values.value(rulesKey("PairPlus")), storedRules.section(u'=', 5, 5).section(u' ', 0, 0));
    }

    // A bad entry says what the entry needs, in the dialog, and OK stays closed: Enter takes
    // nothing, nothing is stored and the table keeps its rules. Mended, it is taken.
    void aBadEntryIsRefusedWithAClearMessage_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString anteBonus = QStringLiteral("The ante bonus needs three whole numbers from 0 to 1000 joined by dashes");
        const QString pairPlus = QStringLiteral("The Pair Plus needs five whole numbers from 0 to 1000 joined by dashes");
        const QString miniRoyal = QStringLiteral("The mini-royal needs a whole number from 0 to 1000");
        QTest::newRow("two ante bonus pays") << QByteArray("anteBonus") << "5-4" << anteBonus;
        QTest::newRow("an ante bonus pay that is no number") << QByteArray("anteBonus") << "5-four-1" << anteBonus;
        QTest::newRow("commas for dashes") << QByteArray("pairPlus") << "40,30,6,3,1" << pairPlus;
        QTest::newRow("a pay above 1000") << QByteArray("pairPlus") << "40-30-6-3-1001" << pairPlus;
        QTest::newRow("a negative mini-royal") << QByteArray("miniRoyal") << "-1" << miniRoyal;
        QTest::newRow("an empty mini-royal") << QByteArray("miniRoyal") << "" << miniRoyal;
    }
    void aBadEntryIsRefusedWithAClearMessage()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RulesAtTheTable at;
        const QString before = at.line(field.constData())->text();
        at.type(field.constData(), typed);
        if (typed.isEmpty())
            QTest::keyClick(at.line(field.constData()), Qt::Key_Delete);
        QVERIFY2(at.problem().startsWith(message), qPrintable(at.problem()));
        QVERIFY(!at.ok()->isEnabled());
        QVERIFY(!at.dialog().rules());
        // The figures of the rules before the bad entry are not passed off as its own.
        QVERIFY2(!at.figures().contains(QLatin1String("House edge")), qPrintable(at.figures()));
        QTest::keyClick(at.line(field.constData()), Qt::Key_Return);
        QVERIFY(at.entry->dialog() && at.dialog().isVisible());
        QCOMPARE(at.table.store.writes, 0);
        QCOMPARE(at.table.window->chosenRules(), RuleSet{});

        at.type(field.constData(), before);
        QCOMPARE(at.problem(), QString());
        QVERIFY(at.ok()->isEnabled());
        QVERIFY(at.waitForFigures());
        QVERIFY2(at.figures().startsWith(QLatin1String("House edge")), qPrintable(at.figures()));
        // Escape leaves the rules as they were, and stores nothing.
        QTest::keyClick(at.line(field.constData()), Qt::Key_Escape);
        QTRY_VERIFY(!at.entry->dialog());
        QCOMPARE(at.table.store.writes, 0);
    }

    // Tab walks the entries in the order they read, then the figures and the buttons; each
    // label's access key reaches its entry, and no two share a key.
    void keyboardOnly()
    {
        RulesAtTheTable at;
        const QList<QByteArray> order{"namedRules", "ties", "anteBonusPaid", "pairPlusOnFold",
                                      "anteBonus", "pairPlus", "miniRoyal", "ruleFigures"};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName().toLatin1(), order[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));

        const QList<std::pair<Qt::Key, QByteArray>> accessKeys{
            {Qt::Key_R, "namedRules"}, {Qt::Key_T, "ties"}, {Qt::Key_B, "anteBonusPaid"}, {Qt::Key_F, "pairPlusOnFold"},
            {Qt::Key_A, "anteBonus"},  {Qt::Key_P, "pairPlus"}, {Qt::Key_M, "miniRoyal"}};
        QSet<QChar> keys;
        for (QLabel* label : at.dialog().findChildren<QLabel*>()) {
            const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= label->text().size())
                continue;
            const QChar key = label->text()[amp + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(label->text()));
            keys.insert(key);
        }
        for (const auto& [key, name] : accessKeys) {
            at.control(name == "namedRules" ? "miniRoyal" : "namedRules")->setFocus();
            QTest::keyClick(&at.dialog(), key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName().toLatin1(), name);
        }
    }

    // A screen reader can name every control the keyboard reaches, and reads the figures
    // and the problem by their own names.
    void everyControlHasANameForAScreenReader()
    {
        RulesAtTheTable at;
        for (QWidget* widget : at.dialog().findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(at.control<QLineEdit>("pairPlus")->accessibleName(), QStringLiteral("Pair Plus"));
        QVERIFY(!at.line("anteBonus")->accessibleDescription().isEmpty());
        QCOMPARE(at.control<QLabel>("rulesProblem")->accessibleName(), QStringLiteral("Problem"));
    }
};

QTEST_MAIN(TestRulesDialog)
#include "test_rules_dialog.moc"
