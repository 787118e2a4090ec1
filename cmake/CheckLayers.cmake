# Holds the layers of the code base (run by CTest as "layers"). Every arrow points down:
#   core/, models/, utils/ and data/ are plain C++: no Qt header and nothing of the layers above them;
#   services/ never includes document/, theme/, views/, screens/ or app/;
#   document/ (the editing state) never includes theme/, views/, screens/ or app/: it holds no view;
#   theme/ never includes views/, screens/ or app/;
#   views/ never includes screens/ or app/, and screens/ never includes app/: only the shell in app/
#   composes them;
#   no layer includes plugins/ (the web engine plug-in): it is loaded by its file name, never linked.
# Inside views/ the arrows point down as well:
#   no view folder includes views/inspector (the column that shows the forms) or views/shell (the
#   window's own bars and dialogs), except the folder itself;
#   a form is a leaf: it includes only views/forms, views/controls, theme/ and the layers below
#   views/ (document/, services/, models/, core/, utils/, data/), and of its own folder only the
#   parts of its forms (files whose name holds "Form": its own header, a shared frame, shared rows)
#   and the dialogs its buttons open (files whose name ends in "Dialog"), so that a form registers
#   itself with its dialogs in its own file;
#   no form and no dialog includes the editing state (document/EditorShellPageState.h): it is handed
#   what it reads and the callbacks it reports to;
#   no two view folders include each other, directly or through other view folders.
# A form is every file under views/forms/ and every file of another view folder (views/inspector
# aside, which shows forms but holds none) whose name ends in "Form" (SwitchPropertiesForm.h,
# UserEditForm.cpp). A dialog is every file of a view folder whose name ends in "Dialog".
# An include is checked by the file it names: a quoted include beginning with "./" or "../", or naming
# a file beside the including one, is resolved against the including file's folder first, as the
# compiler does; every other include is read from the repository's root.
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<repository>")
endif()

# Includes that still break the rules inside views/ while the forms they sit in are being rewritten,
# each as "<including file>|<include as written>". An entry that no longer matches an include fails
# the check, so that the list only shrinks.
set(pending_moves)

set(qt_include "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*(\\.h)?[>\"]")
set(any_include "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")

set(plain_layers core models utils data)
set(checked_layers ${plain_layers} services document theme views screens)
# The layers each layer must not include.
set(above_core services document theme views screens app plugins)
set(above_services document theme views screens app plugins)
set(above_document theme views screens app plugins)
set(above_theme views screens app plugins)
set(above_views screens app plugins)
set(above_screens app plugins)
# What a form may include.
set(form_may_include document services models core utils data theme)
set(form_toolkit forms controls)
# The editing state, which no form or dialog includes.
set(editing_state document/EditorShellPageState.h)

set(faults)
set(used_pending)
set(view_edges)  # "<folder>><folder>" for every include from one view folder into another

# The repository path of the file an include names; empty for a file outside the repository.
function(resolve_include out file_dir quote included)
  if(quote STREQUAL "\"" AND (included MATCHES "^\\.\\.?/" OR EXISTS "${file_dir}/${included}"))
    set(candidate "${file_dir}/${included}")
  else()
    set(candidate "${SOURCE_DIR}/${included}")
  endif()
  cmake_path(NORMAL_PATH candidate)
  file(RELATIVE_PATH resolved "${SOURCE_DIR}" "${candidate}")
  if(resolved MATCHES "^\\.\\./")
    set(resolved "")
  endif()
  set(${out} "${resolved}" PARENT_SCOPE)
endfunction()

# The layer of a repository path ("views/forms/FormTable.h" gives "views"; a file at the root, none)
# and, under views/, its folder.
function(layer_of path layer_out folder_out)
  string(REPLACE "/" ";" parts "${path}")
  list(LENGTH parts count)
  set(layer "")
  if(count GREATER 1)
    list(GET parts 0 layer)
  endif()
  set(folder "")
  if(layer STREQUAL "views" AND count GREATER 2)
    list(GET parts 1 folder)
  endif()
  set(${layer_out} "${layer}" PARENT_SCOPE)
  set(${folder_out} "${folder}" PARENT_SCOPE)
endfunction()

