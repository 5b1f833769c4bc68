# tcp_add_test(<name> SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...])
# One Qt Test class, run by CTest as <name> on the offscreen platform.
# The tests of a folder share one program, tests_<folder> (tests/CMakeLists.txt makes its
# main()), which runs the class whose file it is given: "tests_game test_hand_flow" runs the class
# of test_hand_flow.cpp, the first .cpp of SOURCES; Qt Test's options follow the name. <name> is an
# object library of the test's own sources, so a definition or a dependency can still be given to
# that test alone: target_compile_definitions(<name> PRIVATE ...), add_dependencies(<name> ...).
# Another run of the same test under other settings names the program and the test:
# add_test(NAME <name>_150 COMMAND tests_<folder> <name>).
function(tcp_add_test name)
    cmake_parse_arguments(TEST "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(program tests_${folder})
    if(NOT TARGET ${program})
        add_executable(${program})
        target_link_libraries(${program} PRIVATE tcp_test_main)
        tcp_set_warnings(${program})
    endif()
    add_library(${name} OBJECT ${TEST_SOURCES})
    target_link_libraries(${name} PUBLIC tcp_test_base ${TEST_LIBRARIES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    tcp_set_warnings(${name})
    tcp_qt_strict(${name})
    tcp_use_test_pch(${name})
    # A test's moc output is included by its own .cpp, which leaves the target's generated
    # mocs_compilation.cpp empty: compiled without the tests' large precompiled header, it
    # costs nothing.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_link_libraries(${program} PRIVATE ${name})

    list(FILTER TEST_SOURCES INCLUDE REGEX "\\.cpp$")
    list(GET TEST_SOURCES 0 main_source)
    cmake_path(GET main_source STEM class_file)
    add_test(NAME ${name} COMMAND ${program} ${class_file})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TEST_ENVIRONMENT}")
endfunction()

# tcp_use_generated_assets(<target> [PUBLIC])
# The target reads the generated Cards/ and Sounds/ folders beside the game: it learns their
# folder as TCP_TEST_ASSET_DIR and is built after the generator has run.
function(tcp_use_generated_assets target)
    set(scope PRIVATE)
    if(ARGN)
        set(scope ${ARGN})
    endif()
    target_compile_definitions(${target} ${scope} TCP_TEST_ASSET_DIR="${TCP_ASSET_DIR}")
    if(TARGET tcp_assets)
        add_dependencies(${target} tcp_assets)
    endif()
endfunction()

# The tests share a precompiled header of their own: Qt's headers with Qt Test's, and
# tests/support/qtest_main_entry.h, which turns each file's QTEST_MAIN into an entry of its folder's
# program (tests/CMakeLists.txt).
function(tcp_use_test_pch target)
    target_precompile_headers(${target} REUSE_FROM tcp_test_pch)
endfunction()
