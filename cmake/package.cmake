# The release of this processor's programs and of each other one whose tools
# are installed, as their tests built them, written by cmake/release and
# checked by tests/tarballs and tests/packages; the facts are handed to them
# one way, as shell assignments in release.facts, read by cmake/release.bash.
add_custom_target(release ALL COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/release ${CMAKE_BINARY_DIR} VERBATIM)
add_dependencies(release ${NAMES})
set(PROCESSORS ${CMAKE_SYSTEM_PROCESSOR})
foreach(processor IN LISTS ALL_PROCESSORS)
  if(NOT processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
    cross_tree(${processor})
    if(CROSS_MISSING)
      message(STATUS "The ${processor} release is left out:${CROSS_MISSING}")
    else()
      list(APPEND PROCESSORS ${processor})
      list(APPEND EMULATORS ${processor}=${CROSS_EMULATOR})
      add_dependencies(release programs-${processor})
    endif()
  endif()
endforeach()
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/cyclonedx cyclonedx REGEX "^[^#]")
string(REGEX REPLACE ".* " "" schemas "${cyclonedx}")
list(JOIN PROCESSORS " " processors)
list(JOIN EMULATORS " " emulators)
# release: of the .deb and .rpm of this version; licence_libgcc: GCC's
# runtime's, in every program.
file(WRITE ${CMAKE_BINARY_DIR}/release.facts
  "name='${PROJECT_NAME}'\nversion='${PROJECT_VERSION}'\nrelease='1'\n"
  "licence='MIT'\nlicence_libgcc='GPL-3.0-or-later WITH GCC-exception-3.1'\n"
  "commit='${COMMIT}'\nepoch='${EPOCH}'\nnative='${CMAKE_SYSTEM_PROCESSOR}'\nprocessors='${processors}'\n"
  "emulators='${emulators}'\nprefix='${PREFIX}'\ndescription='${PROJECT_DESCRIPTION}'\n"
  "programs='${PROGRAM_LIST}'\ntrees='${TREES}'\nsource='${PROJECT_SOURCE_DIR}'\ncxx='${CMAKE_CXX_COMPILER}'\nschemas='${schemas}/schema'\n")
enable_testing()
foreach(test tarballs packages)
  add_test(NAME package/${test} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/${test} ${CMAKE_BINARY_DIR})
endforeach()
