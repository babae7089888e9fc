# The emscripten builds, made by scripts/web: the page (index.html with its script, WebAssembly, fonts,
# icons, manifest and service worker) and the headless script driver for node (notakto.js). Both link the
# same game and backend libraries as the desktop app.

# The browser's side of the SDL backend: the loop in the page, the page script's hooks, its test interface.
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backends/web/*.cpp)
target_sources(notakto_sdl PRIVATE ${web_sources})

set(web_dir ${CMAKE_SOURCE_DIR}/web)
# SDL's emscripten audio calls the helpers of emscripten's library listed in the file, which only its port
# adds by itself (the file keeps their "$" names away from the shell).
set(web_common_links -Oz -sALLOW_MEMORY_GROWTH=1
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.txt)

# The page carries the two DejaVu faces and the display face cut down to the Latin letters and punctuation
# its texts use: a twelfth of their size, kerned and hinted as the whole fonts are. The page's SDL_ttf lays
# text out without HarfBuzz, from the legacy kerning table, and FreeType finds glyphs by character: the
# OpenType layout tables and the glyph names are left out. The display face's outlines are rewritten as
# TrueType ones, so that the browser's FreeType needs no CFF driver: the game finds that copy in the build
# folder (the node build reads it there), and the DejaVu faces where the desktop app finds the whole fonts.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(font_subset_dir ${CMAKE_BINARY_DIR}/fonts)
set(font_subsets)
set(font_files)
foreach(font ${notakto_font_dir}/DejaVuSans.ttf ${notakto_font_dir}/DejaVuSans-Bold.ttf ${notakto_display_font})
  get_filename_component(face ${font} NAME)
  set(subset ${font_subset_dir}/${face})
  add_custom_command(OUTPUT ${subset}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${font_subset_dir}
      COMMAND ${DEBIAN_PYTHON} -m fontTools.subset ${font} --output-file=${subset}
              --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-205E,U+20AC,U+2122,U+2190-2193,U+2212
              --legacy-kern --no-glyph-names --drop-tables+=FFTM,MATH,GDEF,GPOS,GSUB
      DEPENDS ${font} VERBATIM)
  if(font STREQUAL "${notakto_display_font}")
    add_custom_command(OUTPUT ${notakto_display_face}
        COMMAND ${DEBIAN_PYTHON} ${web_dir}/tools/truetype-outlines.py ${subset} ${notakto_display_face}
        DEPENDS ${subset} ${web_dir}/tools/truetype-outlines.py VERBATIM)
    set(subset ${notakto_display_face})
    set(font ${notakto_display_face})
  endif()
  list(APPEND font_subsets ${subset})
  list(APPEND font_files ${subset}@${font})
endforeach()

# The game for the page: its script and WebAssembly, linked into link/ and laid out in page/ below.
set(link_dir ${CMAKE_BINARY_DIR}/link)
add_executable(notakto_page src/app/main.cpp)
target_link_libraries(notakto_page PRIVATE notakto_app)
set_target_properties(notakto_page PROPERTIES OUTPUT_NAME index SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${link_dir})
target_link_options(notakto_page PRIVATE ${web_common_links} -sENVIRONMENT=web -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"UTF8ToString\"]" "SHELL:--pre-js ${web_dir}/pre.js"
    "SHELL:--pre-js ${web_dir}/screen-reader.js")
set_property(TARGET notakto_page APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${web_dir}/screen-reader.js)

# The app itself becomes notakto.js for node, with the real file system, standard streams and exit status
# of the node process, as the desktop binary has them: the headless driver runs the same scripts there.
target_link_options(notakto PRIVATE ${web_common_links} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    --pre-js ${web_dir}/node-pre.js)
set_property(TARGET notakto APPEND PROPERTY LINK_DEPENDS ${web_dir}/node-pre.js)

# The page's icons, drawn at build time by the game's own icon painter run under node.
add_executable(notakto_icons web/tools/MakeIcons.cpp)
target_link_libraries(notakto_icons PRIVATE notakto_render)
target_link_options(notakto_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
find_program(NODE_EXECUTABLE node REQUIRED)
set(icons ${link_dir}/icon-180.png ${link_dir}/icon-192.png ${link_dir}/icon-512.png
    ${link_dir}/icon-maskable-512.png)
add_custom_command(OUTPUT ${icons}
    COMMAND ${NODE_EXECUTABLE} --no-experimental-fetch $<TARGET_FILE:notakto_icons>
            180:${link_dir}/icon-180.png 192:${link_dir}/icon-192.png 512:${link_dir}/icon-512.png
            512:${link_dir}/icon-maskable-512.png:maskable
    DEPENDS notakto_icons VERBATIM)

# page/: the files of one version for a static host, named after their content, with the page, its loader,
# its service worker and the compressed copies (web/tools/package-page.mjs).
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(page_sources ${web_dir}/shell.html ${web_dir}/loader.js ${web_dir}/sw.js ${web_dir}/manifest.webmanifest)
add_custom_command(OUTPUT ${page_dir}/index.html ${page_dir}/sw.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            ${NODE_EXECUTABLE} ${web_dir}/tools/package-page.mjs ${page_dir} ${page_sources}
            ${link_dir}/index.js ${link_dir}/index.wasm ${icons} ${font_files}
    DEPENDS notakto_page ${page_sources} ${icons} ${font_subsets} ${web_dir}/tools/package-page.mjs VERBATIM)
add_custom_target(notakto_page_files ALL DEPENDS ${page_dir}/index.html)

# The player's record alone in a page with the page's own shell and storage script, for the browser tests
# of the record kept across reloads and visits.
add_executable(notakto_record_probe web/tools/RecordProbe.cpp)
target_link_libraries(notakto_record_probe PRIVATE notakto_record)
set_target_properties(notakto_record_probe PROPERTIES OUTPUT_NAME index SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/record-probe)
target_link_options(notakto_record_probe PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0
    -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=[\"ccall\"]" --shell-file ${web_dir}/shell.html --pre-js ${web_dir}/pre.js)
set_property(TARGET notakto_record_probe APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/pre.js)
