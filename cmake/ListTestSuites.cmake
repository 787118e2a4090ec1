# Run by ctest (through the include file orbisane_add_suite_tests writes): lists the suites of
# ${program} and adds one test for each. A program that is not built, or that cannot list its tests,
# becomes one failing test of that name, so the run fails instead of running fewer tests.
get_filename_component(name "${program}" NAME_WE)
if(NOT EXISTS "${program}")
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
  return()
endif()
foreach(variable IN LISTS environment)
  string(REGEX MATCH "^[^=]+" key "${variable}")
  string(REGEX REPLACE "^[^=]+=" "" value "${variable}")
  set(ENV{${key}} "${value}")
endforeach()
execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listing
                ERROR_VARIABLE warnings RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  add_test(${name}_CANNOT_LIST ${name}_CANNOT_LIST)
  return()
endif()
# A suite's line starts in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."); its
# tests follow indented.
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.(  #.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${program}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "${environment}" ${properties})
  endif()
endforeach()
