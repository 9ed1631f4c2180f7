// The code of the driver's shader compiler, which a process needs only while it compiles.
#pragma once

namespace vellaro::CompilerPages {

// Hands the compiler's code back to the system if the process has taken in many pages since it was last asked, as a
// compile does: for a program, or for a new state of one, which a software driver compiles when it first draws with
// it. Half of a library of a hundred megabytes would otherwise stay counted against the process from its first
// program on. The code is read from its file and never written, so nothing is lost: the system keeps it in its cache,
// and the next compile maps again what it runs, a fault for each few pages.
void releaseAfterCompiling();

}  // namespace vellaro::CompilerPages
