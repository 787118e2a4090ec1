# The built-in clipart: drawn at build time from the icon font (ICON_FONT, see the app section) into
# the file names the clipart catalogue lists, and compiled into the app library as resources under
# "assets/clipart/". The generator reads the catalogue of the core library, so the images and the
# catalogue never disagree.
add_executable(clipart_generator
  tools/clipart/ClipartGenerator.cpp tools/clipart/ClipartArt.cpp tools/clipart/ClipartArt.h)
target_link_libraries(clipart_generator PRIVATE orbisane_core Qt6::Gui)
orbisane_warnings(clipart_generator)

set(CLIPART_OUTPUT ${CMAKE_BINARY_DIR}/generated/clipart)
# The generator rewrites only the files whose content changed, so the resources are compiled again
# only when a picture really changed.
add_custom_command(
  OUTPUT ${CLIPART_OUTPUT}/clipart.qrc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:clipart_generator> ${ICON_FONT} ${CLIPART_OUTPUT}
  DEPENDS clipart_generator ${ICON_FONT}
  COMMENT "Drawing the built-in clipart"
  VERBATIM)
target_sources(app PRIVATE ${CLIPART_OUTPUT}/clipart.qrc)
