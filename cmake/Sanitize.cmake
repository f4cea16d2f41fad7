# The sanitized build: every library, module, test and tool compiled and
# linked with AddressSanitizer and UndefinedBehaviorSanitizer (GCC's or
# clang's), stopping at the first report. VLT_SANITIZE=ON scripts/test builds
# this way in build-asan/; the run-time options (halt on error, leak checks,
# the leak suppressions) come from scripts/sanitizer-env, which scripts/test
# sets for every process the tests start. Unoptimised (-O0, as the Debug
# build): -O1 costs two to three times the compile time for a suite that runs
# little faster (figures in docs/architecture.md).

option(VLT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VLT_SANITIZE)
  if(VLT_FUZZ)
    message(FATAL_ERROR "VLT_FUZZ brings its own sanitizer flags; leave VLT_SANITIZE off")
  endif()
  set(_vlt_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_vlt_sanitize})
  add_link_options(${_vlt_sanitize})
endif()
