# The WebAssembly build: the program compiled by emcc into JavaScript with its WebAssembly
# inside (-sSINGLE_FILE), then put into the page web/shell.html together with the page's script
# web/page.js, the icon, the licence text and the source archive, giving one self-contained
# file, build-web/grundschaltungen.html. Included from the
# top-level CMakeLists.txt after the layers when the toolchain is Emscripten's (web.sh).
#
# -sASYNCIFY lets the program's waits hand control back to the browser and resume later, so that
# the synchronous page flow runs unchanged; emcc's own HTML output is not used.

add_executable(grundschaltungen src/main.cpp)
target_link_libraries(grundschaltungen PRIVATE gscore)
target_compile_definitions(grundschaltungen PRIVATE GS_VERSION="${PROJECT_VERSION}")
set_target_properties(grundschaltungen PROPERTIES SUFFIX ".js"
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/asyncify_remove.txt)
target_link_options(grundschaltungen PRIVATE
  # Asyncify instruments every function that may be on the stack while a wait has handed
  # control to the browser; with C++ exceptions that is every function with a call that may
  # throw, the C++ library's strings, number formatting and streams included. Those listed in
  # web/asyncify_remove.txt never are: the library's strings, locales and streams, and the gfx
  # and model layers, which draw and compute and call neither a wait nor anything above them
  # (the layering test holds their includes to that). Leaving them as they are keeps the page
  # about 200 kB smaller, well under 2 MB.
  -sASYNCIFY
  -sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/web/asyncify_remove.txt
  # The waits unwind from deep inside a lesson's page procedures.
  -sASYNCIFY_STACK_SIZE=65536
  -sSINGLE_FILE=1
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sDISABLE_EXCEPTION_CATCHING=0
  -sEXIT_RUNTIME=0
  -sFILESYSTEM=0)

# What the page carries besides the program: its icon (base64, for the inline favicon), the
# licence text and the source it is built from (web/source_archive.sh, rewritten only when the
# tree's files change; the target runs at every build to look).
set(GS_WEB_PAGE ${CMAKE_BINARY_DIR}/grundschaltungen.html)
set(GS_WEB_ICON ${CMAKE_BINARY_DIR}/icon.svg.base64)
set(GS_WEB_SOURCE ${CMAKE_BINARY_DIR}/source.tar.xz.base64)
set(GS_WEB_SOURCE_NAME grundschaltungen-${PROJECT_VERSION})
add_custom_command(
  OUTPUT ${GS_WEB_ICON}
  COMMAND sh -c "base64 -w0 \"$1\" >\"$2\"" sh ${CMAKE_SOURCE_DIR}/dist/grundschaltungen.svg
          ${GS_WEB_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/grundschaltungen.svg
  VERBATIM)
add_custom_target(web_source_archive
  COMMAND bash ${CMAKE_SOURCE_DIR}/web/source_archive.sh ${CMAKE_SOURCE_DIR} ${GS_WEB_SOURCE}
          ${GS_WEB_SOURCE_NAME}
  BYPRODUCTS ${GS_WEB_SOURCE}
  COMMENT "Packing the source the page carries"
  VERBATIM)
add_custom_command(
  OUTPUT ${GS_WEB_PAGE}
  COMMAND ${CMAKE_COMMAND} -DSHELL=${CMAKE_SOURCE_DIR}/web/shell.html
          -DPAGE_SCRIPT=${CMAKE_SOURCE_DIR}/web/page.js
          -DPROGRAM=$<TARGET_FILE:grundschaltungen> -DICON=${GS_WEB_ICON}
          -DLICENCE=${CMAKE_SOURCE_DIR}/LICENSE -DSOURCE=${GS_WEB_SOURCE}
          -DSOURCE_NAME=${GS_WEB_SOURCE_NAME}-quelltext.tar.xz -DOUTPUT=${GS_WEB_PAGE}
          -P ${CMAKE_SOURCE_DIR}/web/assemble.cmake
  DEPENDS grundschaltungen web_source_archive ${GS_WEB_SOURCE} ${GS_WEB_ICON}
          ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/page.js
          ${CMAKE_SOURCE_DIR}/web/assemble.cmake ${CMAKE_SOURCE_DIR}/LICENSE
  COMMENT "Putting the program into the page grundschaltungen.html"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${GS_WEB_PAGE})
