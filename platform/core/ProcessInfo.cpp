// ProcessInfo.cpp -- peak resident memory from getrusage; giving free heap back, and
// keeping large blocks out of the heap.
#include "platform/core/ProcessInfo.h"

#include <malloc.h>
#include <sys/resource.h>

uint64_t PeakResidentKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return 0;
    // Linux counts ru_maxrss in KiB.
    return uint64_t(usage.ru_maxrss);
}

void ReturnFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes); // a set threshold no longer moves
#endif
}
