# One CTest test per GoogleTest suite (a test class or a parameterised family): each suite runs in a
# process of its own, its tests one after the other. A test program spends about half a second
# starting (loading its libraries, the toolkit, the fonts) before its first test runs, which on two
# cores was most of the test command's time when every test had a process of its own.
#
#   orbisane_add_suite_tests(<program> TIMEOUT <seconds> [LOCK <resource>] [ENVIRONMENT <var=value>...])
#
# The suites are listed when ctest starts, so a test added to a suite needs no new configure. One
# test runs alone with the program itself: build/tests/<program> --gtest_filter=Suite.Test
function(orbisane_add_suite_tests program)
  cmake_parse_arguments(ARG "" "TIMEOUT;LOCK" "ENVIRONMENT" ${ARGN})
  set(properties TIMEOUT ${ARG_TIMEOUT} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(ARG_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_LOCK})
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "\
set(program [==[$<TARGET_FILE:${program}>]==])
set(environment [==[${ARG_ENVIRONMENT}]==])
set(properties [==[${properties}]==])
include([==[${ORBISANE_SUITE_LISTER}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
set(ORBISANE_SUITE_LISTER ${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake)