function(is_dialog path folder out)
  get_filename_component(stem "${path}" NAME_WE)
  if(folder AND stem MATCHES "Dialog$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(is_form path folder out)
  get_filename_component(stem "${path}" NAME_WE)
  if(folder STREQUAL "forms" OR (folder AND NOT folder STREQUAL "inspector" AND stem MATCHES "Form$"))
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# What the include breaks, or empty. relative: the including file; layer and folder: its own;
# target: the included file's repository path.
function(breach out relative layer folder target)
  set(what "")
  layer_of("${target}" target_layer target_folder)
  if(layer IN_LIST plain_layers AND target_layer IN_LIST above_core)
    set(what "a layer above the core")
  elseif(layer STREQUAL "services" AND target_layer IN_LIST above_services)
    set(what "a layer above the services")
  elseif(layer STREQUAL "document" AND target_layer IN_LIST above_document)
    set(what "a view or the shell in the editing state")
  elseif(layer STREQUAL "theme" AND target_layer IN_LIST above_theme)
    set(what "a layer above the theme")
  elseif(layer STREQUAL "views" AND target_layer IN_LIST above_views)
    set(what "a layer above the views")
  elseif(layer STREQUAL "screens" AND target_layer IN_LIST above_screens)
    set(what "the shell above the screens")
  elseif(layer STREQUAL "views" AND target_folder STREQUAL "inspector" AND NOT folder STREQUAL "inspector")
    set(what "the inspector in another view")
  elseif(layer STREQUAL "views" AND target_folder STREQUAL "shell" AND NOT folder STREQUAL "shell")
    set(what "the window's shell in another view")
  elseif(layer STREQUAL "views")
    is_form("${relative}" "${folder}" form)
    is_dialog("${relative}" "${folder}" dialog)
    if((form OR dialog) AND target STREQUAL editing_state)
      set(what "a form or dialog reaching into the editing state")
    elseif(form)
      get_filename_component(target_stem "${target}" NAME_WE)
      if(target_layer STREQUAL "views")
        if(NOT target_folder IN_LIST form_toolkit
           AND NOT (target_folder STREQUAL folder AND target_stem MATCHES "Form|Dialog$"))
          set(what "a form reaching past the form toolkit")
        endif()
      elseif(target_layer AND NOT target_layer IN_LIST form_may_include)
        set(what "a form reaching past the form toolkit")
      endif()
    endif()
  endif()
  set(${out} "${what}" PARENT_SCOPE)
endfunction()

foreach(checked IN LISTS checked_layers)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${checked}/*.h" "${SOURCE_DIR}/${checked}/*.cpp")
  foreach(path IN LISTS files)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
    get_filename_component(file_dir "${path}" DIRECTORY)
    layer_of("${relative}" layer folder)
    file(STRINGS "${path}" lines REGEX "${any_include}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(layer IN_LIST plain_layers AND line MATCHES "${qt_include}")
        list(APPEND faults "${relative}: Qt in the plain C++ layers: ${line}")
        continue()
      endif()
      string(REGEX MATCH "${any_include}" found "${line}")
      resolve_include(target "${file_dir}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
      if(NOT target)
        continue()
      endif()
      if("${relative}|${CMAKE_MATCH_2}" IN_LIST pending_moves)
        list(APPEND used_pending "${relative}|${CMAKE_MATCH_2}")
        continue()
      endif()
      breach(what "${relative}" "${layer}" "${folder}" "${target}")
      if(what)
        list(APPEND faults "${relative}: ${what}: ${line}")
      endif()
      layer_of("${target}" target_layer target_folder)
      if(folder AND target_folder AND NOT folder STREQUAL target_folder)
        list(APPEND view_edges "${folder}>${target_folder}")
        if(NOT DEFINED first_include_${folder}_${target_folder})
          set(first_include_${folder}_${target_folder} "${relative}: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# The view folders each view folder reaches through its includes, until nothing more is reached.
list(REMOVE_DUPLICATES view_edges)
set(view_folders)
foreach(edge IN LISTS view_edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  list(APPEND view_folders ${from} ${to})
  list(APPEND reach_${from} ${to})
endforeach()
list(REMOVE_DUPLICATES view_folders)
set(growing TRUE)
while(growing)
  set(growing FALSE)
  foreach(from IN LISTS view_folders)
    foreach(to IN LISTS reach_${from})
      foreach(further IN LISTS reach_${to})
        if(NOT further IN_LIST reach_${from})
          list(APPEND reach_${from} ${further})
          set(growing TRUE)
        endif()
      endforeach()
    endforeach()
  endforeach()
endwhile()
# An include from one folder into another that reaches back closes a loop.
foreach(edge IN LISTS view_edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  if(from IN_LIST reach_${to})
    list(APPEND faults
      "${first_include_${from}_${to}}: views/${to} leads back to views/${from}: a loop of folders")
  endif()
endforeach()

foreach(pending IN LISTS pending_moves)
  if(NOT pending IN_LIST used_pending)
    list(APPEND faults "cmake/CheckLayers.cmake: a pending move that is done: take it off the list: ${pending}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Includes that break the layers:\n${report}")
endif()
message(STATUS "The layers hold.")
