# One libFuzzer program per reader of outside input; tools/fuzz.sh builds and runs them. Included
# by cmake/Sanitizers.cmake at the end of the top folder, when the libraries exist.
#   orbisane_fuzz_target(<program> <source> <libraries>...)
function(orbisane_fuzz_target name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

orbisane_fuzz_target(fuzz_json_input JsonInputFuzz.cpp orbisane_core)
orbisane_fuzz_target(fuzz_project_file ProjectFileFuzz.cpp orbisane_services)
orbisane_fuzz_target(fuzz_app_settings AppSettingsFuzz.cpp orbisane_services)
orbisane_fuzz_target(fuzz_knx_csv KnxCsvFuzz.cpp orbisane_core)
orbisane_fuzz_target(fuzz_gateway_reply GatewayReplyFuzz.cpp orbisane_services test_support)
orbisane_fuzz_target(fuzz_camera_reply CameraReplyFuzz.cpp orbisane_services test_support)
orbisane_fuzz_target(fuzz_lutron_xml LutronXmlFuzz.cpp orbisane_core)
orbisane_fuzz_target(fuzz_integration_replies IntegrationRepliesFuzz.cpp orbisane_core)
orbisane_fuzz_target(fuzz_ir_reply IrReplyFuzz.cpp orbisane_services)
