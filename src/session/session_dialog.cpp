// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "session/session_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

// The figures text is both shown and given as the accessible description, so a screen reader reads
// it in full.
SessionDialog::SessionDialog(const QString& shownFigures, const SessionSettings& current, QWidget* parent)
    : QDialog(parent)
    , figures(new QLabel(shownFigures, this))
    , realityCheck(new QComboBox(this))
    , lossLimit(new QSpinBox(this))
    , inTitle(new QCheckBox(tr("&Show the session in the window title"), this))
{
    setObjectName(QStringLiteral("sessionDialog"));
    setWindowTitle(tr("Session"));
    // The figures take the focus first, so that a screen reader reads them as the dialog opens.
    figures->setObjectName(QStringLiteral("sessionFigures"));
    figures->setWordWrap(true);
    figures->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    figures->setFocusPolicy(Qt::StrongFocus);
    figures->setAccessibleName(tr("This session"));
    figures->setAccessibleDescription(shownFigures);

    realityCheck->setObjectName(QStringLiteral("realityCheck"));
    // Each item carries its minutes as data, with 0 for Off; settings() reads them back from
    // there.
    realityCheck->addItem(tr("Off"), 0);
    for (const int minutes : realityCheckChoices)
        realityCheck->addItem(tr("Every %1 minutes").arg(minutes), minutes);
    // findData returns -1 for minutes that are not a choice, and max turns that into Off. For
    // example, 45 minutes opens showing Off.
    realityCheck->setCurrentIndex(std::max(0, realityCheck->findData(current.realityCheckMinutes)));
    realityCheck->setAccessibleName(tr("Reality check"));

    lossLimit->setObjectName(QStringLiteral("lossLimit"));
    // largestLossLimit (1,000,000,000) fits in an int, so the cast keeps the value.
    lossLimit->setRange(0, static_cast<int>(largestLossLimit));
    lossLimit->setSingleStep(50);
    // The special text replaces the number only at the minimum, so 0 shows as "Off".
    lossLimit->setSpecialValueText(tr("Off"));
    lossLimit->setSuffix(tr(" credits"));
    lossLimit->setValue(static_cast<int>(current.lossLimit));
    lossLimit->setAccessibleName(tr("Loss limit"));
    lossLimit->setAccessibleDescription(tr("Deal and Max Bet ask before the next hand once this session has lost "
                                           "this much; 0 is off"));
    inTitle->setObjectName(QStringLiteral("sessionInTitle"));
    inTitle->setChecked(current.isShownInTitle);

    auto* form = new QFormLayout;
    // The buddies give the combo box and spin box their access keys; the check box has its own in
    // its text.
    auto* realityLabel = new QLabel(tr("&Reality check:"), this);
    realityLabel->setBuddy(realityCheck);
    auto* limitLabel = new QLabel(tr("&Loss limit:"), this);
    limitLabel->setBuddy(lossLimit);
    form->addRow(realityLabel, realityCheck);
    form->addRow(limitLabel, lossLimit);
    form->addRow(inTitle);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Tabbing starts at the figures, then follows the form from top to bottom.
    setTabOrder(figures, realityCheck);
    setTabOrder(realityCheck, lossLimit);
    setTabOrder(lossLimit, inTitle);
    figures->setFocus();
}

SessionSettings SessionDialog::settings() const
{
    SessionSettings chosen;
    // Off carries 0 as data, so choosing it stores 0 minutes.
    chosen.realityCheckMinutes = realityCheck->currentData().toInt();
    chosen.lossLimit = lossLimit->value();
    chosen.isShownInTitle = inTitle->isChecked();
    return chosen;
}
