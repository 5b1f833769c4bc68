// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/text_fit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeView>

#include <utility>
#include <vector>

namespace {

// The most rows of an item view that are measured: its cells all come from the same code.
constexpr int measuredRows = 200;

// Falls back to the class name when the object has no name, so every report names something even
// for unnamed widgets.
QString nameOf(const QObject& object)
{
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

// Both sides must fit and equality counts as fitting: 100x20 needed fits 100x20, but fails in
// 100x19.
bool fits(QSize needed, QSize available)
{
    return needed.width() <= available.width() && needed.height() <= available.height();
}

// With Qt::TextShowMnemonic a single '&' is not counted as drawn, so "&Deal" is measured as
// "Deal", the way buttons and tabs paint their captions.
QSize textSize(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Only a label that stays on one line of plain text qualifies: no word wrap, no newline, and
// either plain format or auto format whose text does not look like rich text.
bool isPlainLine(const QLabel& label)
{
    return !label.wordWrap() && !label.text().contains(QLatin1Char('\n'))
        && (label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())));
}

// Where a one-line plain label's letters are painted, in its own pixels: across, its line as
// its alignment places it; up and down, the ink of its glyphs and its underline within the line.
// A tall font in a box just tall enough clips nothing but the empty top and bottom of its line;
// an accent above the font's own ascent is the font's matter, as it is in every layout.
QRect labelInk(const QLabel& label)
{
    // A negative margin is treated as none, so the inside rectangle never grows past the contents
    // rectangle.
    const int margin = std::max(label.margin(), 0);
    const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics = label.fontMetrics();
    // The ampersand is treated as a mnemonic marker only when the label has a buddy; otherwise it
    // is measured as a literal character.
    const int mnemonic = label.buddy() ? Qt::TextShowMnemonic : 0;
    // The line's box as the label's alignment places it inside the margins; its left and right
    // edges become the ink's.
    const QRect line = metrics.boundingRect(inside, int(label.alignment()) | mnemonic, label.text());
    QString shown = label.text();
    // Drops each '&' not followed by another, so "A&&B" becomes "A&B" and "&Deal" becomes "Deal",
    // matching what is painted.
    if (mnemonic)
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // Glyph ink from tightBoundingRect is relative to the baseline, so the baseline is placed at
    // the line's top plus the ascent.
    const int baseline = line.top() + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(shown);
    int bottom = baseline + ink.bottom();
    // An underline, from the font or under a mnemonic letter, can reach below the glyphs and
    // extends the bottom.
    if (label.font().underline() || mnemonic)
        bottom = std::max(bottom, baseline + metrics.underlinePos() + metrics.lineWidth());
    // The ink is clamped to the line: ink above or below the line's box is not counted as needing
    // room.
    return QRect(QPoint(line.left(), std::max(line.top(), baseline + ink.top())),
                 QPoint(line.right(), std::min(line.bottom(), bottom)));
}

// Collects every unfit text of one window into found; the window reference is also what add uses
// to shorten control paths.
class Measure
{
public:
    explicit Measure(const QWidget& window) : window(window) {}

    // The order matters: QHeaderView is itself a QAbstractItemView, so headers must be caught
    // before item views. Widgets of any other kind are not measured.
    void control(const QWidget& widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            this->label(*label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            this->button(*button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            groupBox(*box);
        else if (const auto* bar = qobject_cast<const QTabBar*>(&widget))
            tabBar(*bar);
        else if (const auto* box = qobject_cast<const QComboBox*>(&widget))
            comboBox(*box);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
            lineEdit(*edit);
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
            spinBox(*spin);
        else if (const auto* header = qobject_cast<const QHeaderView*>(&widget))
            this->header(*header);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
            itemView(*view);
    }

    // The window against its screen, where it lies on it, and against the least its layout
    // needs.
    void wholeWindow()
    {
        // A window without a screen skips both screen checks but still gets the layout check
        // below.
        if (const QScreen* screen = window.screen()) {
            const QRect room = screen->availableGeometry();
            const QRect frame = window.frameGeometry();
            // Too large is reported first; only a window that could fit is checked for lying off
            // the screen, with the union as its need: a 300x200 frame at (900,100) on a 1024x768
            // room at the origin reports 1200x768.
            if (!fits(frame.size(), room.size()))
                add(window, window.windowTitle(), QStringLiteral("window larger than its screen"), frame.size(),
                    room.size());
            else if (!room.contains(frame))
                add(window, window.windowTitle(), QStringLiteral("window not wholly on its screen"),
                    frame.united(room).size(), room.size());
        }
        // totalMinimumSize includes the layout's margins, so this compares the whole least size
        // against the window's current size.
        if (const QLayout* layout = window.layout(); layout && !fits(layout->totalMinimumSize(), window.size()))
            add(window, window.windowTitle(), QStringLiteral("window smaller than its content"),
                layout->totalMinimumSize(), window.size());
    }

    // Text controls that share a parent must not cover one another, and a control partly
    // outside its parent is cut.
    void placesAmong(const std::vector<const QWidget*>& shown)
    {
        // Every pair of shown widgets is compared once, which grows with the square of the count.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QWidget& one = *shown[i];
            if (!isTextControl(one))
                continue;
            const QWidget* parent = one.parentWidget();
            // A control inside a scroll area's viewport may lie partly outside and is not called
            // cut.
            if (parent && !isScrolled(one) && !parent->rect().contains(one.geometry()))
                add(one, shownText(one), QStringLiteral("cut by its parent ") + nameOf(*parent),
                    one.geometry().united(parent->rect()).size(), parent->size());
            // Starting at i + 1 reports each overlapping pair once, under the earlier widget.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const QWidget& other = *shown[j];
                // Only siblings are compared; geometries of widgets with different parents are in
                // different coordinates.
                if (other.parentWidget() != parent || !isTextControl(other))
                    continue;
                // Any shared painted pixel counts; the size reported is the overlap's, against an
                // available size of zero.
                const QRect covered = paintedArea(one).intersected(paintedArea(other));
                if (!covered.isEmpty())
                    add(one, shownText(one), QStringLiteral("overlaps ") + nameOf(other), covered.size(), QSize(0, 0));
            }
        }
    }

