#pragma once
// A fresh folder per test, removed afterwards, with the data paths pointed
// into it: data/ as the only game data root and home/ as the player folder.
#include "framework/core/DataPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "umbravale-test-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(data());
        DataPaths::SetDataRoots({data()});
        DataPaths::SetHome(home());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path home() const { return root_ / "home"; }

    // Writes a file under the given folder, creating its parents.
    static void Write(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
};
