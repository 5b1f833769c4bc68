// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "help/help_entry.h"
#include "help/help_window.h"
#include "support/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

// Stand-ins for the game's windows, named as they are: the handbook opens at their topic.
class StatisticsWindow : public QWidget
{
    Q_OBJECT
};
class PracticeWindow : public QWidget
{
    Q_OBJECT
};
class RulesDialog : public QDialog
{
    Q_OBJECT
};
class SessionDialog : public QDialog
{
    Q_OBJECT
};

namespace {
const QHash<QString, QString> facts{{QStringLiteral("settingsFile"), QStringLiteral("/home/a&b/<game>.ini")},
                                    {QStringLiteral("recordFile"), QStringLiteral("/data/hand-record.sqlite")}};
} // namespace

// The handbook behind F1: one complete page in each language, the facts of this machine filled
// in, and F1 opens it from wherever the table's focus is.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasTheWholeHandbook_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ctrl"); // as the language's keyboards label it
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("accessKeys");
        // The table's access keys in the language: Deal, Max Bet, Play, Fold, Reset Balance, Cash
        // Out and About.
        QTest::newRow("English") << "en" << "Ctrl" << "Contents" << "DMPFRCA";
        QTest::newRow("German") << "de" << "Strg" << "Inhalt" << "GMSPNAI";
        QTest::newRow("French") << "fr" << "Ctrl" << "Sommaire" << "DMJCNEP";
        QTest::newRow("Spanish") << "es" << "Ctrl" << "Contenido" << "RMJTNCA";
    }

    void everyLanguageHasTheWholeHandbook()
    {
        QFETCH(QString, language);
        QFETCH(QString, ctrl);
        QFETCH(QString, contents);
        QFETCH(QString, accessKeys);
        const QString html = helpPage(language, facts);
        QVERIFY(html.contains(contents));
        // Every topic has its anchor and a link to it from the contents.
        for (const char* topic : {"play", "bets", "keys", "coach", "rules", "session", "statistics", "practice",
                                  "record", "files"}) {
            QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\">").arg(QLatin1String(topic))), topic);
            QVERIFY2(html.contains(QStringLiteral("href=\"#%1\"").arg(QLatin1String(topic))), topic);
        }
        // Every key of the table.
        QVERIFY(html.contains(QStringLiteral("F1")));
        for (const QChar letter : accessKeys)
            QVERIFY2(html.contains(QStringLiteral("Alt+") + letter), qPrintable(letter));
        for (const QChar letter : QStringLiteral("HGRETPF"))
            QVERIFY2(html.contains(ctrl + QLatin1Char('+') + letter), qPrintable(letter));
        // The pay tables of the table's own rules.
        for (const char* pays : {"40 ", "30 ", "6 ", "3 ", "5 ", "4 "})
            QVERIFY2(html.contains(QLatin1String(pays)), pays);
        // The facts of this machine, escaped, and no placeholder left.
        QVERIFY(html.contains(QStringLiteral("/home/a&amp;b/&lt;game&gt;.ini")));
        QVERIFY(html.contains(QStringLiteral("/data/hand-record.sqlite")));
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("\\{\\w+\\}"))));
        QVERIFY(!html.contains(QStringLiteral("<game>")));
    }

    void aLanguageWithoutAPageGetsTheEnglishOne()
    {
        QCOMPARE(helpPage(QStringLiteral("it"), facts), helpPage(QStringLiteral("en"), facts));
        QVERIFY(!helpPage(QStringLiteral("en"), facts).isEmpty());
    }

    void f1OpensTheHandbookFromWhereverTheFocusIs()
    {
        QWidget table;
        auto* soundList = new QComboBox(&table); // editable, as the table's sound list
        soundList->setEditable(true);
        soundList->addItems({QStringLiteral("0"), QStringLiteral("1")});
        (new QVBoxLayout(&table))->addWidget(soundList);
        HelpEntry entry(table, QStringLiteral("de"), facts);
        QVERIFY(table.actions().contains(entry.action())); // in the felt's right-click menu
        QCOMPARE(entry.action()->text(), QStringLiteral("Help"));

        table.show();
        QApplication::setActiveWindow(&table);
        QVERIFY(QTest::qWaitForWindowActive(&table));
        soundList->setFocus();
        QTest::keyClick(soundList->lineEdit(), Qt::Key_F1);
        HelpWindow* help = entry.window();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("So wird gespielt")));
        QVERIFY(!help->browser()->accessibleName().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), help->browser()); // ready to be read and scrolled

        // Again from the table: the same window, not a second one.
        QApplication::setActiveWindow(&table);
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QTest::keyClick(&table, Qt::Key_F1);
        QCOMPARE(entry.window(), help);

        // Ctrl+F goes to the find field, Enter finds, Escape closes.
        QApplication::setActiveWindow(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help, QKeySequence::Find);
        auto* find = help->findChild<QLineEdit*>(QStringLiteral("helpFind"));
        QTRY_COMPARE(QApplication::focusWidget(), find);
        QTest::keyClicks(find, QStringLiteral("Drilling"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(help->browser()->textCursor().selectedText(), QStringLiteral("Drilling"));
        QTest::keyClick(find, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    void f1InsideAModalDialogOpensTheHandbookBesideIt()
    {
        // A modal dialog shadows the table's shortcuts and blocks every window but its own.
        QWidget table;
        table.resize(300, 200);
        HelpEntry entry(table, QStringLiteral("en"), facts);
        table.show();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        RulesDialog rules;
        rules.setParent(&table, Qt::Dialog);
        auto* field = new QLineEdit(&rules);
        bool opened = false;
        QPointer<HelpWindow> help;
        QPointer<QWidget> ownerWhileOpen;
        whenModalOpens([&](QWidget* dialog) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            help = entry.window();
            if (help)
                ownerWhileOpen = help->parentWidget();
            static_cast<QDialog*>(dialog)->reject();
        }, &opened);
        rules.exec();
        QVERIFY(opened);
        QVERIFY2(help, "F1 in the dialog opened no handbook");
        QCOMPARE(ownerWhileOpen.data(), &rules); // one of the dialog's windows: not blocked by it
        // The dialog closed, the handbook stays open beside the table.
        QCOMPARE(help->parentWidget(), &table);
        QVERIFY(help->isVisible());
    }

    void theHandbookStaysWithinItsScreen()
    {
        QWidget table;
        HelpEntry entry(table, QStringLiteral("en"), facts);
        table.show();
        entry.open();
        const QSize room = table.screen()->availableGeometry().size();
        QVERIFY(entry.window()->width() <= room.width() && entry.window()->height() <= room.height());
        QCOMPARE(entry.window()->size(), QSize(720, 640).boundedTo(room * 0.9));
    }

    void opensAtTheTopicOfTheWindowThatHadTheFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("topic");
        QTest::newRow("the table") << "table" << "play";
        QTest::newRow("Statistics") << "statistics" << "statistics";
        QTest::newRow("Practice") << "practice" << "practice";
        QTest::newRow("Rules") << "rules" << "rules";
        QTest::newRow("Session") << "session" << "session";
        QTest::newRow("no window") << "" << "play";
    }

    void opensAtTheTopicOfTheWindowThatHadTheFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, topic);
        QWidget table;
        StatisticsWindow statistics;
        PracticeWindow practice;
        RulesDialog rules;
        SessionDialog session;
        const QHash<QString, const QWidget*> windows{{QStringLiteral("table"), &table},
                                                     {QStringLiteral("statistics"), &statistics},
                                                     {QStringLiteral("practice"), &practice},
                                                     {QStringLiteral("rules"), &rules},
                                                     {QStringLiteral("session"), &session}};
        const QWidget* active = windows.value(window);
        QCOMPARE(HelpEntry::topicFor(active), topic);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
