# processor(NAME COLUMN...): sets PROCESSOR_<COLUMN> (upper case) to each
# COLUMN of NAME's row of the table of processors, a list where the table has
# commas, empty for -; an unknown processor or column stops configuring.
function(processor name)
  execute_process(COMMAND bash -c [[. "$0" && processor "$@"]] ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/processors.bash
    ${name} ${ARGN} OUTPUT_VARIABLE values ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(error)
    message(FATAL_ERROR " ${error}")
  endif()
  string(REPLACE " " ";" values "${values}")
  foreach(column value IN ZIP_LISTS ARGN values)
    string(REPLACE "," ";" value "${value}")
    list(REMOVE_ITEM value -)
    string(TOUPPER ${column} column)
    set(PROCESSOR_${column} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()
execute_process(COMMAND bash -c [[. "$0" && processors | paste -sd ';']] ${CMAKE_CURRENT_LIST_DIR}/processors.bash
  OUTPUT_VARIABLE ALL_PROCESSORS OUTPUT_STRIP_TRAILING_WHITESPACE) # their names

# cross_tree(NAME): the programs for the processor NAME, built with its cross
# compiler and musl in the tree TREES/NAME, alike for the tests (CROSS) and
# the release (PACKAGES). The target programs-NAME builds them and `reason`
# (musl first, where it comes from the source package, once for every build
# that shares TREES). Where a tool is missing, it sets CROSS_MISSING to a
# line that names it, and configures nothing.
function(cross_tree name)
  processor(${name} triplet lib)
  set(cxx ${PROCESSOR_TRIPLET}-g++)
  find_program(CROSS_${cxx} ${cxx})
  find_program(CROSS_qemu-${name} NAMES qemu-${name}-static qemu-${name}) # as the system's packages name them
  find_file(CROSS_MUSL_${name} musl-gcc.specs PATHS ${PROCESSOR_LIB} ${TREES}/${name}-musl/lib NO_DEFAULT_PATH)
  set(specs ${CROSS_MUSL_${name}})
  set(missing "")
  foreach(tool ${cxx} qemu-${name})
    if(NOT CROSS_${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(NOT specs)
    set(specs ${TREES}/${name}-musl/lib/musl-gcc.specs)
    find_program(DPKG_SOURCE dpkg-source)
    execute_process(COMMAND apt-get source --print-uris musl RESULT_VARIABLE no_source OUTPUT_QUIET ERROR_QUIET)
    if(NOT DPKG_SOURCE OR no_source)
      list(APPEND missing "musl in ${PROCESSOR_LIB} or dpkg-source and deb-src lines for musl's source")
    endif()
  endif()
  list(JOIN missing ", " missing)
  set(CROSS_MISSING "${missing}" PARENT_SCOPE)
  if(missing)
    set(CROSS_MISSING " no ${missing} for ${name}: ./setup --cross installs them" PARENT_SCOPE)
    return()
  endif()
  set(CROSS_EMULATOR ${CROSS_qemu-${name}} PARENT_SCOPE)

  # Every setting a user sees (each cache entry not marked advanced) goes to
  # the tree as this one has it, so that a new option reaches every processor.
  set(tree ${TREES}/${name})
  get_cmake_property(entries CACHE_VARIABLES)
  set(settings)
  foreach(entry IN LISTS entries)
    get_property(type CACHE ${entry} PROPERTY TYPE)
    get_property(advanced CACHE ${entry} PROPERTY ADVANCED)
    if(NOT advanced AND NOT type MATCHES "^(INTERNAL|STATIC)$")
      string(APPEND settings "set(${entry} [==[$CACHE{${entry}}]==] CACHE ${type} \"\" FORCE)\n")
    endif()
  endforeach()
  file(WRITE ${tree}-settings.cmake "${settings}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${tree} -G ${CMAKE_GENERATOR}
      -C ${tree}-settings.cmake -DCROSS= -DPACKAGES=OFF -DBUILD_TESTING=OFF -DFUZZ=OFF -UQEMU_PAGESIZE
      -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=${name}
      -DCMAKE_CXX_COMPILER=${CROSS_${cxx}} -DMUSL_SPECS=${specs}
    RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(failed)
    message(FATAL_ERROR "configuring the ${name} programs failed:\n${log}")
  endif()
  add_custom_target(programs-${name} ALL COMMAND ${CMAKE_COMMAND} --build ${tree} --target all reason
    COMMENT "Building the programs for ${name}" VERBATIM)
  if(NOT CROSS_MUSL_${name})
    add_custom_command(OUTPUT ${specs} COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/musl ${TREES}/${name}-musl ${PROCESSOR_TRIPLET}
      COMMENT "Building musl for ${name} from the system's source package" USES_TERMINAL VERBATIM)
    add_custom_target(musl-${name} DEPENDS ${specs})
    add_dependencies(programs-${name} musl-${name})
  endif()
endfunction()
