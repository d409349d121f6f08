install(TARGETS tarnholm DESTINATION bin)
install(DIRECTORY ${CONTENT_DIR} DESTINATION share/tarnholm)
install(FILES content/art/Pictures/WindowIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tarnholm.svg)

# The entry names the program by its full path, which is known only when the prefix is.
install(CODE "configure_file([[${PROJECT_SOURCE_DIR}/cmake/tarnholm.desktop.in]] [[${PROJECT_BINARY_DIR}/tarnholm.desktop]])")
install(FILES ${PROJECT_BINARY_DIR}/tarnholm.desktop DESTINATION share/applications)

# The program holds Box2D, whose licence asks that its notice go with every copy.
install(FILES third_party/box2d/LICENSE DESTINATION share/doc/tarnholm RENAME LICENSE.box2d)
