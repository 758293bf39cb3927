/*
 * Builds one scratch tree per process when either folder is first asked for, and points DataPaths
 * at it in the same step. The write helpers go through that tree, so an input lands where the
 * game's own readers look for it.
 */
#include "tests/fuzz/FuzzData.h"

#include "framework/core/DataPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {
struct Folders {
    fs::path root;
    fs::path data;
    fs::path home;

    Folders() {
        root = fs::temp_directory_path() / ("umbravale-fuzz-" + std::to_string(::getpid()));
        data = root / "data";
        home = root / "home";
        // Process ids get reused, so a tree left by an earlier run that never reached its exit
        // handler is cleared first.
        fs::remove_all(root);
        fs::create_directories(data);
        fs::create_directories(home);
        DataPaths::SetDataRoots({data});
        DataPaths::SetHome(home);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folders().root, ignored);
        });
    }

    static Folders& folders() {
        static Folders instance;
        return instance;
    }
};
}  // namespace

namespace FuzzData {
const fs::path& DataFolder() { return Folders::folders().data; }
const fs::path& HomeFolder() { return Folders::folders().home; }

void WriteFile(const fs::path& path, const uint8_t* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    // Truncating keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void WriteDataFile(const std::string& name, const uint8_t* data, std::size_t size) {
    WriteFile(DataFolder() / name, data, size);
}

void ClearHome() {
    // Removes the entries but keeps the folder, which is created only once per process.
    for (const auto& entry : fs::directory_iterator(HomeFolder())) fs::remove_all(entry.path());
}
}  // namespace FuzzData
