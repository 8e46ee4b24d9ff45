# Settings that hold for every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The toolkit finds its libraries and its child host beside each other.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)

include(GNUInstallDirs)

add_compile_options(-Wall -Wextra $<$<BOOL:${VORNKEL_WERROR}>:-Werror>)

if(VORNKEL_BUILD_FUZZERS)
  # The libraries report their coverage to the fuzzer, which only the fuzz targets link.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(VORNKEL_SANITIZE ON)
endif()

if(VORNKEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT WIN32)
  add_link_options(LINKER:--no-undefined)
endif()
