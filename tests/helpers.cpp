/*
 * Gives tests a private directory that is deleted with its object, and redirects the standard
 * streams into buffers for as long as a capture object lives.
 */
#include "helpers.h"

#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>
#include <system_error>

TempDir::TempDir()
{
    // A random name, tried until one is free: create_directory fails on a name already taken.
    static std::mt19937_64 gen{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int k = 0; k < 100; k++) {
        path_ = base / ("pontozas-" + std::to_string(gen()));
        if (std::filesystem::create_directory(path_)) {
            std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

CapturedStreams::CapturedStreams()
    : old_out_(std::cout.rdbuf(out_.rdbuf())), old_err_(std::cerr.rdbuf(err_.rdbuf()))
{
}

CapturedStreams::~CapturedStreams()
{
    // The saved buffers must go back before out_ and err_ are destroyed, or the streams would
    // write through dangling pointers.
    std::cout.rdbuf(old_out_);
    std::cerr.rdbuf(old_err_);
}
