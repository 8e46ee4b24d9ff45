# Read by find_package(VORNKel). The linked libraries depend on no other package; the back end that
# they load by name needs simdjson's and pugixml's shared libraries at run time.
include(${CMAKE_CURRENT_LIST_DIR}/VORNKelTargets.cmake)
