# tovi_settings: the settings-file reader, the package paths and the command-line
# words (no widgets).
add_library(tovi_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ProfileFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
)
target_include_directories(tovi_settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tovi_settings PUBLIC Qt6::Core)
tovi_warnings(tovi_settings)
