# thalvane_layer(NAME DIRS dir... [DEPS ...]): the static library of one layer,
# made of every .cpp in the DIRS (not their subfolders). A layer without
# sources yet is an interface library, so that the others can already name it.
function(thalvane_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${L_DIRS})
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    thalvane_warnings(${name})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# thalvane_test_suite(NAME DIR [DEPS ...] [EXCLUDE file...] [LABEL label]):
# one GoogleTest program of every .cpp in DIR but the excluded ones (programs
# of their own), registered case by case with CTest under the label (by
# default NAME).
function(thalvane_test_suite name dir)
  cmake_parse_arguments(T "" "LABEL" "DEPS;EXCLUDE" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL ${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(excluded ${T_EXCLUDE})
    list(REMOVE_ITEM sources "${dir}/${excluded}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  thalvane_warnings(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    THALVANE_DATA_DIR="${THALVANE_DATA_DIR}"
    THALVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    THALVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${T_LABEL})
endfunction()
