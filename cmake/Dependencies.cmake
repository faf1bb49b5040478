# Debian's packages, found the same way for both toolchains. The web build (emscripten) has its own
# sysroot: it finds the system's files with the host paths, and takes only the header-only libraries,
# through a folder of links to them, never the rest of /usr/include.
if(EMSCRIPTEN)
  set(VOXELSORT_HOST_FILES NO_CMAKE_FIND_ROOT_PATH)
else()
  set(VOXELSORT_HOST_FILES "")
endif()

find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include ${VOXELSORT_HOST_FILES} REQUIRED)
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include PATH_SUFFIXES stb ${VOXELSORT_HOST_FILES} REQUIRED)
find_file(VOXELSORT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu ${VOXELSORT_HOST_FILES} REQUIRED)
find_file(VOXELSORT_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu ${VOXELSORT_HOST_FILES}
  REQUIRED)
# Japanese, Korean and Chinese are set in a face of Noto Sans CJK, cut to what their texts say.
find_file(VOXELSORT_CJK_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto ${VOXELSORT_HOST_FILES}
  REQUIRED)
find_file(VOXELSORT_CJK_FONT_BOLD NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto ${VOXELSORT_HOST_FILES}
  REQUIRED)
# The language files are checked at build time by a script on the system's Python, which has fonttools.
find_program(VOXELSORT_PYTHON python3 PATHS /usr/bin ${VOXELSORT_HOST_FILES} NO_DEFAULT_PATH REQUIRED)

if(EMSCRIPTEN)
  set(VOXELSORT_HEADER_LINKS ${CMAKE_BINARY_DIR}/system-headers)
  file(MAKE_DIRECTORY ${VOXELSORT_HEADER_LINKS})
  file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE_DIR}/nlohmann ${VOXELSORT_HEADER_LINKS}/nlohmann SYMBOLIC)
  # A folder of links to each header, so that "stb/.." stays inside our folder.
  file(GLOB stbHeaders ${STB_INCLUDE_DIR}/*.h)
  file(MAKE_DIRECTORY ${VOXELSORT_HEADER_LINKS}/stb)
  foreach(header IN LISTS stbHeaders)
    get_filename_component(headerName ${header} NAME)
    file(CREATE_LINK ${header} ${VOXELSORT_HEADER_LINKS}/stb/${headerName} SYMBOLIC)
  endforeach()
  set(STB_INCLUDE_DIR ${VOXELSORT_HEADER_LINKS}/stb)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${VOXELSORT_HEADER_LINKS})

  # One thread in the browser: pthreads need cross-origin isolation that common static hosts do not send.
  add_library(Threads::Threads INTERFACE IMPORTED)
  # WebGL2 through GLES3/gl3.h.
  add_library(OpenGL::OpenGL INTERFACE IMPORTED)
  target_link_options(OpenGL::OpenGL INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

  if(VOXELSORT_TESTS)
    # Debian ships GoogleTest's sources (with the GTest:: names); the web build compiles them itself.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
else()
  find_package(Threads REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(SDL2 REQUIRED)
  find_package(OpenGL REQUIRED COMPONENTS OpenGL)
  if(VOXELSORT_TESTS)
    find_package(GTest REQUIRED)
  endif()
  if(VOXELSORT_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()
