// A plain shared object for the module loader tests.
extern "C" int vltSampleAnswer() { return 42; }
