# The user interface's speed figures: timing harnesses of their own, printing medians.
if(QV_BUILD_UI)
  add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp)
  target_include_directories(bench_ui PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(bench_ui PRIVATE qv_ui)

  # Opening puzzle files, huge ones and ones of long entries: time and memory.
  add_executable(bench_files ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp)
  target_include_directories(bench_files PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(bench_files PRIVATE qv_ui)
endif()