    QList<UnfitText> found;

private:
    // Labels count only with text and no picture, buttons only with text; a line edit counts, even
    // empty, unless it is the inner edit of a combo or spin box, which is measured through its
    // parent.
    static bool isTextControl(const QWidget& widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return !label->text().isEmpty() && label->pixmap().isNull();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return !button->text().isEmpty();
        return qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QComboBox*>(&widget)
            || qobject_cast<const QAbstractSpinBox*>(&widget)
            || (qobject_cast<const QLineEdit*>(&widget) && !qobject_cast<const QComboBox*>(widget.parentWidget())
                && !qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()));
    }

    // What a control paints over its parent: a transparent one-line label only its letters,
    // every other control its whole box.
    static QRect paintedArea(const QWidget& widget)
    {
        // Only a transparent, frameless, one-line plain label is reduced to its ink; every other
        // control, wrapped or rich labels included, paints its whole geometry.
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (!label || label->autoFillBackground() || label->frameShape() != QFrame::NoFrame || !isPlainLine(*label))
            return widget.geometry();
        // labelInk is in the label's own pixels, so it is clipped to the label and moved into the
        // parent's coordinates to compare with siblings.
        return labelInk(*label).intersected(label->rect()).translated(widget.pos());
    }

    // Inside a scroll area's viewport a control may lie partly out of sight, to be scrolled to.
    static bool isScrolled(const QWidget& widget)
    {
        // Walks every ancestor, testing whether that ancestor is the viewport of the scroll area
        // above it, so controls nested deep inside a scrolled page also count.
        for (const QWidget* up = widget.parentWidget(); up && up->parentWidget(); up = up->parentWidget()) {
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up)
                return true;
        }
        return false;
    }

    // Line edits and spin boxes report no text here; their own checks give placeholder or value
    // text.
    static QString shownText(const QWidget& widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            return box->title();
        if (const auto* box = qobject_cast<const QComboBox*>(&widget))
            return box->currentText();
        return QString();
    }

    // The path names at most one parent level: the window itself, a top-level widget or a direct
    // child of the window is named alone, anything deeper as "parent/child".
    void add(const QWidget& widget, const QString& text, const QString& problem, QSize needed, QSize available)
    {
        const QString where = &widget == &window || !widget.parentWidget() || widget.parentWidget() == &window
            ? nameOf(widget)
            : nameOf(*widget.parentWidget()) + QLatin1Char('/') + nameOf(widget);
        found.push_back({nameOf(window), where, text, problem, needed, available});
    }

    void label(const QLabel& label)
    {
        // Empty labels and labels showing a picture have no text to clip.
        if (label.text().isEmpty() || !label.pixmap().isNull())
            return;
        if (label.wordWrap()) {
            // Wrapped: its longest word must fit the width, and all its lines the height.
            const QSize needed(label.minimumSizeHint().width(), label.heightForWidth(label.width()));
            if (!fits(needed, label.size()))
                add(label, label.text(), QStringLiteral("wrapped text clipped"), needed, label.size());
        } else if (isPlainLine(label)) {
            const QRect ink = labelInk(label);
            // The ink is compared with the contents rectangle, so a margin may be eaten into, but
            // not the frame.
            if (!label.contentsRect().contains(ink))
                add(label, label.text(), QStringLiteral("clipped"), ink.united(label.contentsRect()).size(),
                    label.contentsRect().size());
        } else if (!fits(label.sizeHint(), label.size())) {
            add(label, label.text(), QStringLiteral("clipped"), label.sizeHint(), label.size());
        }
    }

    void button(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        // Builds the same style option the button would paint with, so the style computes the same
        // content rectangle.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            // Default, flat and menu features can change the style's content rectangle or add a
            // menu arrow, so they are copied from the button.
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->menu())
                option.features |= QStyleOptionButton::HasMenu;
        } else {
            // A tool button or another kind: the size it asks for.
            if (!fits(button.sizeHint(), button.size()))
                add(button, button.text(), QStringLiteral("clipped"), button.sizeHint(), button.size());
            // Tool buttons and other kinds have no push-button content rectangle to measure
            // against.
            return;
        }
        // The room is the style's content rectangle for the button kind: a check or radio button's
        // text area lies beside its indicator.
        const QSize room = button.style()->subElementRect(contents, &option, &button).size();
        QSize needed = textSize(button, button.text());
        // An icon takes its width plus four pixels of spacing before the text.
        if (!option.icon.isNull())
            needed.rwidth() += option.iconSize.width() + 4;
        // A menu button also needs the width of its arrow indicator.
        if (option.features & QStyleOptionButton::HasMenu)
            needed.rwidth() += button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
        if (!fits(needed, room))
            add(button, button.text(), QStringLiteral("clipped"), needed, room);
    }

    void groupBox(const QGroupBox& box)
    {
        if (box.title().isEmpty())
            return;
        // The style places a group box title only from an option; these fields mirror a plain
        // frame with a label, and a checkbox when checkable.
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box.isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        // A title rectangle that sticks out of the group box is clipped; the union shows how much
        // room it asked for.
        if (!box.rect().contains(title))
            add(box, box.title(), QStringLiteral("title clipped"), title.united(box.rect()).size(), box.size());
    }

    void tabBar(const QTabBar& bar)
    {
        // The style's horizontal tab padding is added to each tab's text width.
        const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const QString text = bar.tabText(i);
            if (text.isEmpty() || !bar.isTabVisible(i))
                continue;
            const QRect tab = bar.tabRect(i);
            QSize needed = textSize(bar, text);
            needed.rwidth() += space;
            if (!bar.tabIcon(i).isNull())
                needed.rwidth() += bar.iconSize().width() + 4;
            // A tab too narrow for its text is elided; only a tab wide enough is checked for lying
            // outside its bar.
            if (needed.width() > tab.width())
                add(bar, text, QStringLiteral("tab elided"), needed, tab.size());
            else if (!bar.rect().contains(tab))
                add(bar, text, QStringLiteral("tab out of its bar"), tab.united(bar.rect()).size(), bar.size());
        }
    }

    void comboBox(const QComboBox& box)
    {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        option.frame = box.hasFrame();
        option.iconSize = box.iconSize();
        option.subControls = QStyle::SC_All;
        // The edit field is where the chosen item's text is drawn.
        const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
        // A line edit keeps two pixels each side; the plain field one.
        const QSize room(field.width() - (box.isEditable() ? 4 : 2), field.height());
        // Every item may be the chosen one.
        for (int i = 0; i < box.count(); ++i) {
            // Flags 0: item texts are measured without mnemonic handling, so '&' counts as a
            // character.
            QSize needed = box.fontMetrics().size(0, box.itemText(i));
            if (!box.itemIcon(i).isNull())
                needed.rwidth() += box.iconSize().width() + 4;
            if (!fits(needed, room))
                add(box, box.itemText(i), QStringLiteral("item clipped"), needed, room);
        }
    }

    void lineEdit(const QLineEdit& edit)
    {
        // Only a placeholder in an empty edit is measured; typed text scrolls inside the edit
        // instead of clipping.
        if (edit.placeholderText().isEmpty() || !edit.text().isEmpty())
            return;
        const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
        const QMargins margins = edit.textMargins();
        // The room loses the frame on both sides, four pixels for the two the line edit keeps each
        // side, and any text margins.
        const QSize room(edit.width() - 2 * frame - 4 - margins.left() - margins.right(),
                         edit.height() - 2 * frame - margins.top() - margins.bottom());
        const QSize needed = edit.fontMetrics().size(0, edit.placeholderText());
        if (!fits(needed, room))
            add(edit, edit.placeholderText(), QStringLiteral("placeholder clipped"), needed, room);
    }

    void spinBox(const QAbstractSpinBox& spin)
    {
        // A spin box whose value cannot fit reports its shown text against the least size it asks
        // for.
        if (!fits(spin.minimumSizeHint(), spin.size()))
            add(spin, spin.text(), QStringLiteral("clipped"), spin.minimumSizeHint(), spin.size());
    }

    void header(const QHeaderView& header)
    {
        // A header without a model has no section texts.
        const QAbstractItemModel* model = header.model();
        if (!model)
            return;
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.text = text;
            option.section = section;
            option.orientation = header.orientation();
            option.textAlignment = header.defaultAlignment();
            // The style's size for the section includes its padding and sort arrow room.
            const QSize needed = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
            // A horizontal header's section is as wide as its section size and as tall as the
            // header; a vertical one the reverse.
            const QSize room = header.orientation() == Qt::Horizontal ? QSize(header.sectionSize(section), header.height())
                                                                      : QSize(header.width(), header.sectionSize(section));
            if (!fits(needed, room))
                add(header, text, QStringLiteral("header elided"), needed, room);
        }
    }

    void itemView(const QAbstractItemView& view)
    {
        // The root index starts the walk, with at most measuredRows rows in all.
        if (view.model())
            itemRows(view, view.rootIndex(), measuredRows);
    }

    // The cells of parent's rows, and of the rows of each of them that is open in a tree
    // (Statistics' figures lie under their sections); returns how many more rows may be measured.
    int itemRows(const QAbstractItemView& view, const QModelIndex& parent, int left)
    {
        const QAbstractItemModel* model = view.model();
        const auto* tree = qobject_cast<const QTreeView*>(&view);
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        // Each row, and each open tree child, uses one of the rows left; measuring stops when none
        // are left.
        for (int row = 0; row < rows && left > 0; ++row, --left) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view.visualRect(index);
                // Empty cells and cells with no visible rectangle, such as those scrolled out or
                // under a closed branch, are skipped.
                if (text.isEmpty() || cell.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view.viewport());
                option.font = view.font();
                option.fontMetrics = view.fontMetrics();
                option.rect = cell;
                option.textElideMode = view.textElideMode();
                // Without a set icon size the style's small icon size is used for decorations.
                option.decorationSize = view.iconSize().isValid()
                    ? view.iconSize()
                    : QSize(view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view),
                            view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view));
                // Item views expose wordWrap as a property; wrapping lets the delegate ask for
                // height instead of width.
                if (view.property("wordWrap").toBool())
                    option.features |= QStyleOptionViewItem::WrapText;
                // The delegate's size hint is what the cell would need to show its text without
                // eliding.
                const QSize needed = view.itemDelegateForIndex(index)->sizeHint(option, index);
                if (!fits(needed, cell.size()))
                    add(view, text, QStringLiteral("cell elided"), needed, cell.size());
            }
            const QModelIndex first = model->index(row, 0, parent);
            // The open row itself is counted before its children: with 200 left and three
            // children, the call gets 199, returns 196, left becomes 197, and the loop's decrement
            // leaves 196.
            if (tree && tree->isExpanded(first))
                left = itemRows(view, first, left - 1) + 1;
        }
        return left;
    }

    const QWidget& window;
};

} // namespace

