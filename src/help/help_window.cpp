// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "help/help_window.h"

#include "platform/window_placement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

QString helpPage(const QString& language, const QHash<QString, QString>& facts)
{
    // The language code picks the resource page, so "de" reads ":/help/de.html".
    QFile file(QStringLiteral(":/help/%1.html").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        file.setFileName(QStringLiteral(":/help/en.html"));
    // When the first open succeeded the file is already open and no second open is tried; when the
    // English page fails as well, an empty page is returned.
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return QString();
    QString html = QString::fromUtf8(file.readAll());
    // Every "{key}" of a fact is replaced wherever it appears, and a value is HTML-escaped so that
    // a path with "<" or "&" shows as text; a placeholder with no fact stays as written.
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        html.replace(QLatin1Char('{') + fact.key() + QLatin1Char('}'), fact.value().toHtmlEscaped());
    return html;
}

HelpWindow::HelpWindow(const QString& language, const QHash<QString, QString>& facts, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , page(new QTextBrowser(this))
    , findText(new QLineEdit(this))
    , findResult(new QLabel(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Trivela Three Card Poker Help"));
    resize(720, 640);
    // Called right after the default size is set, so a small screen shrinks the window before it
    // is first shown.
    fitScreen();

    page->setObjectName(QStringLiteral("helpPage"));
    page->setAccessibleName(tr("Help"));
    // Links are not handed to the desktop: the browser follows only the page's own links.
    page->setOpenExternalLinks(false);
    page->setHtml(helpPage(language, facts));

    auto* findLabel = new QLabel(tr("&Find:"), this);
    findLabel->setBuddy(findText);
    findText->setObjectName(QStringLiteral("helpFind"));
    findText->setAccessibleName(tr("Find in help"));
    findText->setClearButtonEnabled(true);
    auto* next = new QPushButton(tr("&Next"), this);
    auto* previous = new QPushButton(tr("&Previous"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    findResult->setAccessibleName(tr("Find result"));

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(findText, 1);
    findRow->addWidget(next);
    findRow->addWidget(previous);
    findRow->addWidget(findResult);
    findRow->addStretch();
    findRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    layout->addLayout(findRow);

    connect(findText, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(next, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The platform's Find key puts the focus in the find field with its text selected, so typing
    // replaces the last search.
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        findText->setFocus(Qt::ShortcutFocusReason);
        findText->selectAll();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Tab leads from the page to the find field.
    setTabOrder(page, findText);
}

void HelpWindow::fitScreen()
{
    // 720 x 640 where there is room; on a small or strongly scaled screen no larger than nine
    // tenths of what the screen leaves free, so that its title bar and its buttons stay in sight.
    const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
    // With no screen known the size is left as it is.
    if (!where)
        return;
    // For example, 1280 x 700 free gives room for 1152 x 630, so 720 x 640 becomes 720 x 630.
    const QSize room = where->availableGeometry().size() * 0.9;
    resize(size().boundedTo(room));
}

void HelpWindow::showTopic(const QString& topic)
{
    // Fitted again at every showing, because the window it belongs to may now be on another
    // screen.
    fitScreen();
    // An empty topic, asked for from the help window itself, keeps the page where it is.
    if (!topic.isEmpty())
        page->scrollToAnchor(topic);
    // Beside the table, on its screen, the first time, as Statistics and Practice open.
    showBesideTable(*this, isPlaced);
    activateWindow();
    // The focus goes to the page so that the arrow and page keys scroll it at once.
    page->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::find(bool backward)
{
    const QString text = findText->text();
    if (text.isEmpty())
        return;
    // With no flags the search runs forward from the cursor.
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = page->find(text, flags);
    if (!found) {
        // Round the page once, from the other end.
        QTextCursor cursor = page->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        page->setTextCursor(cursor);
        // A match that lies behind the cursor is still found on this second pass; wrapping happens
        // only once per call.
        found = page->find(text, flags);
    }
    // The label is cleared on a match and reads "Not found" only when both passes failed.
    findResult->setText(found ? QString() : tr("Not found"));
}
