// A temporary asset root for one test: files and links written into it are what eng::Files finds.
// It puts the previous roots back and deletes the directory at the end. Also builds the smallest
// PNG and JPEG headers that carry a picture size.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/Files.h"

namespace eng::test {

class TempAssetRoot {
  public:
    TempAssetRoot() : previous_(Files::assetRoots()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-assets-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        EXPECT_FALSE(dir_.empty());
        Files::setAssetRoots({dir_ + "/root"});
        std::filesystem::create_directories(dir_ + "/root");
    }
    ~TempAssetRoot() {
        Files::setAssetRoots(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    // Writes an asset under the root (sub-folders made as needed).
    void write(const std::string& name, const std::string& bytes) const {
        writeFile(root() + "/" + name, bytes);
    }
    // Writes a file beside the root, where no asset name may reach.
    void writeOutside(const std::string& name, const std::string& bytes) const {
        writeFile(dir_ + "/" + name, bytes);
    }
    // Makes `name` under the root a symbolic link to `target`, a path as it stands.
    void link(const std::string& name, const std::string& target) const {
        std::filesystem::create_directories(
            std::filesystem::path(root() + "/" + name).parent_path());
        std::filesystem::create_symlink(target, root() + "/" + name);
    }
    std::string root() const { return dir_ + "/root"; }
    // The directory beside the root, where writeOutside puts its files.
    std::string outside() const { return dir_; }

  private:
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::vector<std::string> previous_;
    std::string dir_;
};

inline std::string bigEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// Signature and IHDR chunk of a w x h PNG.
inline std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(w, 4) +
           bigEndian(h, 4) + std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0, 4);
}

// Start of image, an APP0 segment, then a baseline frame header of w x h.
inline std::string jpegHeader(std::uint32_t w, std::uint32_t h) {
    std::string app0 =
        "\xFF\xE0" + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    std::string sof = "\xFF\xC0" + bigEndian(11, 2) + "\x08" + bigEndian(h, 2) + bigEndian(w, 2) +
                      std::string("\x01\x01\x11\x00", 4);
    return "\xFF\xD8" + app0 + sof + "\xFF\xD9";
}

}  // namespace eng::test
