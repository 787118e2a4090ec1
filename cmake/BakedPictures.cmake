# The window's own pictures (its icon, the toolbar logo): decoded here once, so that the app reads
# their pixels at start-up without asking the image plug-ins (theme/BakedPicture.h).
add_executable(picture_baker tools/pictures/PictureBaker.cpp theme/BakedPicture.cpp theme/BakedPicture.h)
target_link_libraries(picture_baker PRIVATE Qt6::Gui)
target_include_directories(picture_baker PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated/export)
target_compile_definitions(picture_baker PRIVATE ORBISANE_APP_STATIC_DEFINE)
orbisane_warnings(picture_baker)

set(BAKED_PICTURES
  ${CMAKE_SOURCE_DIR}/theme/assets/images/orbisane-icon-purple.png
  ${CMAKE_SOURCE_DIR}/theme/assets/images/orbisane-configurator-logo-white.png)
set(BAKED_PICTURES_OUTPUT ${CMAKE_BINARY_DIR}/generated/pictures)
add_custom_command(
  OUTPUT ${BAKED_PICTURES_OUTPUT}/baked-pictures.qrc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:picture_baker> ${BAKED_PICTURES_OUTPUT} ${BAKED_PICTURES}
  DEPENDS picture_baker ${BAKED_PICTURES}
  COMMENT "Baking the window's pictures"
  VERBATIM)
target_sources(app PRIVATE ${BAKED_PICTURES_OUTPUT}/baked-pictures.qrc)
