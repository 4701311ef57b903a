# The build folder has the shape of an installation: programs in bin/, content in share/quorval/.
set(QUORVAL_SHARE ${CMAKE_BINARY_DIR}/share/quorval)
file(MAKE_DIRECTORY ${QUORVAL_SHARE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${QUORVAL_SHARE}/content SYMBOLIC)
add_custom_target(content)
