# The layers of src/ and the arrows between them, read from src/layers.txt:
# THALVANE_FOLDERS lists the folders, THALVANE_ARROWS_<folder> what each may
# include.
file(STRINGS "${PROJECT_SOURCE_DIR}/src/layers.txt" thalvane_rows REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/layers.txt")
set(THALVANE_FOLDERS "")
foreach(row ${thalvane_rows})
  string(REGEX REPLACE "[ \t]+" ";" row "${row}")
  list(POP_FRONT row folder)
  list(REMOVE_ITEM row "-")
  list(APPEND THALVANE_FOLDERS ${folder})
  set(THALVANE_ARROWS_${folder} ${row})
endforeach()

# thalvane_include_folder(TARGET FOLDERS folder...): gives TARGET, made of
# these folders, an include folder in the build tree that holds symbolic
# links to them and to the folders they may include, and nothing else; so an
# include against the arrows fails to compile.
function(thalvane_include_folder target)
  cmake_parse_arguments(F "" "" "FOLDERS" ${ARGN})
  set(shown "")
  foreach(folder ${F_FOLDERS})
    if(NOT folder IN_LIST THALVANE_FOLDERS)
      message(FATAL_ERROR "src/layers.txt has no row for the folder ${folder}")
    endif()
    set(arrows ${THALVANE_ARROWS_${folder}})
    if("*" IN_LIST arrows)
      set(arrows ${THALVANE_FOLDERS})
    endif()
    list(APPEND shown ${folder} ${arrows})
  endforeach()
  list(REMOVE_DUPLICATES shown)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(folder ${shown})
    thalvane_link_folder("${root}" "${folder}" "${shown}")
  endforeach()
  target_include_directories(${target} PRIVATE "${root}")
endfunction()

# One folder of src/ into an include folder: a single link, unless one of its
# subfolders is shown too; then a link per header, and the shown subfolders get
# links of their own (so platform/ never shows platform/sdl by the way).
function(thalvane_link_folder root folder shown)
  set(source "${PROJECT_SOURCE_DIR}/src/${folder}")
  if(NOT IS_DIRECTORY "${source}")
    return()  # a layer whose folder does not exist yet, or a tool
  endif()
  set(split FALSE)
  foreach(other ${shown})
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      set(split TRUE)
    endif()
  endforeach()
  if(split)
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${source}/*.h")
    foreach(file ${files})
      get_filename_component(name "${file}" NAME)
      file(CREATE_LINK "${file}" "${root}/${folder}/${name}" SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${source}" "${root}/${folder}" SYMBOLIC)
  endif()
endfunction()

# thalvane_layer(NAME FOLDERS folder... [DEPS ...]): the static library of one
# layer, made of every .cpp in the FOLDERS of src/ (not their subfolders),
# which sees only what the arrows allow.
function(thalvane_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder ${L_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  thalvane_warnings(${name})
  thalvane_include_folder(${name} FOLDERS ${L_FOLDERS})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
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
