// The host program: loads ./orvan.so from its own folder and runs its main.
#include <dlfcn.h>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    char self[PATH_MAX];
    // One byte is left for the terminator, because readlink does not write one.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("orvan-host: /proc/self/exe");
        return 1;
    }
    self[n] = '\0';
    std::string dir(self);
    // Keeps the path up to and including the last slash, so after chdir the relative ./orvan.so
    // resolves in the executable's folder.
    dir.erase(dir.rfind('/') + 1);
    if (chdir(dir.c_str()) != 0) {
        std::perror("orvan-host: chdir");
        return 1;
    }
    void* lib = dlopen("./orvan.so", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "orvan-host: %s\n", dlerror());
        return 1;
    }
    // The library's main is looked up and called with no arguments.
    auto entry = reinterpret_cast<void (*)()>(dlsym(lib, "main"));
    if (!entry) {
        std::fprintf(stderr, "orvan-host: %s\n", dlerror());
        dlclose(lib);
        return 1;
    }
    entry();
    dlclose(lib);
    return 0;
}
