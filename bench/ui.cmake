# The user interface's speed figures: a timing harness of its own, printing medians.
if(QV_BUILD_UI)
  add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp)
  target_include_directories(bench_ui PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(bench_ui PRIVATE qv_ui)
endif()
