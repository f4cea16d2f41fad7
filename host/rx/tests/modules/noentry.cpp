// A shared object without the module entry point: loading it must fail.
extern "C" int vlt_testmodule_noentry_marker() { return 1; }
