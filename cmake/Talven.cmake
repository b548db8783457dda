# Helpers shared by every folder.

# talven_add_module(<target> [DEPS ...])
# A static library made of every .cpp/.h of the current folder (and its
# sub-folders). New files are picked up at the next build.
function(talven_add_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT _srcs)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# talven_add_gtest(<name> DEPS ...): one test executable made of every .cpp
# of the current folder; each TEST is registered with CTest.
function(talven_add_gtest name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} talven_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVEN_LIB_DIR=${CMAKE_BINARY_DIR}/lib"
    DISCOVERY_TIMEOUT 60)
endfunction()

# talven_add_dialog_library(<Name> EXPORTS sym... [DEPS ...])
# A dialog library: build/lib/lib<Name>.so from every source of the current
# folder, exporting exactly the listed C symbols (hidden visibility, a linker
# version script, no undefined symbols; DEPS such as the dialog kit and the
# platform layer are static and linked in). The same objects also make the
# static library <Name>_static, which in-process tests link to reach the
# library's classes.
function(talven_add_dialog_library name)
  cmake_parse_arguments(ARG "" "" "EXPORTS;DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  list(JOIN ARG_EXPORTS ";\n    " _syms)
  file(WRITE ${_script} "{\n  global:\n    ${_syms};\n  local: *;\n};\n")
  set(_incs ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/include)

  add_library(${name}_objects OBJECT ${_srcs})
  target_include_directories(${name}_objects PUBLIC ${_incs})
  target_link_libraries(${name}_objects PUBLIC ${ARG_DEPS})

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE "LINKER:--version-script=${_script}" "LINKER:--no-undefined")
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${_script})
  if(TARGET talven_programs)
    add_dependencies(talven_programs ${name})
  endif()

  add_library(${name}_static STATIC $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name}_static PUBLIC ${_incs})
  target_link_libraries(${name}_static PUBLIC ${ARG_DEPS})
endfunction()

# talven_use_test_hosts(<test target> <Library>): a test program that runs a
# dialog library out of process gets the host programs, the test driver and
# the built library (TALVEN_LIBRARY) by path, all built before it.
function(talven_use_test_hosts target lib)
  target_compile_definitions(${target} PRIVATE
    TALVEN_CHOST="$<TARGET_FILE:talven_chost>"
    TALVEN_QTHOST="$<TARGET_FILE:talven_qthost>"
    TALVEN_TEST_DRIVER="$<TARGET_FILE:talven_test_driver>"
    TALVEN_LIBRARY="$<TARGET_FILE:${lib}>")
  add_dependencies(${target} ${lib} talven_chost talven_qthost talven_test_driver)
endfunction()
