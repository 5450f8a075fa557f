#pragma once

// Under a file-size limit (quotas, some sandboxes) a write past the limit sends SIGXFSZ, which
// ends the process by default and takes the unsaved words with it. Ignored, the write fails
// with an error instead, and the save reports it like a full disk.
void IgnoreFileSizeSignal();
