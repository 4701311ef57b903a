# The build folder has the shape of an installation: programs in bin/, content in share/quorval/.
set(QUORVAL_SHARE ${CMAKE_BINARY_DIR}/share/quorval)
file(MAKE_DIRECTORY ${QUORVAL_SHARE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${QUORVAL_SHARE}/content SYMBOLIC)

# Every X.sound.json becomes generated/X.wav.
quorval_program(quorval-synth FOLDERS tools/sound LAYERS core)
target_compile_options(quorval-synth PRIVATE -O2)
set(instruments ${CMAKE_SOURCE_DIR}/content/Audio/Instruments.asset.json)
file(GLOB_RECURSE recipes RELATIVE ${CMAKE_SOURCE_DIR}/content CONFIGURE_DEPENDS content/*.sound.json)
foreach(recipe ${recipes})
    string(REPLACE ".sound.json" ".wav" sound ${QUORVAL_SHARE}/generated/${recipe})
    add_custom_command(OUTPUT ${sound} COMMAND quorval-synth ${instruments} ${CMAKE_SOURCE_DIR}/content/${recipe} ${sound}
        DEPENDS quorval-synth ${instruments} content/${recipe} COMMENT "Synthesising ${recipe}" VERBATIM)
    list(APPEND sounds ${sound})
endforeach()
add_custom_target(content DEPENDS ${sounds})
