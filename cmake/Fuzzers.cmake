# fuzz-codec, fuzz-filter and fuzz-hub. They need clang, so they have a build of their own: the "fuzz" preset.

add_compile_options(-fsanitize=fuzzer-no-link)
quorval_library(fuzzed FOLDERS src/net/rooms src/engine/core/Log.cpp src/engine/core/ShownText.cpp
    src/engine/core/StackTrace.cpp tests/fuzz/FuzzTargets.cpp
    PUBLIC fmt::fmt PRIVATE spdlog::spdlog PkgConfig::ENET PkgConfig::ICU backward Threads::Threads)

foreach(target Codec Filter Hub)
    string(TOLOWER fuzz-${target} program)
    quorval_program(${program} FOLDERS tests/fuzz/Main.cpp LAYERS fuzzed)
    target_compile_definitions(${program} PRIVATE QUORVAL_FUZZ_TARGET=${target})
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
endforeach()
