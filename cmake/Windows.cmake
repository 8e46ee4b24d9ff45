# What a build for Windows needs beyond the toolchain file.

# The toolkit's libraries are loaded by name: VORNKel.dll, without MinGW's "lib".
set(CMAKE_SHARED_LIBRARY_PREFIX "")

# The programs find the compiler's run-time libraries beside them.
foreach(name libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  install(FILES ${path} TYPE BIN)
endforeach()

# nlohmann-json is only headers, so the build machine's copy serves. It is reached through a link of
# its own, because the rest of that machine's include directory must stay out of sight.
if(CMAKE_CROSSCOMPILING)
  find_path(VORNKEL_JSON_DIRECTORY nlohmann/json.hpp PATHS /usr/include REQUIRED
            NO_CMAKE_FIND_ROOT_PATH)
  set(borrowed ${PROJECT_BINARY_DIR}/borrowed)
  file(MAKE_DIRECTORY ${borrowed})
  file(CREATE_LINK ${VORNKEL_JSON_DIRECTORY}/nlohmann ${borrowed}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${borrowed})
endif()

# Debian has no simdjson for MinGW, so the back end builds its own from Debian's source package.
# The digest is the one that the package's signed description gives.
if(CMAKE_CROSSCOMPILING)
  include(FetchContent)
  FetchContent_Declare(simdjson
    URL http://deb.debian.org/debian/pool/main/s/simdjson/simdjson_3.0.1.orig.tar.gz
    URL_HASH SHA256=156b1bc5eb0561b2bd166b46d191fd3d95a3e709cc63761477d3b7aec2b6e9ed
    DOWNLOAD_EXTRACT_TIMESTAMP ON)
  # Only its one-file form is compiled, so its own build is never configured.
  FetchContent_GetProperties(simdjson)
  if(NOT simdjson_POPULATED)
    FetchContent_Populate(simdjson)
  endif()
  add_library(simdjson STATIC ${simdjson_SOURCE_DIR}/singleheader/simdjson.cpp)
  target_include_directories(simdjson SYSTEM PUBLIC ${simdjson_SOURCE_DIR}/singleheader)
  # Its warnings are not ours to mend.
  target_compile_options(simdjson PRIVATE -w)
  add_library(simdjson::simdjson ALIAS simdjson)
endif()
