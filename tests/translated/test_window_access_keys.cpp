// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/spoken_language.h"
#include "practice/practice_window.h"
#include "rules/rules_dialog.h"
#include "session/session_dialog.h"
#include "statistics/statistics_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {
// The access key of a text: the letter after a single '&'; none for "&&" or no '&'.
QChar accessKey(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('&'))
            continue;
        if (text.at(at + 1) == QLatin1Char('&')) {
            ++at;
            continue;
        }
        return text.at(at + 1).toLower();
    }
    return {};
}

// Every text of the window that carries an access key, with the key: buttons, labels of a
// field, and the pages' tabs.
std::multimap<QChar, QString> accessKeys(const QWidget& window)
{
    std::multimap<QChar, QString> keys;
    const auto add = [&](const QString& text) {
        if (const QChar key = accessKey(text); !key.isNull())
            keys.emplace(key, text);
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            add(label->text());
    for (const QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(tabs->tabText(tab));
    return keys;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
} // namespace

Q_DECLARE_METATYPE(WindowMaker)

// The windows beside the table, in every language the game speaks: each access key is
// pressed by one control only, and every control that has one in English keeps one.
class TestWindowAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void eachKeyPressesOneControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<WindowMaker>("make");
        const std::pair<const char*, WindowMaker> windows[] = {
            {"Statistics", [] { return std::make_unique<StatisticsWindow>(); }},
            {"Practice", [] { return std::make_unique<PracticeWindow>(nullptr); }},
            {"Rules", [] { return std::make_unique<RulesDialog>(RuleSet{}); }},
            {"Session", [] { return std::make_unique<SessionDialog>(QStringLiteral("figures"), SessionSettings{}); }},
        };
        for (const char* language : {"en", "de", "fr", "es"})
            for (const auto& [name, make] : windows)
                QTest::addRow("%s %s", name, language) << QString::fromLatin1(language) << make;
    }

    void eachKeyPressesOneControl()
    {
        QFETCH(QString, language);
        QFETCH(WindowMaker, make);
        std::size_t englishKeys = 0;
        {
            const std::unique_ptr<QWidget> english = make();
            englishKeys = accessKeys(*english).size();
        }
        const SpokenLanguage spoken(language);
        QVERIFY2(spoken.missing.isEmpty(), qPrintable(spoken.missing.join(QLatin1Char(' '))));
        const std::unique_ptr<QWidget> window = make();
        const std::multimap<QChar, QString> keys = accessKeys(*window);
        QStringList clashes;
        for (auto key = keys.begin(); key != keys.end(); key = keys.upper_bound(key->first)) {
            if (keys.count(key->first) < 2)
                continue;
            const auto [first, last] = keys.equal_range(key->first);
            for (auto each = first; each != last; ++each)
                clashes << each->second;
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(" | "))));
        QCOMPARE(keys.size(), englishKeys);
    }
};

QTEST_MAIN(TestWindowAccessKeys)
#include "test_window_access_keys.moc"
