# One program per reader of outside input, built in every build: with ORBISANE_FUZZ a libFuzzer
# program (tools/fuzz.sh builds and runs them), otherwise the same target over a small main that
# replays its seeds, registered as a test, so that a target that stops compiling or takes its seeds
# badly fails the test command. Included at the end of the top folder, when the libraries exist.
#   orbisane_fuzz_target(<name> <source> <libraries>...)
# The program is fuzz_<name>; its seeds are fuzz/seeds/<name>/ (and for the JSON readers the project
# fixtures of the tests).
if(NOT ORBISANE_FUZZ AND NOT BUILD_TESTING)
  return()
endif()

function(orbisane_fuzz_target name source)
  set(program fuzz_${name})
  add_executable(${program} ${CMAKE_SOURCE_DIR}/fuzz/${source})
  target_link_libraries(${program} PRIVATE ${ARGN})
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${program} PROPERTIES AUTOMOC OFF)
  orbisane_warnings(${program})
  if(ORBISANE_FUZZ)
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  target_sources(${program} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/FuzzReplayMain.cpp)
  set(seeds ${CMAKE_SOURCE_DIR}/fuzz/seeds/${name})
  if(name STREQUAL "json_input")
    list(APPEND seeds ${CMAKE_SOURCE_DIR}/tests/core/fixtures)
  endif()
  add_test(NAME FuzzReplay.${name} COMMAND ${program} ${seeds})
  set_tests_properties(FuzzReplay.${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ORBISANE_TEST_TIMEOUT})
endfunction()

orbisane_fuzz_target(json_input JsonInputFuzz.cpp orbisane_core)
orbisane_fuzz_target(project_file ProjectFileFuzz.cpp orbisane_services)
orbisane_fuzz_target(app_settings AppSettingsFuzz.cpp orbisane_services)
orbisane_fuzz_target(knx_csv KnxCsvFuzz.cpp orbisane_core)
orbisane_fuzz_target(gateway_reply GatewayReplyFuzz.cpp orbisane_services test_support)
orbisane_fuzz_target(camera_reply CameraReplyFuzz.cpp orbisane_services test_support)
orbisane_fuzz_target(lutron_xml LutronXmlFuzz.cpp orbisane_core)
orbisane_fuzz_target(integration_replies IntegrationRepliesFuzz.cpp orbisane_core)
orbisane_fuzz_target(ir_reply IrReplyFuzz.cpp orbisane_services)
