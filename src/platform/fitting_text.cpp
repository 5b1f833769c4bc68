// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/fitting_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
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

// Down to six tenths of the size in steps of a twentieth, and never below 5.5 pt (about seven
// pixels at 100%), which is still read at a glance: the table's 8 pt reaches 5.6 pt, the About
// box's 12 pt headline 7.2 pt.
constexpr int mostSteps = 8;
constexpr qreal stepShare = 0.05;
constexpr qreal smallestPoints = 5.5;
constexpr int smallestPixels = 7;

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

// The last step down that font may take.
int lastStep(const QFont& font)
{
    int step = 0;
    while (step < mostSteps) {
        const QFont next = stepDown(font, step + 1);
        if (font.pointSizeF() > 0 ? next.pointSizeF() < smallestPoints : next.pixelSize() < smallestPixels)
            break;
        ++step;
    }
    return step;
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
    for (int step = 0; step <= lastStep(font); ++step) {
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
    wear(button, font.value_or(stepDown(own, lastStep(own))), font == own);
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
    for (int step = 0; step <= lastStep(own); ++step) {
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
    wear(label, stepDown(own, lastStep(own)), false);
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
    int longestWidth = 0;
    for (int i = 0; i < list.count(); ++i) {
        const int width = metrics.horizontalAdvance(list.itemText(i));
        if (width > longestWidth) {
            longest = list.itemText(i);
            longestWidth = width;
        }
    }
    const std::optional<QFont> font = largestFitting(own, longest, box, 0);
    if (!font)
        warnOnce(list, longest);
    wear(list, font.value_or(stepDown(own, lastStep(own))), font == own);
}

void fit(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        fitLabel(*label);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        fitButton(*button);
    else if (auto* list = qobject_cast<QComboBox*>(&control))
        fitList(*list);
}

// All that fitting a control reads, as the control stands: while none of it changes, fitting
// it again gives what it has, so it is not measured again.
struct FitInputs
{
    QString text; // a list's items, one a line
    QFont font;
    QFont windowFont; // an inherited own font follows it
    QRect contents;
    const QStyle* style = nullptr;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int alignment = 0;
    int textFormat = 0;
    int margin = 0;
    int indent = 0;
    bool isWrapped = false;
    bool hasBuddy = false;
    bool hasPicture = false;
    bool isEditable = false;
    bool hasFrame = false;

    bool operator==(const FitInputs& other) const
    {
        return text == other.text && font == other.font && windowFont == other.windowFont
            && contents == other.contents && style == other.style && direction == other.direction
            && alignment == other.alignment && textFormat == other.textFormat && margin == other.margin
            && indent == other.indent && isWrapped == other.isWrapped && hasBuddy == other.hasBuddy
            && hasPicture == other.hasPicture && isEditable == other.isEditable && hasFrame == other.hasFrame;
    }
};

FitInputs inputsOf(const QWidget& control)
{
    FitInputs inputs;
    inputs.font = control.font();
    if (const QWidget* window = control.parentWidget())
        inputs.windowFont = window->font();
    inputs.contents = control.contentsRect();
    inputs.style = control.style();
    inputs.direction = control.layoutDirection();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        inputs.text = label->text();
        inputs.alignment = int(label->alignment());
        inputs.textFormat = int(label->textFormat());
        inputs.margin = label->margin();
        inputs.indent = label->indent();
        inputs.isWrapped = label->wordWrap();
        inputs.hasBuddy = label->buddy() != nullptr;
        inputs.hasPicture = !label->pixmap().isNull();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        inputs.text = button->text();
        inputs.hasPicture = !button->icon().isNull();
    } else if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        inputs.text = items.join(QLatin1Char('\n'));
        inputs.isEditable = list->isEditable();
        inputs.hasFrame = list->hasFrame();
    }
    return inputs;
}

// A changed text changes its control's size hint, which asks the parent, a window without a
// layout, to lay out again: the texts are fitted then, and when the window is shown. A control
// is measured again only when something its fitting reads has changed since it was fitted.
class BoxKeeper : public QObject
{
public:
    explicit BoxKeeper(QWidget& window) : QObject(&window), window(window)
    {
        setObjectName(QStringLiteral("textBoxKeeper"));
        window.installEventFilter(this);
    }

    void fitChildren()
    {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const auto last = fitted.constFind(child);
            if (last != fitted.cend() && *last == inputsOf(*child))
                continue;
            fit(*child);
            fitted.insert(child, inputsOf(*child));
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window) {
            if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
                fitChildren();
            else if (event->type() == QEvent::ChildRemoved)
                fitted.remove(static_cast<QChildEvent*>(event)->child());
        }
        return false;
    }

private:
    QWidget& window;
    QHash<const QObject*, FitInputs> fitted;
};

} // namespace

QFont fontToFit(const QFont& font, const QString& text, QSize box, int flags, const QString& what)
{
    if (const std::optional<QFont> fitting = largestFitting(font, text, box, flags))
        return *fitting;
    qCWarning(textFit) << what << "does not fit its box even at the smallest:" << text;
    return stepDown(font, lastStep(font));
}

void keepTextsInBoxes(QWidget& window)
{
    auto* keeper = dynamic_cast<BoxKeeper*>(window.findChild<QObject*>(QStringLiteral("textBoxKeeper"), Qt::FindDirectChildrenOnly));
    if (keeper == nullptr)
        keeper = new BoxKeeper(window);
    keeper->fitChildren();
}
