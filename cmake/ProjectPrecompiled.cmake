# Qt's headers take most of the compile time of each of our Qt files. The targets built on Qt
# Widgets share one precompiled header of the Qt headers they use most: tcp_use_qt_pch(<target>).
#
# GCC takes a precompiled header only where the macros it was built with are defined the same
# way (a mismatch is a -Winvalid-pch warning, an error in CI). Every Widgets target has the same
# QT_CORE_LIB, QT_GUI_LIB and QT_WIDGETS_LIB and the same tcp_qt_strict definitions; others that it
# adds (QT_SQL_LIB, QT_MULTIMEDIA_LIB) are not read by these headers. A target without Widgets
# (tcp_record) cannot share it.
add_library(tcp_qt_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/precompiled/anchor.cpp")
target_link_libraries(tcp_qt_pch PRIVATE Qt6::Widgets)
target_precompile_headers(tcp_qt_pch PRIVATE "${CMAKE_CURRENT_LIST_DIR}/precompiled/qt_headers.h")
tcp_set_warnings(tcp_qt_pch)
tcp_qt_strict(tcp_qt_pch)
set_target_properties(tcp_qt_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

function(tcp_use_qt_pch target)
    target_precompile_headers(${target} REUSE_FROM tcp_qt_pch)
endfunction()
