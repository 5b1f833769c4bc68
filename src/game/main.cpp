// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"
#include "game/silent_sound_manager.h"
#include "platform/ini_settings_store.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    IniSettingsStore settings;
    MainWindow table(settings, [] { return std::make_unique<SilentSoundManager>(); });
    table.show();
    return app.exec();
}
