# Read by find_package(VORNKel). The libraries depend on no other package.
include(${CMAKE_CURRENT_LIST_DIR}/VORNKelTargets.cmake)
