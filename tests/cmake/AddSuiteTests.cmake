# Run by CTest as it starts (see SuiteTests.cmake): lists the test program's suites, when the program
# is newer than the kept list, and adds one test per suite. Given QM_SUITE_EXE, QM_SUITE_LIST and
# QM_SUITE_DIR.

if(NOT EXISTS "${QM_SUITE_EXE}")
  # Not built (yet): one test that says so, rather than a suite that silently has no tests.
  add_test(suites_not_built "${QM_SUITE_EXE}")
  return()
endif()

if(NOT EXISTS "${QM_SUITE_LIST}" OR "${QM_SUITE_EXE}" IS_NEWER_THAN "${QM_SUITE_LIST}")
  execute_process(COMMAND "${QM_SUITE_EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${QM_SUITE_DIR}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${QM_SUITE_EXE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
  endif()
  # Suite lines start at the margin and end in a dot (a typed suite adds "  # TypeParam = ...");
  # case lines are indented.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "^DISABLED_")
        string(APPEND script "add_test([=[${suite}]=] \"${QM_SUITE_EXE}\" [=[--gtest_filter=${suite}.*]=])\n"
                             "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY \"${QM_SUITE_DIR}\")\n")
        math(EXPR count "${count} + 1")
      endif()
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${QM_SUITE_EXE} lists no test suites:\n${listing}")
  endif()
  file(WRITE "${QM_SUITE_LIST}" "${script}")
endif()
include("${QM_SUITE_LIST}")
