# Fails when an include points the wrong way between layers, or a wrapped library leaks out of its folder.
# Each rule is: the folder # what it must not include # the files that are excused.
set(rules
    "src/engine/core#\"(engine/[^c]|engine/canvas|net/|game/|server/)#^$"
    "src/engine#\"(net|game|server)/#^$"
    "src/net#\"(engine/[^c]|engine/canvas|game/|server/)#^$"
    "src/server#\"(engine/[^c]|engine/canvas|game/)#^$"
    "src#\"(tests|bench|tools)/#^$"
    "src#<(SDL|GLES)#engine/(render|input)/"
    "src#<(bt|Bullet|LinearMath)#engine/physics/"
    "src#<(recastnavigation|Recast|Detour)#engine/navigation/"
    "src#<AL/#engine/audio/"
    "src#<enet/#net/rooms/"
    "src#<(nlohmann/json\\.hpp|spdlog)#\\.cpp$")

foreach(rule IN LISTS rules)
    string(REPLACE "#" ";" rule "${rule}")
    list(POP_FRONT rule folder forbidden excused)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "${excused}")
    foreach(file ${files})
        file(STRINGS ${ROOT}/${file} found REGEX "^#include ${forbidden}")
        if(found)
            message(SEND_ERROR "${file}: ${found}")
        endif()
    endforeach()
endforeach()
