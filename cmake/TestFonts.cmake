# The fonts the tests see: exactly those of the packages in tools/font-packages.txt, whatever else the
# machine has (other packages' fonts, the user's own fonts and font settings). The font files are
# linked into one folder, and a fontconfig file made here names that folder, the system's rules
# (aliases such as Arial to its metric-compatible face) and fixed rendering settings.
# The result is test-fonts/fonts.conf beside the test programs, where support/TestEnvironment.h
# finds it (nothing is made where Debian's package tools are missing).
find_program(ORBISANE_DPKG_QUERY dpkg-query)
if(WIN32 OR NOT ORBISANE_DPKG_QUERY)
  return()
endif()

set(fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/test-fonts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/font-packages.txt)
file(REMOVE_RECURSE ${fonts_dir}/files)
file(MAKE_DIRECTORY ${fonts_dir}/files)

file(STRINGS ${CMAKE_SOURCE_DIR}/tools/font-packages.txt lines)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" package "${line}")
  string(STRIP "${package}" package)
  if(package STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND ${ORBISANE_DPKG_QUERY} -L ${package}
    OUTPUT_VARIABLE listed RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "Missing the font package ${package}: run tools/setup.sh")
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  foreach(file IN LISTS listed)
    if(file MATCHES "\\.(ttf|otf|ttc)$" AND EXISTS ${file})
      get_filename_component(name ${file} NAME)
      file(CREATE_LINK ${file} ${fonts_dir}/files/${name} SYMBOLIC)
    endif()
  endforeach()
endforeach()

# The system's rules, but none that reads the user's own fonts or settings.
file(GLOB rules /etc/fonts/conf.d/*.conf)
list(FILTER rules EXCLUDE REGEX "/(50-user|51-local)\\.conf$")
set(includes "")
foreach(rule IN LISTS rules)
  string(APPEND includes "  <include ignore_missing=\"yes\">${rule}</include>\n")
endforeach()

file(WRITE ${fonts_dir}/fonts.conf
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<!-- Made by cmake/TestFonts.cmake: the fonts and settings every test sees. -->
<fontconfig>
  <dir>${fonts_dir}/files</dir>
  <cachedir>${fonts_dir}/cache</cachedir>
${includes}  <match target=\"font\">
    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>
    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>
    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>
    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>
    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>
    <edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>
  </match>
</fontconfig>
")
