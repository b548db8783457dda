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
  talven_unity_build(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# Unity builds (GCC): a target's sources are compiled a few at a time, each
# batch as one file, so that the Qt, standard and GoogleTest headers are
# parsed once per batch instead of once per source. For the program and the
# test programs this about halves the compile time; the batches stay small
# so that a change to one source recompiles only its neighbours. Clang
# builds (the sanitizer build) use the precompiled headers instead. A source
# whose file-local names are also those of another source of its target sets
# SKIP_UNITY_BUILD_INCLUSION and is compiled on its own: in one batch the two
# would clash or, worse, overload each other. TALVEN_UNITY_BUILD=OFF compiles
# every source on its own.
option(TALVEN_UNITY_BUILD "Compile sources in batches (GCC)" ON)
set(TALVEN_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# talven_unity_build(<target>): batches <target>'s sources when unity builds
# are on and the compiler is GCC.
function(talven_unity_build target)
  if(NOT TALVEN_UNITY_BUILD OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                        UNITY_BUILD_BATCH_SIZE ${TALVEN_UNITY_BATCH_SIZE})
  # A fixture in an unnamed namespace of one source is used by the test
  # classes of that source only; in a batch GCC warns that they could be
  # reached from elsewhere, which they cannot.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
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
  talven_unity_build(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} talven_testsupport GTest::gtest GTest::gmock)
  # The main program's tests give its state back after each test.
  if("talven_app" IN_LIST ARG_DEPS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/testsupport/program_state_restore.cpp)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVEN_LIB_DIR=${CMAKE_BINARY_DIR}/lib"
    DISCOVERY_TIMEOUT 60)
endfunction()

# talven_add_dialog_library(<Name> EXPORTS sym... [DEPS ...])
# A dialog library: build/lib/lib<Name>.so from every source of the current
# folder, exporting exactly the listed C symbols (hidden visibility, a linker
# version script, no undefined symbols outside the sanitizer builds; DEPS
# such as the dialog kit and the platform layer are static and linked in).
# The same objects also make the static library <Name>_static, which
# in-process tests link to reach the library's classes.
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
  talven_unity_build(${name}_objects)
  target_include_directories(${name}_objects PUBLIC ${_incs})
  target_link_libraries(${name}_objects PUBLIC ${ARG_DEPS})

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE "LINKER:--version-script=${_script}")
  # Under the sanitizers clang links their runtime into programs only: a
  # library takes it from the program that loads it.
  if(NOT TALVEN_FUZZ AND NOT TALVEN_SANITIZE)
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  endif()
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

# Precompiled headers (clang: the sanitizer build of scripts/fuzz.sh and
# scripts/monkey.sh). Most sources include the same Qt and standard headers,
# and parsing them is most of each compile; every target that links the
# platform layer therefore reuses one precompiled set of them, made once by
# talven_platform (test programs, which CI builds with GCC, parse them).
# Clang reads only what a source uses of it and halves
# the time of a typical compile. GCC loads the whole set (about 170 MB) into
# every compile, which here costs more than parsing the headers, so the GCC
# build parses them. A target's flags must match its host's; -Winvalid-pch
# (with -Werror in CI) says so when they do not.
set(TALVEN_PCH_HEADERS
  <QString> <QStringList> <QByteArray> <QDir> <QFile> <QFileInfo> <QImage> <QPainter>
  <QTimer> <QApplication> <QWidget> <QAction> <QLabel> <QComboBox> <QToolButton>
  <QLineEdit> <QCheckBox> <QRadioButton> <QPushButton> <QListWidget> <QTabWidget>
  <QScrollArea> <QSlider>
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <memory> <optional>
  <string> <vector>)

# Targets that do not link the platform layer (plain C, or Qt alone) keep
# their own compile.
set(TALVEN_NO_PCH talven_chost talven_qthost talven_test_driver)

function(_talven_targets_below dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _talven_targets_below(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# talven_precompile_headers(): called once at the end of the top CMakeLists,
# when every target exists.
function(talven_precompile_headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  target_precompile_headers(talven_platform PRIVATE ${TALVEN_PCH_HEADERS})
  # Without a time stamp in the precompiled headers, ccache can cache the
  # compiles that use them (the option only acts where a header is
  # precompiled).
  target_compile_options(talven_platform PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  _talven_targets_below(${PROJECT_SOURCE_DIR} _all)
  foreach(_t IN LISTS _all)
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$"
       OR _t IN_LIST TALVEN_NO_PCH OR _t STREQUAL "talven_platform")
      continue()
    endif()
    # Libraries made of another target's objects compile nothing of their own.
    get_target_property(_srcs ${_t} SOURCES)
    list(FILTER _srcs EXCLUDE REGEX "^\\$<TARGET_OBJECTS:")
    if(NOT _srcs)
      continue()
    endif()
    get_target_property(_libs ${_t} LINK_LIBRARIES)
    if(_t STREQUAL "talven_testsupport" OR "talven_testsupport" IN_LIST _libs)
      continue()
    endif()
    target_precompile_headers(${_t} REUSE_FROM talven_platform)
  endforeach()
endfunction()
