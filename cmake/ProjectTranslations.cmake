# Each part of the game carries its own translations: translations/<catalogue>_<language>.ts
# holds the tr() texts of one library, and the build turns it into a .qm file in that library's
# resources under ":/i18n". The game installs every catalogue of the player's language, so two
# parts can be translated side by side without touching one file.
#
# `cmake --build build --target update_translations` gathers each library's tr() texts into its
# .ts files for the translators.
set(TCP_LANGUAGES de fr es)

function(tcp_add_translations target catalogue)
    set(ts_files "")
    foreach(language IN LISTS TCP_LANGUAGES)
        list(APPEND ts_files "${PROJECT_SOURCE_DIR}/translations/${catalogue}_${language}.ts")
    endforeach()
    qt_add_translations(${target}
        TS_FILES ${ts_files}
        INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
        RESOURCE_PREFIX "/i18n"
        LUPDATE_OPTIONS -no-obsolete -locations none)
endfunction()
