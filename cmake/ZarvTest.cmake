# zarv_add_test(<name> SOURCES ... [LIBS ...] [ENGINES])
# One test program, registered once per database engine when ENGINES is given:
# <name> runs on a fresh SQLite file, <name>_pg on the PostgreSQL server that
# scripts/pg-test.sh starts (its coordinates come in ZARV_TEST_PG_* variables).
function(zarv_add_test name)
  cmake_parse_arguments(T "ENGINES" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zarv_testsupport ${T_LIBS} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM zarv_testsupport)
  set(env "QT_QPA_PLATFORM=offscreen;ZARV_SECRET_BACKEND=file")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};ZARV_TEST_ENGINE=sqlite" TIMEOUT 600)
  if(T_ENGINES)
    add_test(NAME ${name}_pg COMMAND ${name})
    set_tests_properties(${name}_pg PROPERTIES ENVIRONMENT "${env};ZARV_TEST_ENGINE=postgres" TIMEOUT 600)
  endif()
endfunction()
