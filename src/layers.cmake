# The program's layers, one static library each, every one with one source list (the platform
# parts added with target_sources) and a link to every layer its files use. A layer links only
# the layers below it (tests/tooling/layering_test.cpp holds the includes to that):
#   gfx <- runtime <- ui <- {schematics, views} <- lessons <- app;  model is used from ui upwards.
# The devices are libraries of their own, so that only the SDL device links SDL. Included from
# the top-level CMakeLists.txt (the fonts are generated there).
set(d ${CMAKE_CURRENT_LIST_DIR})

add_library(gs_gfx STATIC
  ${d}/gfx/canvas.cpp ${d}/gfx/cells.cpp ${d}/gfx/changed_rows.cpp ${d}/gfx/cp437.cpp ${d}/gfx/draw.cpp
  ${d}/gfx/kit.cpp ${GS_FONT_SOURCES})
target_include_directories(gs_gfx PUBLIC ${d} ${GS_FONT_INCLUDE_DIR})

add_library(gs_runtime STATIC
  ${d}/runtime/device.cpp ${d}/runtime/grab_notice.cpp ${d}/runtime/key_script.cpp ${d}/runtime/keys.cpp
  ${d}/runtime/line_editor.cpp ${d}/runtime/screen.cpp ${d}/runtime/session.cpp ${d}/runtime/typing_device.cpp)
target_link_libraries(gs_runtime PUBLIC gs_gfx)

# The WebAssembly build has neither libpng nor SDL: its device paints into the page's canvas and
# the page makes its PNG files itself, so the PNG writer, the shots, the page export's files and
# the desktop devices stay out.
if(EMSCRIPTEN)
  add_library(gs_device_web STATIC ${d}/runtime/web/web_device.cpp)
  target_link_libraries(gs_device_web PUBLIC gs_runtime gs_gfx)
  set(gs_devices gs_device_web)
else()
  target_sources(gs_gfx PRIVATE ${d}/gfx/png.cpp)
  target_link_libraries(gs_gfx PRIVATE PNG::PNG ZLIB::ZLIB)
  target_sources(gs_runtime PRIVATE ${d}/runtime/grab.cpp ${d}/runtime/shot.cpp)

  add_library(gs_device_headless STATIC ${d}/runtime/headless/headless_device.cpp)
  target_link_libraries(gs_device_headless PUBLIC gs_runtime gs_gfx)

  add_library(gs_device_sdl STATIC ${d}/runtime/sdl/sdl_device.cpp)
  target_link_libraries(gs_device_sdl PUBLIC gs_runtime gs_gfx PRIVATE PkgConfig::SDL2)

  # The fake device of the tests, the fuzz programs and the benchmark.
  add_library(gs_device_fake STATIC ${d}/runtime/fake_device.cpp)
  target_link_libraries(gs_device_fake PUBLIC gs_runtime gs_gfx)
  set(gs_devices gs_device_headless gs_device_sdl gs_device_fake)
endif()

add_library(gs_model STATIC ${d}/model/circuits.cpp ${d}/model/number_format.cpp ${d}/model/number_read.cpp
  ${d}/model/units.cpp ${d}/model/task_draw.cpp ${d}/model/answer.cpp)
target_include_directories(gs_model PUBLIC ${d})

add_library(gs_ui STATIC
  ${d}/ui/flow.cpp ${d}/ui/layout.cpp ${d}/ui/print.cpp ${d}/ui/prompts.cpp ${d}/ui/state.cpp ${d}/ui/text_row.cpp
  ${d}/ui/theme.cpp)
target_link_libraries(gs_ui PUBLIC gs_runtime gs_gfx gs_model)

add_library(gs_schematics STATIC
  ${d}/schematics/circuits_1_to_3.cpp ${d}/schematics/circuits_4_and_5.cpp ${d}/schematics/circuits_6.cpp
  ${d}/schematics/runner.cpp)
target_link_libraries(gs_schematics PUBLIC gs_ui gs_runtime gs_gfx gs_model)

add_library(gs_views STATIC
  ${d}/views/frequency_response.cpp ${d}/views/level_arrows.cpp ${d}/views/oscillogram.cpp
  ${d}/views/signal_panel.cpp ${d}/views/stabilisation_pages.cpp)
target_link_libraries(gs_views PUBLIC gs_ui gs_runtime gs_gfx gs_model)

add_library(gs_lessons STATIC
  ${d}/lessons/engine.cpp ${d}/lessons/hints_formulas_1_3.cpp ${d}/lessons/lesson1.cpp ${d}/lessons/lesson2.cpp ${d}/lessons/lesson3.cpp
  ${d}/lessons/lesson4.cpp ${d}/lessons/lesson5s.cpp ${d}/lessons/lesson5v.cpp ${d}/lessons/lesson6s.cpp
  ${d}/lessons/common_base_family.cpp ${d}/lessons/follower_family.cpp
  ${d}/lessons/lesson6v.cpp ${d}/lessons/rgen.cpp ${d}/lessons/shared_steps.cpp ${d}/lessons/sheet.cpp
  ${d}/lessons/task.cpp ${d}/lessons/exercise.cpp)
target_link_libraries(gs_lessons PUBLIC gs_schematics gs_views gs_ui gs_runtime gs_gfx gs_model)

add_library(gs_app STATIC
  ${d}/app/colours.cpp ${d}/app/handout.cpp ${d}/app/handout_screens.cpp ${d}/app/lesson_frame.cpp
  ${d}/app/lesson_table.cpp ${d}/app/menu.cpp ${d}/app/netlist.cpp ${d}/app/overview.cpp ${d}/app/screens.cpp
  ${d}/app/stabilisation_lesson.cpp ${d}/app/startup.cpp)
target_link_libraries(gs_app PUBLIC gs_lessons gs_schematics gs_views gs_ui gs_runtime gs_gfx gs_model)
# The handouts' screens are rendered everywhere (the lessons run with the runtime's typing
# device); the desktop program makes their PDF pages with cairo's PDF surface (handout_pdf.cpp
# alone uses it) and saves them as files, the browser's page prints them itself.
if(NOT EMSCRIPTEN)
  target_sources(gs_app PRIVATE ${d}/app/handout_file.cpp ${d}/app/handout_pdf.cpp)
  target_link_libraries(gs_app PRIVATE PkgConfig::CAIRO)
endif()
target_compile_definitions(gs_app PRIVATE GS_VERSION="${PROJECT_VERSION}")

# Everything the program, the tests, the fuzz programs and the benchmark link. The layers point one
# way, so the linker takes the libraries in one pass, each after the layers above it.
add_library(gscore INTERFACE)
target_link_libraries(gscore INTERFACE gs_app ${gs_devices})
