// File lookup for the whole game: the writable directory (database, settings) and the ordered
// asset roots that pictures, fonts, sheets, skeletons and sounds are read from.
// Asset names are relative and may never climb out of their root, by ".." or by a link.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Files {
  public:
    // Absolute, ending in '/', so a file name appends directly ("db.db").
    static const std::string& writablePath();
    static void setWritablePath(const std::string& dir);

    static void setAssetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& assetRoots();

    // True when the name is a plain relative asset name: no absolute path, no "..", no
    // backslash, no NUL, not empty.
    static bool isSafeAssetName(const std::string& name);
    // Full path, after links, of the first root that holds the asset, or nothing: unsafe names
    // never resolve, nor do names whose links lead out of the root.
    static std::optional<std::string> resolveAsset(const std::string& name);
    static bool assetExists(const std::string& name);
    // Whole content of an asset, or nothing when it is missing or unsafe.
    static std::optional<std::string> readAsset(const std::string& name);

    // Renames a damaged file to the first free "<path>.corrupt-N", keeping its bytes, and gives
    // the new name; empty when there is no such file or it could not be renamed. The log and
    // journal SQLite may keep beside a database file ("-wal", "-shm", "-journal") go with it
    // under the new name: left behind, they would be taken for those of a new file in its place.
    static std::string moveAside(const std::string& path);
};

}  // namespace eng
