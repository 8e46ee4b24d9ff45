# The few kinds of target that the project has.

# Everything that a translation needs at run time, whether it is linked or loaded by name.
add_custom_target(libraries)

# vornkel_add_library(<name> [<source>...])
#
# A shared library of the toolkit. Its sources include private headers by their path from the root.
# On Linux it is named by its soname, lib<name>.so.<major>, and found by name as lib<name>.so; a DLL
# keeps its plain name, by which the toolkit loads it.
function(vornkel_add_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION}
                                           SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(NOT WIN32)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Exports.map)
    # A library calls its own functions directly, not through the table that would let another
    # library stand in for them: a walk of a tree makes several such calls for every instance.
    target_link_options(${name} PRIVATE LINKER:--version-script=${script}
                        LINKER:-Bsymbolic-functions)
    set_property(TARGET ${name} PROPERTY LINK_DEPENDS ${script})
  endif()
  add_dependencies(libraries ${name})
  set_property(GLOBAL APPEND PROPERTY VORNKEL_LIBRARIES ${name})
endfunction()

# vornkel_add_folder(<library> [<source>...])
#
# Adds the current folder to a library: the sources, and include/ as public headers.
function(vornkel_add_folder library)
  target_sources(${library} PRIVATE ${ARGN})
  target_include_directories(${library}
                             PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  install(DIRECTORY include/ TYPE INCLUDE OPTIONAL)
endfunction()

# vornkel_add_tests(<label> [<source>...])
#
# The program <label>_tests, whose tests carry the label in CTest.
function(vornkel_add_tests label)
  string(MAKE_C_IDENTIFIER ${label}_tests program)
  add_executable(${program} ${ARGN} $<TARGET_OBJECTS:test_main>)
  target_link_libraries(${program} PRIVATE test_support)
  add_dependencies(${program} libraries)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label} TIMEOUT 120)
endfunction()
