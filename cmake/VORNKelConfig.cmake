# Read by find_package(VORNKel). The linked libraries depend on no other package; the back end that
# they load by name needs simdjson's shared library at run time.
include(${CMAKE_CURRENT_LIST_DIR}/VORNKelTargets.cmake)
