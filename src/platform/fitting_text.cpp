// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/fitting_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(textFit, "trivela.fit")

namespace {

// Seven tenths of the size in steps of a twentieth: 8 pt reaches 5.6 pt, still read at a glance.
constexpr int steps = 6;
constexpr qreal stepShare = 0.05;

QFont stepDown(const QFont& font, int step)
{
    QFont smaller = font;
    const qreal share = 1.0 - step * stepShare;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(font.pointSizeF() * share);
    else
        smaller.setPixelSize(std::max(1, qRound(font.pixelSize() * share)));
    return smaller;
}

bool fits(QSize needed, QSize box)
{
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QSize textSize(const QFont& font, const QString& text, int width, bool isWrapped)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (isWrapped)
            document.setTextWidth(width);
        return QSize(qCeil(isWrapped ? document.idealWidth() : document.size().width()), qCeil(document.size().height()));
    }
    const QFontMetrics metrics(font);
    if (!isWrapped)
        return metrics.size(Qt::TextShowMnemonic, text);
    return metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, text).size();
}

// The largest of font and its smaller steps in which text fits box, or none.
std::optional<QFont> largestFitting(const QFont& font, const QString& text, QSize box, int flags)
{
    const bool isWrapped = flags & Qt::TextWordWrap;
    for (int step = 0; step <= steps; ++step) {
        const QFont candidate = stepDown(font, step);
        const QFontMetrics metrics(candidate);
        const QSize needed = isWrapped ? metrics.boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX), flags, text).size()
                                       : metrics.size(flags, text);
        if (fits(needed, box))
            return step == 0 ? font : candidate;
    }
    return std::nullopt;
}

// One line of plain text in a label's box: across, the line as the label's alignment places it;
// up and down, the ink of its glyphs within the line. A tall font in a box just tall enough
// loses nothing but the empty top and bottom of its line.
bool lineFits(const QLabel& label, const QFont& font, const QRect& inside)
{
    const QFontMetrics metrics(font);
    const int mnemonic = label.buddy() ? Qt::TextShowMnemonic : 0;
    const QRect line = metrics.boundingRect(inside, int(label.alignment()) | mnemonic, label.text());
    if (line.width() > inside.width())
        return false;
    const int baseline = line.top() + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(label.text());
    int bottom = baseline + ink.bottom();
    if (font.underline() || mnemonic)
        bottom = std::max(bottom, baseline + metrics.underlinePos() + metrics.lineWidth());
    return std::max(line.top(), baseline + ink.top()) >= inside.top() && std::min(line.bottom(), bottom) <= inside.bottom();
}

bool isPlainLine(const QLabel& label)
{
    return !label.text().contains(QLatin1Char('\n'))
        && (label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())));
}

QString nameOf(const QWidget& widget)
{
    const QWidget* window = widget.window();
    return (window ? window->objectName() + QLatin1Char('/') : QString()) + widget.objectName();
}

// What a control had before it was first fitted is kept on it: a text that fits again gets it
// back, and an inherited font (kept as an empty one) follows its window's again.
const char* const fittedProperty = "fittingTextFitted";
const char* const ownFontProperty = "fittingTextOwnFont";
const char* const ownWrapProperty = "fittingTextOwnWrap";

bool isFitted(const QWidget& control)
{
    return control.property(fittedProperty).toBool();
}

QFont ownFont(const QWidget& control)
{
    if (!isFitted(control))
        return control.font();
    const QFont own = control.property(ownFontProperty).value<QFont>();
    return control.parentWidget() ? own.resolve(control.parentWidget()->font()) : own;
}

bool ownWrap(const QLabel& label)
{
    return isFitted(label) ? label.property(ownWrapProperty).toBool() : label.wordWrap();
}

