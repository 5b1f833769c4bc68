// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/accessible_interfaces.h"

#include "platform/read_out_name.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QVariant>

namespace {
constexpr char readOutMeaning[] = "readOutMeaning";
constexpr char hasFixedName[] = "hasFixedName";

// QLabel::setText tells the screen reader that the name changed (the label has no fixed
// accessible name), so a read-out stays current without help from the code that writes it.
class ReadOutInterface : public QAccessibleWidget
{
public:
    ReadOutInterface(QLabel* label, QString meaning)
        : QAccessibleWidget(label, QAccessible::StaticText), meaning(std::move(meaning))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        return readOutName(meaning, static_cast<QLabel*>(widget())->text());
    }

private:
    QString meaning;
};

// The stock interface of a list names it by the text it shows, and its label by a relation;
// the sound list's legend is painted on the felt, so the list carries its name itself.
class NamedListInterface : public QAccessibleWidget
{
public:
    explicit NamedListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* tableInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("MainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("QLabel")) {
        const QVariant meaning = object->property(readOutMeaning);
        if (meaning.isValid())
            return new ReadOutInterface(static_cast<QLabel*>(object), meaning.toString());
    }
    if (className == QLatin1String("QComboBox") && object->property(hasFixedName).toBool())
        return new NamedListInterface(static_cast<QComboBox*>(object));
    return nullptr;
}

// An interface made before the object was marked, or before the factory was installed,
// would not know what it is: the next query makes a new one.
void forgetInterface(QObject& object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
} // namespace

void installTableAccessibleInterfaces(QWidget& window)
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(tableInterface);
        return true;
    }();
    Q_UNUSED(isInstalled);
    forgetInterface(window);
}

void markReadOut(QLabel& label, const QString& meaning)
{
    label.setProperty(readOutMeaning, meaning);
    forgetInterface(label);
}

void giveListAFixedName(QComboBox& list, const QString& name)
{
    list.setAccessibleName(name);
    list.setProperty(hasFixedName, true);
    forgetInterface(list);
}
