# The browser build: the game as WebAssembly, its data and its page (tools/web configures it with
# emscripten against libraries built by tools/web-libs).
set(DEEPFIELD_WEB_FONT "" CACHE FILEPATH "The font the page bundles; it must cover Chinese")
if(NOT EXISTS "${DEEPFIELD_WEB_FONT}")
  message(FATAL_ERROR "DEEPFIELD_WEB_FONT must name a font file that covers Chinese")
endif()

add_executable(deepfield web/WebMain.cpp)
set_target_properties(deepfield PROPERTIES SUFFIX ".js")
target_compile_options(deepfield PRIVATE ${warnings})
target_link_libraries(deepfield PRIVATE deepfield_game deepfield_backend)
target_link_options(deepfield PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]"
  # JavaScript functions SDL's sound calls; one resumes sound on the first click or key, as browsers
  # require. Read from a file, since their names begin with "$".
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-library-functions.json"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${DEEPFIELD_WEB_FONT}@/fonts/deepfield.ttc")
# The data file is made at link time, so a changed asset links again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET deepfield APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${web_assets})

foreach(page index.html page.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
