# add_plugin(NAME SOURCES ... EXPORTS ...)
# A shared library NAME.so or NAME.dll that exports the given functions and nothing else.
function(add_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXPORTS")
  add_library(${name} SHARED ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "")

  if(WIN32)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    list(JOIN arg_EXPORTS "\n" lines)
    file(CONFIGURE OUTPUT ${exports} CONTENT "EXPORTS\n${lines}\n")
    target_sources(${name} PRIVATE ${exports})
  else()
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()

# add_study(NAME source ... [LINK library ...])
# A study library. One of its sources defines kLibraryStudy.
function(add_study name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
  add_plugin(${name} SOURCES ${arg_UNPARSED_ARGUMENTS} EXPORTS Create Destroy Version)
  target_link_libraries(${name} PRIVATE study_exports ${arg_LINK} study_runtime host_interface
                                        StudyRunner)
endfunction()

set(RUNNER_EXPORTS _EL_malloc _EL_free _EL_Xlen _EL_Xran)
