# On every other system the Windows host is checked with Debian's MinGW-w64 cross compiler, so that
# it cannot rot unseen: each Windows platform file must compile (syntax check, warnings as errors) and
# the resources (icon, version block, manifest) must build. tools/setup.sh installs the compiler.
if(WIN32)
  return()
endif()

find_program(ORBISANE_MINGW_CXX
  NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++ x86_64-w64-mingw32-g++-win32)
find_program(ORBISANE_MINGW_WINDRES NAMES x86_64-w64-mingw32-windres)

# Without the cross compiler each check fails and says what to install.
set(missing_script ${CMAKE_BINARY_DIR}/generated/missing-mingw.cmake)
file(WRITE ${missing_script}
  "message(FATAL_ERROR \"The MinGW-w64 cross compiler is missing: install g++-mingw-w64-x86-64-posix \"\n"
  "  \"(tools/setup.sh does) and configure again.\")\n")

foreach(file host/PlatformWindows.cpp services/PlatformFilesWindows.cpp
             views/previews/AppLibraryFolderWindows.cpp)
  get_filename_component(name ${file} NAME_WE)
  if(ORBISANE_MINGW_CXX)
    add_test(NAME WindowsHost.${name}
      COMMAND ${ORBISANE_MINGW_CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Wno-unused-parameter -Werror
              -I${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${file})
  else()
    add_test(NAME WindowsHost.${name} COMMAND ${CMAKE_COMMAND} -P ${missing_script})
  endif()
endforeach()

if(ORBISANE_MINGW_WINDRES)
  add_test(NAME WindowsHost.Resources
    COMMAND ${ORBISANE_MINGW_WINDRES} --input ${ORBISANE_WINDOWS_RC}
            --output ${CMAKE_BINARY_DIR}/generated/Quintrell-resources.o)
else()
  add_test(NAME WindowsHost.Resources COMMAND ${CMAKE_COMMAND} -P ${missing_script})
endif()
