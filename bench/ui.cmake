# The user interface's speed figures: timing harnesses of their own, printing medians.
if(QV_BUILD_UI)
  # What the user waits for, on a desktop of its own: the real program beside a bare Qt program
  # with the same controls, both built here the same way, driven from outside through X.
  find_package(X11 REQUIRED COMPONENTS Xdamage Xtst)
  qt_add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bench_bare_window.cpp)
  target_link_libraries(bench_bare_window PRIVATE qv_options Qt6::Widgets)
  qt_add_resources(bench_bare_window "bare_icons"
    PREFIX /icons
    BASE ${PROJECT_SOURCE_DIR}/resources
    FILES ${PROJECT_SOURCE_DIR}/resources/new.svg ${PROJECT_SOURCE_DIR}/resources/open.svg
          ${PROJECT_SOURCE_DIR}/resources/save.svg ${PROJECT_SOURCE_DIR}/resources/delete.svg
          ${PROJECT_SOURCE_DIR}/resources/print.svg ${PROJECT_SOURCE_DIR}/resources/back.svg)
  add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp)
  target_link_libraries(bench_ui PRIVATE qv_options X11::X11 X11::Xdamage X11::Xtst)
  target_compile_definitions(bench_ui PRIVATE
    QV_PROGRAM="$<TARGET_FILE:quorvalith>" QV_BARE_WINDOW="$<TARGET_FILE:bench_bare_window>")
  add_dependencies(bench_ui quorvalith bench_bare_window)

  # Printing a puzzle to a PDF file.
  add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/bench_print.cpp)
  target_include_directories(bench_print PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(bench_print PRIVATE qv_ui)

  # Opening puzzle files, huge ones and ones of long entries: time and memory.
  add_executable(bench_files ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp)
  target_include_directories(bench_files PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(bench_files PRIVATE qv_ui)
endif()
