# zarv_unity_batches(<target> [ALONE ...])
# Library and program code compiles as a unity build too (ZARV_UNITY): the
# target's sources in batches of ZARV_UNITY_BATCH (0: one batch), each batch one
# compile that reads the precompiled header once and instantiates the shared Qt
# templates once. A batch is one object of the target; an object library's
# objects are all linked, so every registration made at load time still runs.
# ALONE: the target's sources whose file-local names clash with another's of
# the same target, each compiled by itself.
option(ZARV_UNITY "Build the library and program sources in batches (unity build)" ON)
set(ZARV_UNITY_BATCH 8 CACHE STRING "Library and program sources per unity batch")

function(zarv_unity_batches target)
  cmake_parse_arguments(U "" "" "ALONE" ${ARGN})
  zarv_batches(${target} ${ZARV_UNITY} ${ZARV_UNITY_BATCH} ALONE ${U_ALONE})
  # A batch includes its sources as headers are included; the warning about a
  # type in a header using a file-local one is then about the sources, wrongly.
  if(ZARV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# zarv_batches(<target> <enabled> <size> [ALONE ...])
# The batches of the library and of the test code: the target's C++ sources
# under the source root, but ALONE, in their order, <size> a batch (0: all in
# one). A batch is a file of the target's build folder that includes its
# sources by their path from the source root (`#include "app/fees/FeeReports.cpp"`,
# the root being on every target's include path); the sources themselves are
# marked HEADER_FILE_ONLY. So a batch reads the same in every clone, and with
# the compiler cache's base folder at the clone (scripts/setup.sh) two clones
# in different folders make the same compiles. Called after the target's
# sources are all given. Whether <enabled> or not, the batched sources are listed in
# <build>/unity/<target>.sources, which the file-local name check reads
# (scripts/check-local-names.sh).
function(zarv_batches target enabled size)
  cmake_parse_arguments(B "" "" "ALONE" ${ARGN})
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(bin ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  set(alone "")
  foreach(s IN LISTS B_ALONE)
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE s)
    list(APPEND alone ${s})
  endforeach()
  set(batched "")
  set(paths "")
  foreach(s IN LISTS sources)
    if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE s)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${s} NORMALIZE under)
    if(NOT under OR s IN_LIST alone)
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${s})
    list(APPEND batched ${s})
    list(APPEND paths ${rel})
  endforeach()
  list(JOIN paths "\n" listed)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity/${target}.sources CONTENT "${listed}\n" @ONLY)
  set_property(GLOBAL APPEND PROPERTY ZARV_BATCH_LISTS ${CMAKE_BINARY_DIR}/unity/${target}.sources)

  list(LENGTH paths count)
  set(made "")
  if(enabled AND count GREATER 1)
    if(size LESS_EQUAL 0)
      set(size ${count})
    endif()
    set(n 0)
    set(text "")
    set(i 0)
    foreach(rel IN LISTS paths)
      string(APPEND text "#include \"${rel}\"\n")
      math(EXPR i "${i} + 1")
      math(EXPR full "${i} % ${size}")
      if(full EQUAL 0 OR i EQUAL count)
        set(batch ${bin}/${target}_batch_${n}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "// One compile of these sources (cmake/ZarvUnity.cmake).\n${text}" @ONLY)
        list(APPEND made ${batch})
        set(text "")
        math(EXPR n "${n} + 1")
      endif()
    endforeach()
    set_source_files_properties(${batched} DIRECTORY ${dir} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${made})
  endif()
  # The batches of an earlier configure that this one no longer makes.
  zarv_remove_others("${bin}/${target}_batch_*.cpp" "${made}")
endfunction()

# Removes the files matching <pattern> that <kept> does not name: what an
# earlier configure made and this one does not.
function(zarv_remove_others pattern kept)
  file(GLOB old ${pattern})
  foreach(f IN LISTS old)
    if(NOT f IN_LIST kept)
      file(REMOVE ${f})
    endif()
  endforeach()
endfunction()

# The lists of the targets an earlier configure had, once every target is given.
function(zarv_drop_old_batch_lists)
  get_property(lists GLOBAL PROPERTY ZARV_BATCH_LISTS)
  zarv_remove_others("${CMAKE_BINARY_DIR}/unity/*.sources" "${lists}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zarv_drop_old_batch_lists)
