# The release, written by cmake/release and checked by tests/tarballs and
# tests/packages, from the facts set here, handed to them one way: as shell
# assignments in release.facts, which cmake/release.bash reads.
set(RELEASE_NUMBER 1) # of the .deb and .rpm of this version
set(LICENCE MIT)      # ours
set(LIBGCC_LICENCE "GPL-3.0-or-later WITH GCC-exception-3.1") # GCC's runtime, in every program
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/cyclonedx cyclonedx REGEX "^[^#]")
string(REGEX REPLACE ".* " "" schemas "${cyclonedx}")
list(JOIN PROCESSORS " " processors)
list(JOIN EMULATORS " " emulators)
file(WRITE ${CMAKE_BINARY_DIR}/release.facts
  "name='${PROJECT_NAME}'\nversion='${PROJECT_VERSION}'\nrelease='${RELEASE_NUMBER}'\n"
  "licence='${LICENCE}'\nlicence_libgcc='${LIBGCC_LICENCE}'\n"
  "commit='${COMMIT}'\nepoch='${EPOCH}'\nnative='${CMAKE_SYSTEM_PROCESSOR}'\nprocessors='${processors}'\n"
  "emulators='${emulators}'\nprefix='${PREFIX}'\ndescription='${PROJECT_DESCRIPTION}'\n"
  "programs='${PROGRAM_LIST}'\ntrees='${TREES}'\nsource='${PROJECT_SOURCE_DIR}'\ncxx='${CMAKE_CXX_COMPILER}'\nschemas='${schemas}/schema'\n")
list(TRANSFORM PROCESSORS PREPEND programs- OUTPUT_VARIABLE trees)
list(REMOVE_ITEM trees programs-${CMAKE_SYSTEM_PROCESSOR})
add_custom_target(release ALL COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/release ${CMAKE_BINARY_DIR} VERBATIM)
add_dependencies(release ${NAMES} ${trees})
enable_testing()
foreach(test tarballs packages)
  add_test(NAME package/${test} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/${test} ${CMAKE_BINARY_DIR})
endforeach()
