// Linked into the binaries that draw through the GL driver: the address sanitizer's leak checker
// asks this before its scan at exit, and its scan crashes on the driver's dynamic thread-local
// storage. Without the sanitizer nothing calls it.
extern "C" int __lsan_is_turned_off() { return 1; }
