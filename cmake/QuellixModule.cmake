# quellix_add_module(<folder> [DEPS <targets>...])
# One static library per src/ folder; every .cpp below the folder belongs to it,
# so adding a class needs no edit here.
function(quellix_add_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(quellix_${folder} STATIC ${sources})
  target_include_directories(quellix_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quellix_${folder} PUBLIC ${ARG_DEPS})
  target_compile_options(quellix_${folder} PRIVATE -Wall -Wextra)
endfunction()

# quellix_run_in_test_home(<target>)
# Every run of the executable by CTest, the listing of its tests included,
# goes through cmake/test-home: its own home, XDG folders and TMPDIR below the
# build's test-tmp, emptied and checked when it ends. CTest prefixes a
# target's "emulator" to each command that runs it (add_test,
# gtest_discover_tests), the one hook the two share.
function(quellix_run_in_test_home target)
  set_target_properties(${target} PROPERTIES
    CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/cmake/test-home;${QUELLIX_TEST_TMPDIR}")
endfunction()

# quellix_add_tests(<folder> [DEPS <targets>...])
# One test executable per tests/ folder, discovered into CTest test by test.
function(quellix_add_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE quellix_testsupport ${ARG_DEPS})
  target_compile_options(test_${folder} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/common/QtPrinters.h)
  target_compile_definitions(test_${folder} PRIVATE
    QUELLIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUELLIX_BINARY_DIR="${PROJECT_BINARY_DIR}"
    QUELLIX_TEST_TMPDIR="${QUELLIX_TEST_TMPDIR}")
  quellix_run_in_test_home(test_${folder})
  # A parameterised test is named by its row's name (tests/common/RowName.h),
  # never by GoogleTest's print of the value: a struct prints as its raw
  # bytes, which differ on every run.
  # The time-outs only catch a test that hangs: on a machine busy with other
  # work the longest tests (decoding minutes of speech) take several times
  # their usual half a minute.
  # A suite named <Name>Child is the half of a test that its parent starts in
  # a process of its own (on a private display, with its own services); run
  # alone it has nothing to do and only skips, so it is not listed to CTest,
  # where a skip says that something is missing.
  gtest_discover_tests(test_${folder}
    NO_PRETTY_VALUES
    TEST_FILTER "-*Child.*"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 FIXTURES_REQUIRED temporary_folder)
endfunction()

# quellix_add_drawn_images(<folder> <tool source>)
# The folder's pictures are drawn by a small program of ours at build time and
# compiled into quellix_<folder> as the resource "<folder>_images"
# (:/images/<folder>/<name>.png, drawn at twice their size in points). The
# tool takes the output folder and writes <folder>_images.qrc there.
function(quellix_add_drawn_images folder tool_source)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/images)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${folder}_images.cpp)
  add_executable(quellix_${folder}_images_tool ${tool_source})
  target_link_libraries(quellix_${folder}_images_tool PRIVATE Qt6::Gui)
  # Qt makes a runtime folder when the session has none (root at a console,
  # su -), by default in /tmp: the tool's goes in the build tree (Qt makes it,
  # private), gone when it has drawn.
  set(runtime ${CMAKE_CURRENT_BINARY_DIR}/images-runtime)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${runtime}
            $<TARGET_FILE:quellix_${folder}_images_tool> ${dir}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${runtime}
    COMMAND Qt6::rcc --name ${folder}_images --output ${cpp} ${dir}/${folder}_images.qrc
    DEPENDS quellix_${folder}_images_tool
    COMMENT "Drawing the ${folder} pictures"
    VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOMOC ON)
  target_sources(quellix_${folder} PRIVATE ${cpp})
endfunction()
