# Fails when an include points the wrong way between layers, or a wrapped library leaks out of its folder.
#
# Every include is read however it is written (indented, spaced after the '#', a project header in angle brackets),
# and a project include must be written flush left as #include "folder/File.h".

cmake_policy(SET CMP0057 NEW)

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
    "src#<thai/#engine/canvas/text/"
    "src#<enet/#net/rooms/"
    "src#<unicode/#engine/core/ShownText\\.cpp$"
    "src#<httplib#^src/engine/core/HttpClient\\.cpp$"
    "src#<(backward\\.hpp|elfutils/)#^src/engine/core/StackTrace\\.cpp$"
    "src#<microhttpd#^src/net/backend/"
    "src#<(nlohmann/json\\.hpp|spdlog)#\\.cpp$")

# Inside the game a folder may reach one later in this list only through an interface (I*.h), a header of plain
# shared data below, or a notification. The app is the root that puts them all together and may reach any.
set(game_order app framework data battle tanks online ui tutorial devtools)

# Plain shared data that earlier folders may read: records, keys and payloads with no behaviour of their own folder.
set(shared_data
    "^game/data/settings/"                       # the tables of settings that content fills in
    "^game/tutorial/TutorialSettings\\.h$"       # the lessons' settings
    "^game/online/multiplayer/PropertyKeys\\.h$" # names of room and player properties
    "^game/online/analytics/AnalyticState\\.h$"  # the counters that play fills in for the analytics events
    "^game/online/platform/LeaderboardInfo\\.h$" # one row of a leaderboard
    "^game/tanks/TankSpawnData\\.h$")            # what a tank is spawned with

# The name of an interface header.
set(interface_header "^I[A-Z][A-Za-z0-9]*\\.h$")

# Inside ui/ the screens' folders stand side by side on what they share: a screen folder may reach another only through
# an interface, and the shared folder reaches none of them.
set(ui_shared shared)

# Crossings that stay for now, each as: the file # the header it reaches # why.
set(excused_crossings)

set(excused_pairs)
foreach(crossing IN LISTS excused_crossings)
    string(REGEX MATCH "^[^#]+#[^#]+" pair "${crossing}")
    list(APPEND excused_pairs "${pair}")
endforeach()

function(fail message)
    message(SEND_ERROR "${message}")
endfunction()

# The includes of a file, each made into the flush-left form the rules read.
function(read_includes file out)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    set(includes)
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(open "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        set(ours FALSE)
        if(path MATCHES "^(engine|net|game|server|tests|bench|tools)/" AND EXISTS ${ROOT}/src/${path}
           OR EXISTS ${ROOT}/${path})
            set(ours TRUE)
        endif()
        if(NOT line MATCHES "^#include [<\"]")
            fail("${file}: write the include flush left as #include: ${line}")
        endif()
        if(ours AND open STREQUAL "<")
            fail("${file}: include the project's own header in quotes: ${line}")
        endif()
        if(ours)
            list(APPEND includes "#include \"${path}\"")
        elseif(open STREQUAL "<")
            list(APPEND includes "#include <${path}>")
        else()
            list(APPEND includes "#include \"${path}\"")
        endif()
    endforeach()
    set(${out} "${includes}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
foreach(file IN LISTS sources)
    read_includes(${file} includes)
    if(NOT includes)
        continue()
    endif()

    foreach(rule IN LISTS rules)
        string(REPLACE "#" ";" rule "${rule}")
        list(POP_FRONT rule folder forbidden excused)
        if(NOT file MATCHES "^${folder}/" OR file MATCHES "${excused}")
            continue()
        endif()
        foreach(include IN LISTS includes)
            if(include MATCHES "^#include ${forbidden}")
                fail("${file}: ${include}")
            endif()
        endforeach()
    endforeach()

    if(NOT file MATCHES "^src/game/([a-z]+)/")
        continue()
    endif()
    list(FIND game_order ${CMAKE_MATCH_1} from)
    if(file MATCHES "^src/game/ui/([a-z]+)/")
        set(ui_from ${CMAKE_MATCH_1})
        foreach(include IN LISTS includes)
            if(NOT include MATCHES "^#include \"(game/ui/([a-z]+)/.*)\"$")
                continue()
            endif()
            set(header "${CMAKE_MATCH_1}")
            set(ui_to "${CMAKE_MATCH_2}")
            get_filename_component(name ${header} NAME)
            if(ui_to STREQUAL ui_from OR (ui_to STREQUAL ui_shared AND NOT ui_from STREQUAL ui_shared)
               OR name MATCHES "${interface_header}")
                continue()
            endif()
            fail("${file}: ${header} is another screen folder's; move what both use to ui/${ui_shared}, or reach it through an interface")
        endforeach()
    endif()
    if(from LESS 1)
        continue()  # the app, or a file beside the folders
    endif()
    foreach(include IN LISTS includes)
        if(NOT include MATCHES "^#include \"(game/([a-z]+)/.*)\"$")
            continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        list(FIND game_order ${CMAKE_MATCH_2} to)
        if(to LESS_EQUAL from)
            continue()
        endif()
        get_filename_component(name ${header} NAME)
        if(name MATCHES "${interface_header}")
            continue()
        endif()
        set(shared FALSE)
        foreach(data IN LISTS shared_data)
            if(header MATCHES "${data}")
                set(shared TRUE)
            endif()
        endforeach()
        list(FIND excused_pairs "${file}#${header}" excused)
        if(NOT shared AND excused EQUAL -1)
            fail("${file}: ${header} is in a later folder; reach it through an interface or a notification")
        endif()
    endforeach()
endforeach()

# An excuse that no longer matches anything is stale.
foreach(pair IN LISTS excused_pairs)
    string(REPLACE "#" ";" pair "${pair}")
    list(GET pair 0 file)
    list(GET pair 1 header)
    set(found)
    if(EXISTS ${ROOT}/${file})
        read_includes(${file} found)
    endif()
    if(NOT "#include \"${header}\"" IN_LIST found)
        fail("${file} no longer includes ${header}: drop its excuse")
    endif()
endforeach()
