# zq7_add_test(NAME name SOURCES ... LIBS ... [TIMEOUT s] [COST n] [ARGS ...]): one GoogleTest
# executable with the common test main (tests/support), run headless by ctest. ARGS go to every
# run (Qt's own options too, such as "-platform offscreen:configfile=screen.json"). A long test
# gets a high COST so that ctest starts it first and the short ones fill the other cores beside it.
# NO_PRETTY_VALUES: the test names are the cases' own names (or their index), never a dump of the
# parameter's bytes, which differs from one listing to the next.
function(zq7_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT;COST" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zq7_test_main GTest::gtest GTest::gmock
                                            Qt6::Test)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    if(NOT T_COST)
        set(T_COST 0)
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        EXTRA_ARGS ${T_ARGS}
        PROPERTIES TIMEOUT ${T_TIMEOUT}
                   COST ${T_COST}
                   ENVIRONMENT "ZQ7_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   LABELS ${T_NAME})
endfunction()
