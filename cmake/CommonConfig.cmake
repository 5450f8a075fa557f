# One interface target carries the language level, the warnings and the Qt defines
# for every target of the project.
add_library(qv_options INTERFACE)
target_compile_features(qv_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(qv_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
  -Woverloaded-virtual -Wnon-virtual-dtor -Wcast-qual)
# Every symbol is bound at start, so the whole offset table is made read-only (full RELRO), as
# Debian's hardening asks.
target_link_options(qv_options INTERFACE LINKER:-z,now)
if(QV_WERROR)
  target_compile_options(qv_options INTERFACE -Werror)
endif()
target_compile_definitions(qv_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER)
