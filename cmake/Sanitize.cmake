# The sanitized build: every library, module, test and tool compiled and
# linked with AddressSanitizer and UndefinedBehaviorSanitizer (GCC's or
# clang's), stopping at the first report: the Debug build scripts/build and
# scripts/test make in build/ (CI's, with clang 14), unless VLT_SANITIZE=OFF
# (scripts/build-kind); the run-time options (halt on error, leak checks,
# the leak suppressions) come from scripts/sanitizer-env, which scripts/test
# sets for every process the tests start. Unoptimised (-O0, as the Debug
# build): -O1 costs two to three times the compile time for a suite that runs
# little faster (figures in docs/architecture.md).

option(VLT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VLT_SANITIZE)
  # Every check of both sanitizers, with these changes:
  # - float-cast-overflow on: GCC leaves it out of `undefined` (clang has it),
  #   and a real converted to an integer out of its range is a fault that
  #   drawings with huge coordinates have made.
  # - null and alignment off: at -O0 they check every access through a
  #   pointer or reference, which makes four fifths of the sanitizers'
  #   writable per-check records (the dynamic loader writes every page of
  #   them at each load of a library or module) and a quarter of the compile
  #   time. A null pointer read or written stops the process all the same
  #   (AddressSanitizer reports the fault with its stack), and this
  #   processor reads and writes unaligned data.
  # - vptr kept (a tenth of the compile time and of the records): it reports
  #   a downcast to a class the object is not of, a fault this code has had.
  # - use-after-scope kept: it costs about nothing.
  # -O1 was measured too: it halves the records but costs 1.4 times the
  # compile time, more than the suite gains (docs/architecture.md).
  set(_vlt_sanitize -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=alignment,null
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_vlt_sanitize})
  add_link_options(${_vlt_sanitize})
  # Every memory access checked by a call into the run-time instead of the
  # check written out inline: the same check and the same report, with 8 to
  # 10 % less compile time of the libraries' and modules' sources and a
  # seventh less code. Their compute-bound tests run 13 to 20 % longer and
  # the tests that start many processes (most of the suite) the same: about
  # 5 % more CPU time for the suite, half a minute against the two to three
  # minutes the build saves.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-instrumentation-with-call-threshold=0)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-mllvm -asan-instrumentation-with-call-threshold=0")
  endif()
  # The test programs' own sources (and their precompiled headers) are not
  # instrumented: they are linked with the run-time all the same, so every
  # library and module they call stays checked, and their compile was as
  # much as the libraries'.
  set(VLT_SANITIZE_TEST_OPTIONS -fno-sanitize=all)
  # CI's sanitized build is clang's (scripts/build): it sees what GCC's
  # cannot (a load of an enumeration outside its values, an offset applied to
  # a null pointer), it compiles this tree in about four fifths of GCC's
  # time, and with libFuzzer's coverage counters in the libraries and
  # modules (`fuzzer-no-link`: counters only, no fuzzer) the fuzz targets of
  # tools/dbfuzz link against these same libraries, so that CI's short fuzz
  # run needs no second build. The test programs' own sources go without
  # the counters as without the checks.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
