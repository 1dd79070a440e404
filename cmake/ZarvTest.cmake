# Qt Test's definitions name each test target's folders (QT_TESTCASE_BUILDDIR,
# QT_TESTCASE_SOURCEDIR) for QFINDTESTDATA and QTEST_MAIN, which no test
# uses. Without them a test compiles the same in every clone, so that a clone
# in another folder finds its compiles in the compiler cache.
get_target_property(zarv_qt_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER zarv_qt_test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${zarv_qt_test_defs}")

# zarv_test_batches(<target> [ALONE ...])
# Test code compiles as a unity build (ZARV_UNITY_TESTS): the target's sources
# in batches of ZARV_TEST_BATCH (zarv_batches, cmake/ZarvUnity.cmake), each
# batch one compile that reads the precompiled header once and instantiates
# the shared GoogleTest and Qt templates once. ALONE: sources kept out of the
# batches. For programs only: a program takes from a library's archive just
# the objects it needs, which batches would blur.
function(zarv_test_batches target)
  cmake_parse_arguments(B "" "" "ALONE" ${ARGN})
  zarv_batches(${target} ${ZARV_UNITY_TESTS} ${ZARV_TEST_BATCH} ALONE ${B_ALONE})
endfunction()

# zarv_add_test(<name> SOURCES ... [ALONE ...] [LIBS ...] [ENGINES [ONCE suite...]] [SHARDS n])
# One test program, registered once per database engine when ENGINES is given:
# <name> runs on a fresh SQLite file, <name>_pg on the PostgreSQL server that
# scripts/pg-test.sh starts (its coordinates come in ZARV_TEST_PG_* variables).
# ONCE names the program's test suites that read no database: they run in
# <name> only, not again in <name>_pg (and a DbTest among them fails).
# SHARDS n splits a long program into n ctest entries (<name>.1 ... <name>.n)
# through GoogleTest's sharding, so that ctest -j spreads it over the cores;
# every process has its own database. A window test (one that links
# zarv_apptest) reuses the window tests' precompiled headers, any other the
# data tests'. The sources compile in batches (zarv_test_batches); ALONE names
# those of SOURCES whose file-local names clash with another's, each compiled
# by itself.
function(zarv_add_test name)
  cmake_parse_arguments(T "ENGINES" "SHARDS" "SOURCES;ALONE;LIBS;ONCE" ${ARGN})
  if(T_ONCE AND NOT T_ENGINES)
    message(FATAL_ERROR "zarv_add_test(${name}): ONCE is for a program that runs on both engines (ENGINES)")
  endif()
  add_executable(${name} ${T_SOURCES})
  zarv_test_batches(${name} ALONE ${T_ALONE})
  target_link_libraries(${name} PRIVATE zarv_testsupport ${T_LIBS} GTest::gtest GTest::gmock)
  if(zarv_apptest IN_LIST T_LIBS)
    target_precompile_headers(${name} REUSE_FROM zarv_apptest)
  else()
    target_precompile_headers(${name} REUSE_FROM zarv_testsupport)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;ZARV_SECRET_BACKEND=file")
  set(engines "sqlite")
  if(T_ENGINES)
    list(APPEND engines "postgres")
  endif()
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  foreach(engine IN LISTS engines)
    set(test ${name})
    set(run "${env};ZARV_TEST_ENGINE=${engine}")
    if(T_ONCE)
      if(engine STREQUAL "postgres")
        list(JOIN T_ONCE ".*:" once)
        list(APPEND run "GTEST_FILTER=-${once}.*")
      else()
        # DbTest fails a test of these suites: they must not read a database.
        list(JOIN T_ONCE ":" once)
        list(APPEND run "ZARV_TEST_ONCE=${once}")
      endif()
    endif()
    if(engine STREQUAL "postgres")
      set(test ${name}_pg)
    endif()
    if(T_SHARDS EQUAL 1)
      add_test(NAME ${test} COMMAND ${name})
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${run}" TIMEOUT 900)
    else()
      math(EXPR last "${T_SHARDS} - 1")
      foreach(i RANGE ${last})
        math(EXPR n "${i} + 1")
        add_test(NAME ${test}.${n} COMMAND ${name})
        set_tests_properties(${test}.${n} PROPERTIES
          ENVIRONMENT "${run};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}"
          TIMEOUT 900)
      endforeach()
    endif()
  endforeach()
endfunction()

# zarv_add_screens(<name> SOURCES ... [LIBS ...] [ZARVDB])
# A program that writes pictures of windows into the folder it is given (run
# under Xvfb); ZARVDB when it loads the demo data with the zarvdb tool.
function(zarv_add_screens name)
  cmake_parse_arguments(S "ZARVDB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${S_SOURCES})
  zarv_test_batches(${name})
  target_link_libraries(${name} PRIVATE zarv_screens_main zarv_apptest zarv_app Qt6::Test ${S_LIBS})
  target_precompile_headers(${name} REUSE_FROM zarv_apptest)
  if(S_ZARVDB)
    target_compile_definitions(${name} PRIVATE ZARV_ZARVDB="$<TARGET_FILE:zarvdb>")
    add_dependencies(${name} zarvdb)
  endif()
endfunction()
