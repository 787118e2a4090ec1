# Holds the layers of the code base (run by CTest as "layers"):
#   core/, models/, utils/ and data/ are plain C++: no Qt header and nothing of the layers above them;
#   services/ never includes app/, views/, screens/ or theme/.
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<repository>")
endif()

set(qt_include "#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*(\\.h)?[>\"]")
set(upper_include "#[ \t]*include[ \t]*[<\"](app|views|screens|theme)/")
set(service_include "#[ \t]*include[ \t]*[<\"]services/")

set(faults)
# Appends "<file>:<line>: <what>" to faults for every line of the layer's files that matches.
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
check_layer("${plain_layers}" "${qt_include}" "Qt in the plain C++ layers")
check_layer("${plain_layers}" "${upper_include}" "a layer above the core")
check_layer("${plain_layers}" "${service_include}" "a layer above the core")
check_layer("services" "${upper_include}" "a layer above the services")

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Includes that break the layers:\n${report}")
endif()
message(STATUS "The layers hold.")
