// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/window_walk.h"

#include "fit/text_fit.h"
#include "platform/background_pool.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

QString windowName(const QWidget& window)
{
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.insert(window);
    return shown;
}

void closeWindow(QWidget& window)
{
    if (auto* modal = qobject_cast<QDialog*>(&window))
        modal->reject();
    else
        window.close();
}

} // namespace

void settle()
{
    backgroundPool().waitForDone(30'000);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

WindowWalk::WindowWalk(QString language, QString label) : language(std::move(language)), label(std::move(label)) {}

void WindowWalk::check(QWidget& window, const QString& moment)
{
    settle();
    take(window, moment);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->window() != &window)
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            settle();
            take(window, moment + QLatin1Char('-') + QString::number(page));
        }
        tabs->setCurrentIndex(shown);
    }
}

void WindowWalk::checkOpened(QWidget& table, const std::function<void()>& open, const QString& moment)
{
    checkOpened(table, open, moment, QString(), {});
}

void WindowWalk::checkOpened(QWidget& table, const std::function<void()>& open, const QString& moment,
                             const QString& inside, const std::function<void(QWidget&)>& answer)
{
    const QSet<QWidget*> before = shownWindows();
    // Each modal window that comes up, also inside another's own event loop, is checked once.
    auto seen = std::make_shared<QList<QPointer<QWidget>>>();
    if (QWidget* open = QApplication::activeModalWidget())
        seen->append(open);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, seen, moment, inside, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen->contains(modal))
            return;
        seen->append(modal);
        const QString name = windowName(*modal);
        check(*modal, moment + (name == moment ? QString() : QLatin1Char('-') + name));
        checkToolTips(*modal, moment + QLatin1Char('-') + name);
        // Answered once this poll has returned: Qt does not run a timer again inside its own
        // call, and what the answer opens has a loop of its own.
        QTimer::singleShot(0, modal, [modal, answer = name == inside ? answer : nullptr] {
            if (answer)
                answer(*modal);
            if (modal->isVisible())
                closeWindow(*modal);
        });
    });
    poll.start();
    open();
    // A window-modal dialog opened without a loop of its own may still be up here.
    for (int wait = 0; wait < 500 && QApplication::activeModalWidget() && !before.contains(QApplication::activeModalWidget()); ++wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    poll.stop();
    // Windows that are not modal, or a window-modal dialog the poll had no turn to see.
    for (QWidget* window : shownWindows() - before) {
        // A table made by open itself is checked by whoever made it.
        if (window == &table || !window->isVisible() || window->inherits("MainWindow"))
            continue;
        check(*window, moment);
        checkToolTips(*window, moment);
        if (answer && windowName(*window) == inside) {
            answer(*window);
            settle();
        }
        if (window->isVisible())
            closeWindow(*window);
    }
}

void WindowWalk::checkToolTips(QWidget& window, const QString& moment)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty() || !control->isVisible() || control->window() != &window)
            continue;
        QToolTip::showText(control->mapToGlobal(control->rect().center()), control->toolTip(), control);
        for (QWidget* tip : QApplication::topLevelWidgets()) {
            if (tip->isVisible() && tip->inherits("QTipLabel"))
                take(*tip, moment + QStringLiteral("-tooltip-") + control->objectName());
        }
        QToolTip::hideText();
    }
}

void WindowWalk::log() const
{
    for (const QString& line : smaller)
        qInfo().noquote() << line;
    for (const QString& line : report)
        qInfo().noquote() << line;
}

void WindowWalk::take(QWidget& window, const QString& moment)
{
    // In English every text stays exactly as written: no font made smaller to fit. In the
    // other languages a smaller font is told, for the translators to weigh a shorter word.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->property("fittingTextFitted").toBool() || control->window() != &window)
            continue;
        const QString line = QStringLiteral("%1 (%2) %3 / %4: set in %5 pt to fit")
                                 .arg(label, moment, windowName(window), control->objectName())
                                 .arg(control->font().pointSizeF());
        if (language == QLatin1String("en") && !report.contains(line))
            report << line;
        else if (!smaller.contains(line))
            smaller << line;
    }
    for (const UnfitText& unfit : unfitTexts(window)) {
        const QString line = label + QStringLiteral(" (") + moment + QStringLiteral(") ") + describe(unfit);
        if (!report.contains(line))
            report << line;
    }
    const QString shots = qEnvironmentVariable("TRIVELA_FIT_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QString name = QStringLiteral("%1-%2x-%3").arg(label, QString::number(window.devicePixelRatio()), moment);
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        window.grab().save(QStringLiteral("%1/%2.png").arg(shots, name));
    }
}
