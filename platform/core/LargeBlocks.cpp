#include "platform/core/LargeBlocks.h"

#include <malloc.h>

void ReturnLargeBlocksToTheSystem() {
    // The C library's own first size; setting it keeps it from being raised.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
