# Included by the top-level CMakeLists.txt. Two things come from game/web:
#  - glimfield_web_glue: the page's glue compiled natively, so that tests can check it;
#  - glimfield_web: the page itself (index.html, glimfield.js, glimfield.wasm) in
#    build/game/web, built by running emcmake on game/web when emscripten is installed.

add_library(glimfield_web_glue STATIC
  ${CMAKE_CURRENT_LIST_DIR}/exports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finished_game_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finished_game_json.h
  ${CMAKE_CURRENT_LIST_DIR}/rgba_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rgba_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/web_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_session.h)
target_link_libraries(glimfield_web_glue PUBLIC glimfield)
tessaro_warnings(glimfield_web_glue)

# The page is built for the browser tests, which run on Linux only.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

set(GLIMFIELD_PAGE_DIR ${CMAKE_BINARY_DIR}/game/web)
find_program(TESSARO_EMCC emcc)
find_program(TESSARO_EMCMAKE emcmake)
if(NOT TESSARO_EMCC OR NOT TESSARO_EMCMAKE)
  message(STATUS "emscripten not found: the Glimfield page is not built (scripts/setup installs it)")
  return()
endif()

# Debian's emscripten runs its JavaScript helpers with node, which must find Debian's acorn
# even when node itself comes from elsewhere.
set(node_path /usr/share/nodejs:/usr/lib/nodejs)
if(DEFINED ENV{NODE_PATH})
  string(APPEND node_path ":$ENV{NODE_PATH}")
endif()
set(page_build_dir ${CMAKE_BINARY_DIR}/game/web-build)

add_custom_command(
  OUTPUT ${page_build_dir}/CMakeCache.txt
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${node_path}
          ${TESSARO_EMCMAKE} ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${page_build_dir}
          -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release -DGLIMFIELD_PAGE_DIR=${GLIMFIELD_PAGE_DIR}
  COMMENT "Configuring the Glimfield page with emcmake"
  VERBATIM)
# Always runs; the page's own build knows what is up to date.
add_custom_target(glimfield_web ALL
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${node_path} ${CMAKE_COMMAND} --build ${page_build_dir}
  DEPENDS ${page_build_dir}/CMakeCache.txt
  COMMENT "Building the Glimfield page in ${GLIMFIELD_PAGE_DIR}"
  VERBATIM)
