/*
 * Wraps a TFile in a heap-allocated handle for C-style callers. Each handle from qm_open must go
 * to qm_close once, which frees it even when closing fails and then returns -1.
 */
#include "framework/core/QmFile.h"

#include "framework/core/File.h"

struct qm_file {
    TFile file;
};

qm_file* qm_open(const char* name, int mode) {
    auto* handle = new qm_file;
    if (!handle->file.Open(name, mode)) {
        delete handle;
        return nullptr;
    }
    return handle;
}

char* qm_gets(qm_file* file, char* buffer, int size) {
    return file ? file->file.GetLine(buffer, size) : nullptr;
}

int qm_close(qm_file* file) {
    if (!file) return 0;
    const bool ok = file->file.Close();
    delete file;
    return ok ? 0 : -1;
}
