# Fails when a source includes a header of a layer it may not reach. The arrows point down only:
# app -> backends -> render, system -> platform, layout -> game -> platform, game -> record -> board (which
# reaches nothing beyond itself but the standard library), and one backend never includes another;
# backends/web is the browser's side of the SDL backend and may build on it. The game may also read
# config/, the header-only table of the installation's settings.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
set(game "board/|match/|notakto/|solitaire/|sharing/|ads/|deviceinfo/")
set(allowed_platform "platform/")
set(allowed_render "platform/|render/")
set(allowed_system "platform/|system/")
set(allowed_backends/headless "platform/|render/|system/|backends/headless/")
set(allowed_backends/sdl "platform/|render/|system/|backends/sdl/")
set(allowed_backends/web "platform/|render/|system/|backends/sdl/|backends/web/")
set(allowed_layout "platform/|config/|layout/|record/|${game}")
foreach(folder match notakto solitaire sharing ads deviceinfo)
  set(allowed_${folder} "platform/|config/|record/|${game}")
endforeach()
# The player's record knows the board model at most, never a game or the engine's elements.
set(allowed_record "board/|record/")
# The board model both games share is plain values: it knows neither game nor engine, and reaches nothing
# beyond itself but the standard library (whose headers have no extension and no folder).
set(allowed_board "board/")
set(system_board "[a-z_]+")

# Adds to faults every include of the source between the delimiters (" and ", or < and >) whose header
# does not match the pattern.
macro(check_includes source shown open close pattern)
  file(STRINGS ${source} includes REGEX "^#include ${open}")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include ${open}([^${close}]*)${close}.*" "\\1" header "${line}")
    if(NOT header MATCHES "${pattern}")
      list(APPEND faults "${shown} includes ${open}${header}${close}")
    endif()
  endforeach()
endmacro()

set(faults)
foreach(layer platform render system backends/headless backends/sdl backends/web layout record board match notakto
        solitaire sharing ads deviceinfo)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    check_includes(${source} ${shown} "\"" "\"" "^(${allowed_${layer}})")
    if(DEFINED system_${layer})
      check_includes(${source} ${shown} "<" ">" "^(${system_${layer}})$")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "includes against the layers:\n  ${listed}")
endif()
