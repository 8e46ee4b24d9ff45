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

# nlohmann-json and rapidxml are only headers, so the build machine's copies serve. Each is reached
# through a link of its own, because the rest of that machine's include directory must stay out of
# sight.
if(CMAKE_CROSSCOMPILING)
  set(borrowed ${PROJECT_BINARY_DIR}/borrowed)
  file(MAKE_DIRECTORY ${borrowed})
  foreach(borrow IN ITEMS "JSON;nlohmann/json.hpp;nlohmann_json::nlohmann_json"
                          "RAPIDXML;rapidxml/rapidxml.hpp;rapidxml::rapidxml")
    list(GET borrow 0 name)
    list(GET borrow 1 header)
    list(GET borrow 2 target)
    find_path(VORNKEL_${name}_DIRECTORY ${header} PATHS /usr/include REQUIRED
              NO_CMAKE_FIND_ROOT_PATH)
    get_filename_component(folder ${header} DIRECTORY)
    file(CREATE_LINK ${VORNKEL_${name}_DIRECTORY}/${folder} ${borrowed}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${borrowed})
  endforeach()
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
