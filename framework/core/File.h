#pragma once
// A file of the game data folder (read only) or of the player data folder
// ("common:" names, read and write).
//
// Writing is atomic: mode 2 writes into a temporary file beside the target,
// and Close() flushes it to disk and renames it over the target, so a crash
// at any moment leaves either the old file or the new one, never a mix.
#include "framework/core/Str.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>

class TFile {
public:
    enum EMode {
        kReadBinary = 0,
        kReadText = 1,  // CR LF line breaks read as LF
        kWrite = 2,     // create or replace; "common:" names only
    };

    TFile() = default;
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;
    // Closes the file; a file being written is committed as by Close().
    ~TFile();

    // Closes any file open before. False when the file cannot be opened, or
    // when mode 2 names a file outside the player data folder.
    bool Open(const str& name, int mode);
    bool IsOpen() const { return file_ != nullptr; }

    // Bytes read, 0 at the end of the file or when not open for reading.
    std::size_t Read(void* buffer, std::size_t count);
    // False when not open for writing or the write failed.
    bool Write(const void* buffer, std::size_t count);
    // Like fgets: up to size - 1 bytes, stopping after a line break, always
    // terminated; null at the end of the file.
    char* GetLine(char* buffer, int size);

    // Size of the file being read, or bytes written so far.
    std::size_t GetSize() const { return size_; }

    // For a written file: true when the new contents replaced the target.
    // False when anything failed (the target then keeps its old contents).
    bool Close();

private:
    int NextChar();
    bool Commit();
    void Discard();

    std::FILE* file_ = nullptr;
    int mode_ = kReadBinary;
    std::size_t size_ = 0;
    bool failed_ = false;
    std::filesystem::path target_;     // the file written on Close
    std::filesystem::path temporary_;  // where mode 2 writes until then
};
