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

# quellix_add_tests(<folder> [DEPS <targets>...])
# One test executable per tests/ folder, discovered into CTest test by test.
function(quellix_add_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE quellix_testsupport ${ARG_DEPS})
  target_compile_options(test_${folder} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/common/QtPrinters.h)
  target_compile_definitions(test_${folder} PRIVATE
    QUELLIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUELLIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # A parameterised test is named by its row's name (tests/common/RowName.h),
  # never by GoogleTest's print of the value: a struct prints as its raw
  # bytes, which differ on every run.
  gtest_discover_tests(test_${folder}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
