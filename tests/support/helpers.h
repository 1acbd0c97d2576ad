// Test helpers: temporary directories and captured standard streams.
#ifndef PONTOZAS_TESTS_HELPERS_H
#define PONTOZAS_TESTS_HELPERS_H

#include <sstream>
#include <streambuf>
#include <string>

// A fresh private directory, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes bytes, unchanged, to the file name inside the directory; returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Redirects std::cout and std::cerr into strings for the lifetime of the object.
class CapturedStreams {
  public:
    CapturedStreams();
    ~CapturedStreams();
    CapturedStreams(const CapturedStreams&) = delete;
    CapturedStreams& operator=(const CapturedStreams&) = delete;

    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

  private:
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* old_out_;
    std::streambuf* old_err_;
};

#endif
