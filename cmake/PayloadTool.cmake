# orbisane_payload: prints the deploy payload of a project file (tools/payload). It carries the
# built-in clipart itself, so that the payload's clipart library is the one the tool would send.
add_executable(orbisane_payload tools/payload/PayloadTool.cpp ${CLIPART_OUTPUT}/clipart.qrc)
target_link_libraries(orbisane_payload PRIVATE orbisane_services)
orbisane_warnings(orbisane_payload)
