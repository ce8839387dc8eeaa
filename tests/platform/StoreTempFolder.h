/*
 * Gives a test a scratch directory that lives as long as one object: the constructor creates it,
 * the destructor deletes it with its contents, and two static helpers write and read whole files
 * as raw bytes.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvex {

/// A fresh folder under /tmp, unique to the running test, removed when the test ends.
class StoreTempFolder {
public:
    StoreTempFolder() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info != nullptr ? std::string(info->name()) : "test";
        // Parameterized test names contain a slash, which would act as a folder separator:
        // "Loads/0" becomes "Loads_0".
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        std::string pattern = "/tmp/korvex-" + name.substr(0, 60) + "-XXXXXX";
        // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the
        // folder's real name.
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot create a temp folder from " << pattern;
        path = pattern;
    }
    ~StoreTempFolder() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    StoreTempFolder(const StoreTempFolder&) = delete;
    StoreTempFolder& operator=(const StoreTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& child) const { return path / child; }

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path;
};

}  // namespace korvex
