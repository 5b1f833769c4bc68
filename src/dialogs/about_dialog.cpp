// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/about_dialog.h"

#include "dialogs/fixed_dialog.h"
#include "platform/fitting_text.h"
#include "platform/layout_font.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
struct AboutLine
{
    const char* name;
    const char* text;
    QRect place;
    const char* family; // nullptr: the dialog's default font
    qreal pointSize;
    LayoutFontStyle style;
    QColor colour;
};

const QColor teal(0, 128, 128);
const QColor black(0, 0, 0);
constexpr LayoutFontStyle boldUnderlined{true, true};
constexpr LayoutFontStyle underlined{false, true};
constexpr LayoutFontStyle bold{true, false};

// The words are translated as the box is made; the product's name and version are not.
const AboutLine aboutLines[] = {
    {"Label2", "Trivela", {8, 16, 145, 33}, "MS Serif", 24, boldUnderlined, teal},
    {"Label6", "3-Card", {24, 48, 161, 33}, "MS Serif", 24, boldUnderlined, teal},
    {"Label7", "Poker", {8, 80, 185, 33}, "MS Serif", 24, boldUnderlined, teal},
    {"Label8", "v 2.9", {112, 112, 65, 25}, "MS Sans Serif", 18, {}, teal},
    {"Label10", QT_TRANSLATE_NOOP("frmAbout", "March 2007"), {24, 136, 65, 17}, nullptr, 0, {}, black},
    {"Label13", QT_TRANSLATE_NOOP("frmAbout", "Basic Button Functions:"), {16, 184, 169, 25}, "MS Sans Serif", 12, underlined, black},
    {"Label9", QT_TRANSLATE_NOOP("frmAbout", "Max Bet - Bet 100 credits on Pair Plus, Ante, and Play"), {32, 208, 281, 17}, nullptr, 0, {}, black},
    {"Label12", QT_TRANSLATE_NOOP("frmAbout", "Click on the CASH OUT button to save the game and Quit"), {32, 224, 289, 17}, nullptr, 0, {}, black},
    {"Label14", QT_TRANSLATE_NOOP("frmAbout", "See Pay Table for payouts"), {83, 288, 217, 25}, "MS Sans Serif", 12, bold, black},
};
// "Trivela 3-Card Poker" and its version, in every language.
bool isProductName(const AboutLine& line)
{
    for (const char* name : {"Label2", "Label6", "Label7", "Label8"}) {
        if (qstrcmp(line.name, name) == 0)
            return true;
    }
    return false;
}
} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
    , cmdClose(new QPushButton(tr("&OK"), this))
{
    makeFixedDialog(*this, tr("About"), {383, 505}, QColor(255, 192, 128));
    for (const AboutLine& line : aboutLines) {
        const QString text = isProductName(line) ? QString::fromLatin1(line.text) : tr(line.text);
        auto* label = new QLabel(text, this);
        placeControl(*label, line.name, line.place);
        // A line in another language may run on to the box's right margin; English keeps its
        // places exactly.
        if (text != QLatin1String(line.text))
            label->resize(std::max(line.place.width(), width() - 16 - line.place.left()), line.place.height());
        if (line.family)
            label->setFont(layoutFont(QLatin1String(line.family), line.pointSize, line.style));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, line.colour);
        label->setPalette(palette);
    }
    placeControl(*cmdClose, "cmdClose", {296, 472, 73, 25});
    cmdClose->setDefault(true);
    cmdClose->setFocus();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    keepTextsInBoxes(*this);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape leaves the box open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
