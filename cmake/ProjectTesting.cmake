# tcp_add_test(<name> SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...])
# One Qt Test executable run by CTest on the offscreen platform.
function(tcp_add_test name)
    cmake_parse_arguments(TEST "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${TEST_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${TEST_LIBRARIES})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    tcp_set_warnings(${name})
    tcp_qt_strict(${name})
    add_test(NAME ${name} COMMAND ${name})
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
