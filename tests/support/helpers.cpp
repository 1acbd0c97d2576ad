#include "helpers.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#if defined(__wasi__)
// WASI's C++ library has no std::filesystem: the directory is made and removed with the calls of
// its C library, in the working directory, the only folder a WASI program sees.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace {

std::string TempBase()
{
#if defined(__wasi__)
    return ".";
#else
    return std::filesystem::temp_directory_path().string();
#endif
}

// Makes the directory, only for its owner; false when the name is taken.
bool MakeDirectory(const std::string& path)
{
#if defined(__wasi__)
    return mkdir(path.c_str(), 0700) == 0;
#else
    std::error_code error;
    if (!std::filesystem::create_directory(path, error)) {
        return false;
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    return true;
#endif
}

// Removes the directory and the files in it.
void RemoveDirectory(const std::string& path)
{
#if defined(__wasi__)
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                unlink((path + "/" + name).c_str());
            }
        }
        closedir(dir);
    }
    rmdir(path.c_str());
#else
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
#endif
}

} // namespace

TempDir::TempDir()
{
    // A random name, tried until one is free.
    static std::mt19937_64 gen{std::random_device{}()};
    const std::string base = TempBase();
    for (int k = 0; k < 100; k++) {
        path_ = base + "/pontozas-" + std::to_string(gen());
        if (MakeDirectory(path_)) {
            return;
        }
    }
    std::cerr << "cannot create a temporary directory in " << base << '\n';
    std::abort();
}

TempDir::~TempDir()
{
    RemoveDirectory(path_);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::string file = path_ + "/" + name;
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return file;
}

CapturedStreams::CapturedStreams()
    : old_out_(std::cout.rdbuf(out_.rdbuf())), old_err_(std::cerr.rdbuf(err_.rdbuf()))
{
}

CapturedStreams::~CapturedStreams()
{
    std::cout.rdbuf(old_out_);
    std::cerr.rdbuf(old_err_);
}
