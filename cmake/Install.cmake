# Two components, so that a server needs none of the game: cmake --install build/release --component server
# The game finds its content relative to its own program, whatever the prefix.
install(TARGETS quorval-server DESTINATION bin COMPONENT server)
install(TARGETS quorval DESTINATION bin COMPONENT game)
install(DIRECTORY content ${QUORVAL_SHARE}/generated DESTINATION share/quorval COMPONENT game)
install(FILES packaging/quorval.desktop DESTINATION share/applications COMPONENT game)
install(FILES packaging/quorval.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT game)

add_test(NAME Install COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                              -P ${CMAKE_SOURCE_DIR}/cmake/InstallCheck.cmake)
