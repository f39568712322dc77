# zq7_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable with the common test
# main (tests/support), run headless by ctest.
function(zq7_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zq7_test_main GTest::gtest GTest::gmock
                                            Qt6::Test)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES TIMEOUT ${T_TIMEOUT}
                   ENVIRONMENT "ZQ7_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   LABELS ${T_NAME})
endfunction()
