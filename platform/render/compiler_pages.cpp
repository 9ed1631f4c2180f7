#include "platform/render/compiler_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string_view>
#include <utility>

namespace vellaro::CompilerPages {
namespace {

// The library in which software drivers, and some others, compile shaders to machine code.
constexpr std::string_view compilerLibrary = "libLLVM";

// A frame takes in a few pages at most, and a compile a few hundred. Giving back pages that are not there costs a
// tenth of a millisecond.
constexpr long compilingFaults = 64;

long faultsSinceAsked() {
    static long before = 0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt - std::exchange(before, usage.ru_minflt);
}

bool isCompiler(const char* path) {
    const std::string_view name = path;
    const size_t slash = name.rfind('/');
    return name.substr(slash == name.npos ? 0 : slash + 1).starts_with(compilerLibrary);
}

// Only code: what is written, or relocated once at loading, lives in the process's own pages.
void releaseCode(const dl_phdr_info& library) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < library.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library.dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W)) continue;
        const uintptr_t start = (library.dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
        const uintptr_t end = (library.dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
        if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

}  // namespace

void releaseAfterCompiling() {
    if (faultsSinceAsked() < compilingFaults) return;
    // The libraries that are loaded now: the driver may have been unloaded and loaded again elsewhere.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && isCompiler(library->dlpi_name)) releaseCode(*library);
            return 0;
        },
        nullptr);
}

}  // namespace vellaro::CompilerPages
