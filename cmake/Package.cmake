# What `cmake --install` lays down beside the headers. The tree holds no absolute path.

include(CMakePackageConfigHelpers)

# A host links these, as VORNKel::<name>. The other libraries are loaded by name.
set(linked VORNPlatform VORNKel VORNKelModeler)
get_property(loaded GLOBAL PROPERTY VORNKEL_LIBRARIES)
list(REMOVE_ITEM loaded ${linked})

foreach(name IN LISTS linked)
  add_library(VORNKel::${name} ALIAS ${name})
endforeach()

install(TARGETS ${linked} EXPORT VORNKel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS ${loaded})

# The toolkit looks for its child host beside its libraries.
install(TARGETS VORNChildHost
        DESTINATION $<IF:$<BOOL:${WIN32}>,${CMAKE_INSTALL_BINDIR},${CMAKE_INSTALL_LIBDIR}>)

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VORNKel)
install(EXPORT VORNKel NAMESPACE VORNKel:: FILE VORNKelTargets.cmake DESTINATION ${package})
write_basic_package_version_file(VORNKelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VORNKelConfig.cmake ${PROJECT_BINARY_DIR}/VORNKelConfigVersion.cmake
        DESTINATION ${package})
