# tovi_settings: the settings-file reader and the package paths (no widgets).
add_library(tovi_settings STATIC
  ProfileFile.cpp
)
target_include_directories(tovi_settings PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tovi_settings PUBLIC Qt6::Core)
tovi_warnings(tovi_settings)