QList<UnfitText> unfitTexts(const QWidget& window)
{
    Measure measure(window);
    // A hidden window has nothing painted, so nothing is reported for it.
    if (!window.isVisible())
        return {};
    measure.wholeWindow();
    // A window may be a text control itself, as a tooltip is.
    measure.control(window);
    std::vector<const QWidget*> shown;
    // findChildren is recursive, so controls at every depth are measured.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A control wholly outside its parent is never seen: the table keeps such buttons.
        const QWidget* parent = widget->parentWidget();
        // Separate windows are measured on their own walk; invisible widgets and widgets wholly
        // outside their parent are never painted.
        if (!widget->isVisible() || widget->isWindow() || (parent && !parent->rect().intersects(widget->geometry())))
            continue;
        shown.push_back(widget);
        measure.control(*widget);
    }
    // Overlaps and cuts are checked among the shown widgets only after each has been measured on
    // its own.
    measure.placesAmong(shown);
    return measure.found;
}

QString describe(const UnfitText& unfit)
{
    // Sizes read as width x height: a clipped "OK" needing 80x20 in 70x20 reads "needs 80x20, has
    // 70x20".
    const auto size = [](QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    return QStringLiteral("%1 / %2: %3 \"%4\": needs %5, has %6")
        .arg(unfit.window, unfit.control, unfit.problem, unfit.text, size(unfit.needed), size(unfit.available));
}
