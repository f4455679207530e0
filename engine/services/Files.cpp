/*
 * Keeps the writable directory and the list of asset roots, and turns asset names into real files.
 * Reading and existence checks both go through resolveAsset, which checks the name's form first
 * and then tries the roots in order, so the first root that has the file wins. moveAside works on
 * plain paths and does not consult the roots.
 */
#include "engine/services/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
std::string& writableDir() {
    static std::string dir = "./";
    return dir;
}
std::vector<std::string>& roots() {
    static std::vector<std::string> r;
    return r;
}

// The file the name stands for under the root, after every link, when that is a regular file
// inside the root (itself after links): a link never leads an asset name out of its root.
std::optional<std::string> fileInside(const std::string& root, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    const fs::path real = fs::canonical(fs::path(root) / name, ec);
    if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
    // Compares whole path components, not characters: with root /data/art, the file /data/art2/x
    // differs at "art2" and is refused, though its text starts with the root's.
    if (std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end()).first !=
        realRoot.end())
        return std::nullopt;
    return real.string();
}
}  // namespace

const std::string& Files::writablePath() {
    return writableDir();
}

void Files::setWritablePath(const std::string& dir) {
    // Made absolute so that a later change of working directory does not move it, and ended with a
    // slash so that a file name can be appended directly.
    std::string abs = std::filesystem::absolute(dir).lexically_normal().string();
    if (abs.empty() || abs.back() != '/') abs += '/';
    writableDir() = abs;
}

void Files::setAssetRoots(std::vector<std::string> newRoots) {
    roots() = std::move(newRoots);
}

const std::vector<std::string>& Files::assetRoots() {
    return roots();
}

bool Files::isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Only a whole component equal to ".." is refused: "a/../b" fails, while "a..b" passes.
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Files::resolveAsset(const std::string& name) {
    if (!isSafeAssetName(name)) return std::nullopt;
    for (const std::string& root : roots())
        if (auto file = fileInside(root, name)) return file;
    return std::nullopt;
}

bool Files::assetExists(const std::string& name) {
    return resolveAsset(name).has_value();
}

std::optional<std::string> Files::readAsset(const std::string& name) {
    auto path = resolveAsset(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    // An empty file comes back as an empty string, which callers can tell from the nothing
    // returned for a missing one.
    buf << in.rdbuf();
    return buf.str();
}

std::string Files::moveAside(const std::string& path) {
    auto exists = [](const std::string& p) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as existing and its name
        // is not taken for a free one. Any error other than not found counts as existing too.
        return std::filesystem::symlink_status(p, ec).type() !=
               std::filesystem::file_type::not_found;
    };
    if (!exists(path)) return {};
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!exists(aside)) break;
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    // These are the suffixes SQLite gives its side files; they take the same number as the main
    // file so the set stays together. A failure here is ignored, since the main file has already
    // moved.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        if (exists(path + companion))
            std::filesystem::rename(path + companion, aside + companion, ec);
    return aside;
}

}  // namespace eng
