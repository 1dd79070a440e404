# zarv_unity_batches(<target> [ALONE ...])
# Library and program code compiles as a unity build too (ZARV_UNITY): the
# target's sources in batches of ZARV_UNITY_BATCH, each batch one compile that
# reads the precompiled header once and instantiates the shared Qt templates
# once. A batch is one object of the target; an object library's objects are
# all linked, so every registration made at load time still runs. ALONE: the
# target's sources whose file-local names clash with another's of the same
# target, each compiled by itself.
option(ZARV_UNITY "Build the library and program sources in batches (unity build)" ON)
set(ZARV_UNITY_BATCH 8 CACHE STRING "Library and program sources per unity batch")

function(zarv_unity_batches target)
  cmake_parse_arguments(U "" "" "ALONE" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${ZARV_UNITY}
                        UNITY_BUILD_BATCH_SIZE ${ZARV_UNITY_BATCH})
  # A batch includes its sources as headers are included; the warning about a
  # type in a header using a file-local one is then about the sources, wrongly.
  if(ZARV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(U_ALONE)
    get_target_property(dir ${target} SOURCE_DIR)
    set_source_files_properties(${U_ALONE} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
