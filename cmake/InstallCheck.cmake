# Installs the build to a temporary prefix, the whole and the server alone, and checks what a packager relies on:
#   cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P cmake/InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})

function(check_install prefix)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} ${ARGN}
                    RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "cmake --install ${ARGN} failed")
    endif()
endfunction()

function(require)
    foreach(path ${ARGN})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "The installation lacks ${path}")
        endif()
    endforeach()
endfunction()

check_install(${PREFIX}/whole)
set(game ${PREFIX}/whole)
require(${game}/bin/quorval ${game}/bin/quorval-server ${game}/share/applications/quorval.desktop
        ${game}/share/icons/hicolor/scalable/apps/quorval.svg ${game}/share/quorval/content
        ${game}/share/quorval/generated)

file(READ ${game}/share/applications/quorval.desktop entry)
foreach(key "Type=Application" "Exec=quorval" "Icon=quorval" "Categories=Game;")
    string(FIND "${entry}" "${key}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The desktop entry lacks ${key}")
    endif()
endforeach()

# The installed game finds its content away from the build.
execute_process(COMMAND ${game}/bin/quorval --version RESULT_VARIABLE failed OUTPUT_VARIABLE version)
if(failed OR NOT version MATCHES "[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "The installed game does not start: ${version}")
endif()

check_install(${PREFIX}/server --component server)
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/server ${PREFIX}/server/*)
if(NOT installed STREQUAL "bin/quorval-server")
    message(FATAL_ERROR "The server component holds more than the server: ${installed}")
endif()
execute_process(COMMAND ldd ${PREFIX}/server/bin/quorval-server OUTPUT_VARIABLE libraries)
foreach(graphics SDL GL EGL X11 wayland openal Bullet imgui freetype)
    if(libraries MATCHES "lib${graphics}")
        message(FATAL_ERROR "The server needs lib${graphics}:\n${libraries}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
