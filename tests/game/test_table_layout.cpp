// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/picture_loader.h"
#include "game/table_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
// Builds a QString from the view's pointer and explicit length, so the view need not end in a null
// character; an empty view gives an empty QString.
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the visible caption by trying each widget class a control may be: button text, then the
// combo box's current text, then label text. Any other widget gives an empty string, so it can
// only match an empty caption in the layout.
QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

// These kinds show a pixmap, not words, so everyControlAsBuilt skips the caption check for them;
// their layout text is a picture file, which everyPictureBoxShowsItsOwnFile loads.
bool isPicture(ControlKind kind)
{
    return kind == ControlKind::CardBox || kind == ControlKind::Banner
        || kind == ControlKind::ResultPicture;
}
} // namespace

class TestTableLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test gets a freshly built table. Assigning to the
    // unique_ptr destroys the previous window and its controls. Waiting until the window is
    // exposed lets geometry, visibility and childAt checks see a mapped window.
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(tableWidth, tableHeight);
        buildTableControls(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Adds one data row per layout entry, tagged with the control's name so a failure names the
    // control. Only the row index is passed; everyControlAsBuilt looks the entry up again.
    void everyControlAsBuilt_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < tableLayout.size(); ++row)
            QTest::newRow(tableLayout[row].name.data()) << int(row);
    }

    // Place, size, caption, visibility, state, tip, font and colours of each control.
    void everyControlAsBuilt()
    {
        QFETCH(int, row);
        const ControlSpec& planned = tableLayout[std::size_t(row)];
        const auto* control = window->findChild<QWidget*>(qText(planned.name));
        QVERIFY(control);
        QCOMPARE(control->geometry(), QRect(planned.left, planned.top, planned.width, planned.height));
        if (!isPicture(planned.kind))
            QCOMPARE(captionOf(*control), qText(planned.text));
        // Visibility is judged relative to the window, so a hidden control fails even though its
        // parent is shown.
        QCOMPARE(control->isVisibleTo(window.get()), !planned.isHidden);
        QVERIFY(control->isEnabled());
        QCOMPARE(control->toolTip(), qText(planned.toolTip));

        const QFont font = control->font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        // Every kind except Label must use 8 pt.
        QCOMPARE(font.pointSizeF(), planned.kind == ControlKind::Label ? 9.75 : 8.0);
        QVERIFY(!font.bold());

        const QPalette palette = control->palette();
        if (planned.kind == ControlKind::Label) {
            QCOMPARE(palette.color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(palette.color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(static_cast<const QLabel*>(control)->alignment(), Qt::AlignCenter);
        }
        if (planned.kind == ControlKind::CardBox)
            QCOMPARE(palette.color(QPalette::Window), QColor(0, 76, 7));
        if (planned.kind == ControlKind::SoundList) {
            QCOMPARE(palette.color(QPalette::Base), QColor(Qt::black));
            QCOMPARE(palette.color(QPalette::Text), QColor(Qt::white));
            QVERIFY(static_cast<const QComboBox*>(control)->isEditable());
            // buildTableControls adds no items. The start-up test finds six entries after the
            // table opens, so the list is filled after the controls are built.
            QCOMPARE(static_cast<const QComboBox*>(control)->count(), 0);
        }
        if (planned.kind == ControlKind::Banner)
            QCOMPARE(static_cast<const QLabel*>(control)->frameWidth(), 1);
        // Labels and pictures never take the focus.
        const bool takesFocus = planned.kind == ControlKind::Button || planned.kind == ControlKind::SoundList;
        // Only the TabFocus bit is tested. TabFocus and StrongFocus both count as taking the
        // focus; NoFocus and ClickFocus do not.
        QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
    }

    // Controls are found by objectName, so each name must be non-empty and distinct. A duplicate
    // collapses in the set, which makes the set smaller than the layout's row count.
    void namesAreUniqueAndComplete()
    {
        QSet<QString> names;
        for (const ControlSpec& planned : tableLayout) {
            QVERIFY(!planned.name.empty());
            names.insert(qText(planned.name));
        }
        QCOMPARE(names.size(), qsizetype(tableLayout.size()));
    }

    // Tab walks the controls that take the focus in the order of their tab indices.
    void tabOrderFollowsTabIndex()
    {
        std::vector<const ControlSpec*> focusable;
        for (const ControlSpec& planned : tableLayout) {
            if (planned.kind == ControlKind::Button || planned.kind == ControlKind::SoundList)
                focusable.push_back(&planned);
        }
        // std::sort is not stable, so two controls with the same tab index could be checked in
        // either order.
        std::sort(focusable.begin(), focusable.end(),
                  [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
        // Starts at the control with the lowest tab index. After each comparison it steps along
        // the focus chain, skipping widgets that don't take tab focus or aren't direct children of
        // the window, such as the inner parts of a compound control.
        QWidget* current = window->findChild<QWidget*>(qText(focusable.front()->name));
        for (const ControlSpec* planned : focusable) {
            QCOMPARE(current->objectName(), qText(planned->name));
            do {
                current = current->nextInFocusChain();
            } while (!(current->focusPolicy() & Qt::TabFocus) || current->parentWidget() != window.get());
        }
    }

    void developerButtonsLieBelowTheClientArea()
    {
        // Both developer buttons must lie wholly outside the client rectangle. Any overlap with it
        // fails the test.
        for (const char* name : {"cmdTest3", "cmdTest"}) {
            const auto* button = window->findChild<QWidget*>(QLatin1String(name));
            QVERIFY(!button->geometry().intersects(QRect(0, 0, tableWidth, tableHeight)));
        }
    }

    // A shown banner lies over the lower part of its three cards, never under them.
    void bannersLieInFrontOfTheCards()
    {
        for (const char* banner : {"dealerResults", "playerResults"}) {
            const auto* box = window->findChild<QWidget*>(QLatin1String(banner));
            // Samples the three card columns 10 px below the banner's top edge. childAt returns
            // the topmost child there, so a card box stacked above the banner would be returned
            // instead.
            for (int x : {50, 150, 250}) {
                const QPoint point(x, box->geometry().top() + 10);
                QCOMPARE(window->childAt(point), box);
            }
        }
    }

    void backgroundLiesUnderEverything()
    {
        const auto* background = window->findChild<QLabel*>(QStringLiteral("tableBackground"));
        QVERIFY(background);
        QCOMPARE(background->geometry(), QRect(0, 0, 600, 549));
        // Index 0 among the window's children puts the felt lowest in the stacking order, so every
        // later sibling paints over it.
        QCOMPARE(window->children().indexOf(background), 0);
    }

    // The felt, the banners and the tags are read on worker threads while the controls are
    // made: each box still shows its own file's picture, drawn for the screen.
    void everyPictureBoxShowsItsOwnFile()
    {
        // The felt has no row in tableLayout, so its box and file are listed by hand.
        std::vector<std::pair<QString, QString>> boxes{{QStringLiteral("tableBackground"), QStringLiteral(":/art/background.gif")}};
        for (const ControlSpec& planned : tableLayout)
            if (planned.kind == ControlKind::Banner || planned.kind == ControlKind::ResultPicture)
                boxes.emplace_back(qText(planned.name), qText(planned.text));
        for (const auto& [name, file] : boxes) {
            const auto* box = window->findChild<QLabel*>(name);
            QVERIFY2(box, qPrintable(name));
            // Loads the file at the box's own device pixel ratio, as the table does for its
            // screen. QImage equality then compares size, format and every pixel.
            const QImage expected = loadPicture(file, box->devicePixelRatio()).toImage();
            QVERIFY2(!expected.isNull(), qPrintable(file));
            QCOMPARE(box->pixmap().toImage(), expected);
        }
    }

private:
    // Owns the window and, through Qt parenting, all the controls built into it.
    std::unique_ptr<QWidget> window;
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTableLayout)
#include "test_table_layout.moc"
