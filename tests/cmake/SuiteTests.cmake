# One CTest entry per GoogleTest suite: `qm_add_suite_tests(target)` runs each suite of the test
# program in one process (`--gtest_filter=Suite.*`). A process per case would build the program's
# statics, load the content and start the sanitizers' runtime again for every one of a thousand cases;
# per suite the names in CTest's output stay readable, and a failure's output names the failed case.
#
# The suites are listed when CTest starts (like gtest_discover_tests' PRE_TEST mode), so a build that
# adds a suite needs no new configure; the list is kept beside the program and read again only when
# the program is newer than it.

set(QM_SUITE_TESTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/AddSuiteTests.cmake")

function(qm_add_suite_tests target)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(QM_SUITE_EXE \"$<TARGET_FILE:${target}>\")
set(QM_SUITE_LIST \"${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake\")
set(QM_SUITE_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${QM_SUITE_TESTS_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
