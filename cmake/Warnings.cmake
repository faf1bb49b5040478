# Our own targets build with every warning as an error; system headers are left alone.
# GCC 12 reports a false -Wrestrict inside std::string's append at -O3 (GCC bug 105329), so that one is off.
# The web toolchain's library has coroutines only in <experimental/coroutine>, which its Clang calls deprecated.
function(voxelsort_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<BOOL:${EMSCRIPTEN}>:-Wno-deprecated-experimental-coroutine>)
endfunction()

# A library of our own: warnings, the include root of the repository and the generated headers.
function(voxelsort_library target)
  add_library(${target} ${ARGN})
  voxelsort_warnings(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endfunction()

# The part of a subsystem that drives a device, kept apart so headless programs never link SDL:
# <base>_web for the web page, <base>_sdl for the desktop, each on top of <base>.
function(voxelsort_device_library base web_source sdl_source)
  if(EMSCRIPTEN)
    voxelsort_library(${base}_web STATIC ${web_source})
    target_link_libraries(${base}_web PUBLIC ${base})
  else()
    voxelsort_library(${base}_sdl STATIC ${sdl_source})
    target_link_libraries(${base}_sdl PUBLIC ${base} PRIVATE SDL2::SDL2)
  endif()
endfunction()

function(voxelsort_executable target)
  add_executable(${target} ${ARGN})
  voxelsort_warnings(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endfunction()
