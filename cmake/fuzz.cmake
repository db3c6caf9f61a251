# libFuzzer targets: one executable per tests/fuzz/fuzz_<name>.cpp. Only clang has
# libFuzzer. In this configuration the libraries are instrumented for coverage and
# AddressSanitizer, and everything else (the game, the test and benchmark programs) is
# left out of the default build, so `cmake --build` builds the fuzz targets alone.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VESK_FUZZ needs clang (libFuzzer); use the \"fuzz\" preset")
endif()
if(VESK_SANITIZE)
  message(FATAL_ERROR "VESK_FUZZ and VESK_SANITIZE cannot be combined: the fuzz build brings its own sanitizer")
endif()

set(VESK_FUZZ_LIB_FLAGS -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer)
foreach(lib vesk_platform_core vesk_platform_display vesk_core vesk_ui vesk_game)
  target_compile_options(${lib} PRIVATE ${VESK_FUZZ_LIB_FLAGS})
endforeach()

# Everything defined so far stays buildable by name but not by default.
get_property(vesk_fuzz_existing DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(t ${vesk_fuzz_existing})
  get_target_property(type ${t} TYPE)
  if(type STREQUAL "EXECUTABLE" AND NOT t STREQUAL "embed_gen")
    set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endforeach()

# The smallest library each target needs; anything not listed links the whole game.
set(VESK_FUZZ_LIB_json vesk_platform_core)
set(VESK_FUZZ_LIB_inflate vesk_platform_core)
set(VESK_FUZZ_LIB_atlas vesk_platform_display)
set(VESK_FUZZ_LIB_bmfont vesk_platform_display)
set(VESK_FUZZ_LIB_pex vesk_platform_display)
set(VESK_FUZZ_LIB_skpk vesk_platform_display)

file(GLOB VESK_FUZZ_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
set(VESK_FUZZ_TARGETS)
foreach(src ${VESK_FUZZ_SRC})
  get_filename_component(target ${src} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" name ${target})
  add_executable(${target} ${src})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${VESK_WARNINGS} -fsanitize=fuzzer,address -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address)
  if(DEFINED VESK_FUZZ_LIB_${name})
    target_link_libraries(${target} PRIVATE ${VESK_FUZZ_LIB_${name}})
  else()
    target_link_libraries(${target} PRIVATE ${VESK_GAME_LINK})
  endif()
  list(APPEND VESK_FUZZ_TARGETS ${target})
endforeach()

# The list scripts/fuzz runs, one name a line.
string(REPLACE ";" "\n" vesk_fuzz_list "${VESK_FUZZ_TARGETS}")
file(WRITE ${CMAKE_BINARY_DIR}/fuzz_targets.txt "${vesk_fuzz_list}\n")