// Gives the control back what it had when its own font fits, else the smaller one.
void wear(QWidget& control, const QFont& font, bool isOwn)
{
    if (isOwn) {
        if (isFitted(control)) {
            control.setFont(control.property(ownFontProperty).value<QFont>());
            if (auto* label = qobject_cast<QLabel*>(&control))
                label->setWordWrap(control.property(ownWrapProperty).toBool());
            control.setProperty(fittedProperty, false);
        }
        return;
    }
    if (!isFitted(control)) {
        control.setProperty(ownFontProperty, control.testAttribute(Qt::WA_SetFont) ? control.font() : QFont());
        if (auto* label = qobject_cast<QLabel*>(&control))
            control.setProperty(ownWrapProperty, label->wordWrap());
        control.setProperty(fittedProperty, true);
    }
    if (control.font() != font)
        control.setFont(font);
}

// Said once for each text a control is given that cannot fit.
void warnOnce(QWidget& control, const QString& text)
{
    const char* const warnedProperty = "fittingTextWarned";
    if (control.property(warnedProperty).toString() == text)
        return;
    control.setProperty(warnedProperty, text);
    qCWarning(textFit) << nameOf(control) << "does not fit its box even at the smallest:" << text;
}

QSize buttonRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button).size();
}

void fitButton(QAbstractButton& button)
{
    if (button.text().isEmpty() || !button.icon().isNull())
        return;
    const QFont own = ownFont(button);
    const std::optional<QFont> font = largestFitting(own, button.text(), buttonRoom(button), Qt::TextShowMnemonic);
    if (!font)
        warnOnce(button, button.text());
    wear(button, font.value_or(stepDown(own, steps)), font == own);
}

void fitLabel(QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    const int margin = std::max(label.margin(), 0);
    const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QSize box = inside.size() - QSize(std::max(label.indent(), 0), 0);
    const QFont own = ownFont(label);
    const bool isWrittenToWrap = ownWrap(label);
    for (int step = 0; step <= steps; ++step) {
        const QFont font = stepDown(own, step);
        // A label written to wrap wraps in every font; another only when one line is too long.
        for (const bool isWrapped : {isWrittenToWrap, true}) {
            const bool isFitting = !isWrapped && isPlainLine(label) ? lineFits(label, font, inside)
                                                                     : fits(textSize(font, label.text(), box.width(), isWrapped), box);
            if (!isFitting)
                continue;
            const bool isOwn = step == 0 && isWrapped == isWrittenToWrap;
            wear(label, font, isOwn);
            if (!isOwn)
                label.setWordWrap(isWrapped);
            return;
        }
    }
    warnOnce(label, label.text());
    wear(label, stepDown(own, steps), false);
    label.setWordWrap(true);
}

void fitList(QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    const QSize box(field.width() - (list.isEditable() ? 4 : 2), field.height());
    // Every item may be the chosen one: the longest decides.
    const QFont own = ownFont(list);
    const QFontMetrics metrics(own);
    QString longest;
    for (int i = 0; i < list.count(); ++i)
        if (metrics.horizontalAdvance(list.itemText(i)) > metrics.horizontalAdvance(longest))
            longest = list.itemText(i);
    const std::optional<QFont> font = largestFitting(own, longest, box, 0);
    if (!font)
        warnOnce(list, longest);
    wear(list, font.value_or(stepDown(own, steps)), font == own);
}

void fitChildren(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            fitLabel(*label);
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            fitButton(*button);
        else if (auto* list = qobject_cast<QComboBox*>(child))
            fitList(*list);
    }
}

// A changed text changes its control's size hint, which asks the parent, a window without a
// layout, to lay out again: the texts are fitted then, and when the window is shown.
class BoxKeeper : public QObject
{
public:
    explicit BoxKeeper(QWidget& window) : QObject(&window), window(window)
    {
        setObjectName(QStringLiteral("textBoxKeeper"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
            fitChildren(window);
        return false;
    }

private:
    QWidget& window;
};

} // namespace

QFont fontToFit(const QFont& font, const QString& text, QSize box, int flags, const QString& what)
{
    if (const std::optional<QFont> fitting = largestFitting(font, text, box, flags))
        return *fitting;
    qCWarning(textFit) << what << "does not fit its box even at the smallest:" << text;
    return stepDown(font, steps);
}

void keepTextsInBoxes(QWidget& window)
{
    fitChildren(window);
    if (!window.findChild<QObject*>(QStringLiteral("textBoxKeeper"), Qt::FindDirectChildrenOnly))
        window.installEventFilter(new BoxKeeper(window));
}
