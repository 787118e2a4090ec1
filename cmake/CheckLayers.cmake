# Holds the layers of the code base (run by CTest as "layers"). Every arrow points down:
#   core/, models/, utils/ and data/ are plain C++: no Qt header and nothing of the layers above them;
#   services/ never includes document/, theme/, views/, screens/ or app/;
#   document/ (the editing state) never includes theme/, views/, screens/ or app/: it holds no view;
#   theme/ never includes views/, screens/ or app/;
#   views/ never includes screens/ or app/, and screens/ never includes app/: only the shell in app/
#   composes them.
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<repository>")
endif()

set(qt_include "#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*(\\.h)?[>\"]")

# The pattern of an include of any of the folders.
function(include_of out)
  list(JOIN ARGN "|" folders)
  set(${out} "#[ \t]*include[ \t]*[<\"](${folders})/" PARENT_SCOPE)
endfunction()

set(faults)
# Appends "<file>: <what>: <line>" to faults for every line of the layer's files that matches.
function(check_layer folders pattern what)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(path IN LISTS files)
      file(STRINGS "${path}" lines REGEX "${pattern}")
      foreach(line IN LISTS lines)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
        string(STRIP "${line}" line)
        list(APPEND faults "${relative}: ${what}: ${line}")
      endforeach()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(plain_layers core models utils data)
include_of(above_core services document theme views screens app)
include_of(above_services document theme views screens app)
include_of(above_document theme views screens app)
include_of(above_theme views screens app)
include_of(above_views screens app)
include_of(above_screens app)

check_layer("${plain_layers}" "${qt_include}" "Qt in the plain C++ layers")
check_layer("${plain_layers}" "${above_core}" "a layer above the core")
check_layer("services" "${above_services}" "a layer above the services")
check_layer("document" "${above_document}" "a view or the shell in the editing state")
check_layer("theme" "${above_theme}" "a layer above the theme")
check_layer("views" "${above_views}" "a layer above the views")
check_layer("screens" "${above_screens}" "the shell above the screens")

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Includes that break the layers:\n${report}")
endif()
message(STATUS "The layers hold.")
