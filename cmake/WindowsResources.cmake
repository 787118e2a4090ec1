# The resources of Quintrell.exe: host/windows/Quintrell.rc.in with the version filled in, written to
# ORBISANE_WINDOWS_RC. The file version is the project version and a build number (1.0.24+1 is
# 1.0.24.1 in numbers).
set(ORBISANE_BUILD_NUMBER 1 CACHE STRING "The build number of the Windows version block")
set(ORBISANE_WINDOWS_RESOURCES ${CMAKE_SOURCE_DIR}/host/windows)
set(ORBISANE_VERSION_TEXT "${PROJECT_VERSION}+${ORBISANE_BUILD_NUMBER}")
set(ORBISANE_VERSION_NUMBERS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${ORBISANE_BUILD_NUMBER}")
set(ORBISANE_WINDOWS_RC ${CMAKE_BINARY_DIR}/generated/Quintrell.rc)
configure_file(${ORBISANE_WINDOWS_RESOURCES}/Quintrell.rc.in ${ORBISANE_WINDOWS_RC} @ONLY)
