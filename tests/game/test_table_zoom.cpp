// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/reset_balance_dialog.h"
#include "game/table_layout.h"
#include "platform/ini_settings_store.h"
#include "table_harness.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

// The table zoomed by the player: every place of the layout multiplied, pictures picked for
// the new size, the zoom kept in the settings file.
namespace {
QRect layoutPlace(const ControlSpec& row)
{
    return {row.left, row.top, row.width, row.height};
}

QRect times(const QRect& place, int factor)
{
    return {place.topLeft() * factor, place.size() * factor};
}

int storedZoom(const Table& table)
{
    return table.store.values.value(MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::viewSection,
                                                              storedKeys::zoom))
        .toInt();
}

// The wheel turned over the middle of a control, as the window system reports it: the event
// reaches the control under the pointer and goes up to the table from there.
void turnWheel(QWidget& over, int eighthsOfDegrees, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = over.window();
    const QPointF at = over.mapTo(window, QPointF(over.width() / 2.0, over.height() / 2.0));
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), at, window->mapToGlobal(at), QPoint(),
                                             QPoint(0, eighthsOfDegrees), modifiers);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A click where the player sees a control: whatever lies at that point of the window takes it.
void clickAt(QWidget& window, const QPoint& point)
{
    QWidget* target = window.childAt(point);
    QVERIFY2(target, "nothing at that point");
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

QPoint zoomedCentre(const char* name, qreal zoom)
{
    for (const ControlSpec& row : tableLayout) {
        if (row.name == name)
            return (QPointF(layoutPlace(row).center()) * zoom).toPoint();
    }
    qFatal("no such control");
}
} // namespace

class TestTableZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
    }

    // Ctrl with Plus, =, Minus and 0 from any control of the table, and Ctrl with the wheel
    // over the felt, a button or the sound list; the wheel alone does not zoom.
    void keysAndWheelZoomInSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<Qt::KeyboardModifiers>("wheelModifiers");
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<int>("zoom");
        const QKeySequence none;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+Plus on Deal") << 100 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 0 << ctrl << QByteArray("cmdDeal") << 125;
        QTest::newRow("Ctrl+= in the sound list") << 150 << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 0 << ctrl << QByteArray("cboPlaySounds") << 175;
        QTest::newRow("Ctrl+Plus at the top") << 300 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 0 << ctrl << QByteArray("cmdDeal") << 300;
        QTest::newRow("Ctrl+Minus on Speed") << 250 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 0 << ctrl << QByteArray("cmdSpeed") << 200;
        QTest::newRow("Ctrl+Minus at the bottom") << 100 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 0 << ctrl << QByteArray("cmdDeal") << 100;
        QTest::newRow("Ctrl+0 in the sound list") << 250 << QKeySequence(Qt::CTRL | Qt::Key_0) << 0 << ctrl << QByteArray("cboPlaySounds") << 100;
        QTest::newRow("wheel up over the felt") << 100 << none << 120 << ctrl << QByteArray("tableBackground") << 125;
        QTest::newRow("two notches down over Deal") << 200 << none << -240 << ctrl << QByteArray("cmdDeal") << 150;
        QTest::newRow("half a notch") << 200 << none << 60 << ctrl << QByteArray("cmdDeal") << 200;
        QTest::newRow("wheel over the sound list") << 100 << none << 120 << ctrl << QByteArray("cboPlaySounds") << 125;
        QTest::newRow("wheel without Ctrl") << 100 << none << 120 << Qt::KeyboardModifiers() << QByteArray("tableBackground") << 100;
    }

    void keysAndWheelZoomInSteps()
    {
        QFETCH(int, from);
        QFETCH(QKeySequence, key);
        QFETCH(int, wheel);
        QFETCH(Qt::KeyboardModifiers, wheelModifiers);
        QFETCH(QByteArray, focus);
        QFETCH(int, zoom);
        Table table;
        table.openFast().zoomTo(from);
        QWidget* control = table.control(focus.constData());
        if (!key.isEmpty()) {
            control->setFocus();
            QTest::keySequence(control, key);
        } else {
            turnWheel(*control, wheel, wheelModifiers);
        }
        QCOMPARE(table.window->zoomPercent(), zoom);
        QCOMPARE(table.window->size(), QSize(tableWidth, tableHeight) * zoom / 100);
        if (zoom != 100)
            QCOMPARE(storedZoom(table), zoom);
        // The sound level stays as it was.
        QCOMPARE(table.control<QComboBox>("cboPlaySounds")->currentIndex(), 1);
    }

    // At 200% every control lies exactly at twice its place, with its letters at twice their
    // size, its picture drawn with twice the pixels (not stretched), and a screen reader told
    // the same place.
    void at200EveryControlIsTwiceItsLayoutPlace()
    {
        Table table;
        table.openFast();
        QTest::keySequence(table.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QTest::keySequence(table.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QTest::keySequence(table.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QTest::keySequence(table.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(table.window->zoomPercent(), 200);
        QCOMPARE(table.window->size(), QSize(1200, 1096));
        QCOMPARE(table.window->minimumSize(), table.window->maximumSize());
        for (const ControlSpec& row : tableLayout) {
            QWidget* control = table.control(row.name.data());
            QCOMPARE(control->geometry(), times(layoutPlace(row), 2));
            QCOMPARE(control->font().pointSizeF(), row.kind == ControlKind::Label ? 19.5 : 16.0);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            if (control->isVisible())
                QCOMPARE(face->rect(), QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
            if (row.kind == ControlKind::ResultPicture || row.kind == ControlKind::CardBox) {
                const QPixmap picture = static_cast<QLabel*>(control)->pixmap();
                QCOMPARE(picture.deviceIndependentSize().toSize(), control->size());
                QCOMPARE(picture.size(), control->size() * control->devicePixelRatio());
            }
        }
        const auto* felt = table.control<QLabel>("tableBackground");
        QCOMPARE(felt->geometry(), QRect(0, 0, 1200, 1098));
        QCOMPARE(felt->pixmap().size(), QSize(1200, 1098) * felt->devicePixelRatio());
        QCOMPARE(table.control<QLabel>("dealerResults")->frameWidth(), 2);
    }

    // Back at 100% the table is what it was before it was zoomed, to the pixel.
    void backAt100TheTableIsAsItWas()
    {
        Table table;
        table.openFast();
        const QImage before = table.window->grab().toImage();
        table.window->zoomTo(250);
        table.window->zoomTo(100);
        QCOMPARE(table.window->size(), QSize(tableWidth, tableHeight));
        for (const ControlSpec& row : tableLayout)
            QCOMPARE(table.control(row.name.data())->geometry(), layoutPlace(row));
        QCOMPARE(table.window->grab().toImage(), before);
    }

    // A whole hand at 250%, by clicks where the controls are seen; the banners come at the
    // zoom too.
    void aHandPlayedByClicksAt250()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("0"));
        table.openFast().zoomTo(250);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        clickAt(*table.window, zoomedCentre("cmdAnteUp", 2.5));
        clickAt(*table.window, zoomedCentre("cmdPairPlusUp", 2.5));
        QCOMPARE(table.text("lblAnteBet"), "10");
        QCOMPARE(table.text("lblPairPlusBet"), "10");
        clickAt(*table.window, zoomedCentre("cmdDeal", 2.5));
        QVERIFY(table.isOpen("cmdPlay"));
        clickAt(*table.window, zoomedCentre("cmdPlay", 2.5));
        QVERIFY(table.isOpen("cmdDeal"));
        // A straight: the Pair Plus pays 6 to 1, the ante bonus 1 to 1, Ante and Play even.
        QCOMPARE(table.text("lblPairPlusWin"), "70");
        QCOMPARE(table.text("lblCredits"), "1090");
        for (const char* name : {"playerResults", "dealerResults"}) {
            auto* banner = table.control<QLabel>(name);
            QVERIFY(banner->isVisible());
            QCOMPARE(banner->size(), QSize(qRound(shownBannerWidth * 2.5), qRound(shownBannerHeight * 2.5)));
            QCOMPARE(banner->pixmap().deviceIndependentSize().toSize(), QSize(823, 140));
        }
        // Zoomed out during the showdown, the banners keep their shown size.
        table.window->zoomTo(100);
        QCOMPARE(table.control("playerResults")->size(), QSize(shownBannerWidth, shownBannerHeight));
    }

    // The zoom outlives the run in a real settings file, under a group of its own.
    void zoomSurvivesARestart()
    {
        QFile::remove(IniSettingsStore::filePath(storedKeys::gameApplication));
        {
            IniSettingsStore store;
            auto window = openTable(store);
            window->zoomTo(175);
        }
        QFile file(IniSettingsStore::filePath(storedKeys::gameApplication));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[View]\nzoom=175"));
        IniSettingsStore nextRun;
        auto window = openTable(nextRun);
        QCOMPARE(window->zoomPercent(), 175);
        QCOMPARE(window->size(), QSize(1050, 959));
    }

    // A damaged zoom opens the table at 100%, and every other value is read as usual.
    void damagedZoomMeans100_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("letters") << QByteArray("big");
        QTest::newRow("not a step") << QByteArray("137");
        QTest::newRow("too small") << QByteArray("50");
        QTest::newRow("too large") << QByteArray("100000000000");
        QTest::newRow("a fraction") << QByteArray("1.5");
    }

    void damagedZoomMeans100()
    {
        QFETCH(QByteArray, stored);
        QFile file(IniSettingsStore::filePath(storedKeys::gameApplication));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Game]\nFsec=4321\nFsound=3\n\n[View]\nzoom=" + stored + "\n");
        file.close();
        IniSettingsStore store;
        auto window = openTable(store);
        QCOMPARE(window->zoomPercent(), 100);
        QCOMPARE(window->size(), QSize(tableWidth, tableHeight));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCredits"))->text(), "4321");
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboPlaySounds"))->currentIndex(), 3);
    }

    // F11 fills the screen with the table as large as it fits, in its middle; F11 or Escape
    // gives back the window at the zoom the player chose.
    void fullScreenAndBack_data()
    {
        QTest::addColumn<QKeySequence>("back");
        QTest::newRow("F11") << QKeySequence(Qt::Key_F11);
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    }

    void fullScreenAndBack()
    {
        QFETCH(QKeySequence, back);
        Table table;
        table.openFast().zoomTo(125);
        QTest::keySequence(table.window.get(), QKeySequence(Qt::Key_F11));
        QVERIFY(table.window->isFullScreenTable());
        const QSize screen = table.window->screen()->geometry().size();
        const TableScale shown = table.window->tableScale();
        const QRect tablePlace = shown.place(QRect(0, 0, tableWidth, tableHeight));
        // As large as fits: one side fills the screen, the table is centred on the other.
        QVERIFY(tablePlace.width() == screen.width() || tablePlace.height() == screen.height());
        QVERIFY(QRect(QPoint(0, 0), screen).contains(tablePlace));
        QVERIFY(qAbs(tablePlace.left() - (screen.width() - tablePlace.right() - 1)) <= 1);
        QVERIFY(qAbs(tablePlace.top() - (screen.height() - tablePlace.bottom() - 1)) <= 1);
        QCOMPARE(table.control("cmdDeal")->geometry(), shown.place(QRect(96, 467, 65, 25)));
        // The table is as large as it fits: the zoom keys wait for the window.
        QTest::keySequence(table.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(table.window->tableScale(), shown);
        QCOMPARE(table.window->zoomPercent(), 125);

        QTest::keySequence(table.window.get(), back);
        QVERIFY(!table.window->isFullScreenTable());
        QCOMPARE(table.window->size(), QSize(750, 685));
        QCOMPARE(table.control("cmdDeal")->geometry(), QRect(120, 584, 81, 31));
    }

    // Escape is free for the table's other uses as long as it is not full screen.
    void escapeDoesNothingInAWindow()
    {
        Table table;
        table.openFast().zoomTo(150);
        QTest::keySequence(table.window.get(), QKeySequence(Qt::Key_Escape));
        QVERIFY(!table.window->isFullScreenTable());
        QCOMPARE(table.window->size(), QSize(900, 822));
    }

    // The table's dialogs are laid out at its zoom, and every other window's letters follow it
    // through the application's font; back at 100% that font is the one it was.
    void dialogsAndWindowsFollowTheZoom()
    {
        const QFont applicationFont = QApplication::font();
        Table table;
        table.openFast().zoomTo(200);
        frmResetBalance dialog(table.store);
        QCOMPARE(dialog.size(), QSize(380, 224));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("txtCreds"))->geometry(), QRect(158, 80, 146, 38));
        QCOMPARE(dialog.font().pointSizeF(), 16.0);
        QCOMPARE(QApplication::font().pointSizeF(), applicationFont.pointSizeF() * 2);
        table.window->zoomTo(100);
        QCOMPARE(QApplication::font(), applicationFont);
    }

private:
    static std::unique_ptr<MainWindow> openTable(SettingsStore& store)
    {
        auto window = std::make_unique<MainWindow>(store, [] { return std::make_unique<RecordingSoundManager>(std::make_shared<SoundLog>()); });
        window->show();
        return window;
    }

    QTemporaryDir configHome;
};

QTEST_MAIN(TestTableZoom)
#include "test_table_zoom.moc"
