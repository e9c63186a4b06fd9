/*
 * Joins paths, finds files whose spelling differs in case from the name asked for, and replaces a
 * file's contents in one step. The lookup walks the name component by component, each matched in
 * the folder found so far. Replacing writes a temporary file beside the target and renames it over
 * the target only when every earlier step succeeded.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

std::string JoinPath(const std::string& folder, const std::string& name) {
    // Adding a slash to an empty folder would turn a relative name into one from the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The entry of folder whose name equals component without regard to case; an exact match wins.
static bool FindEntryNoCase(const std::string& folder, const std::string& component,
                            std::string& found) {
    std::string exact = JoinPath(folder, component);
    struct stat st;
    if (::stat(exact.empty() ? "." : exact.c_str(), &st) == 0) {
        found = component;
        return true;
    }
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool ok = false;
    // Without an exact match, the first fitting entry in directory order is taken.
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, component.c_str()) == 0) {
            found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    // A name that is already a whole path is searched from the root, not the current folder.
    std::string path = (folder.empty() && !name.empty() && name[0] == '/') ? "/" : folder;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string component =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Doubled or trailing slashes give empty components: "a//b" is searched as "a", then "b".
        if (!component.empty()) {
            std::string found;
            // One miss drops the matches so far and returns the path as the caller spelled it.
            if (!FindEntryNoCase(path, component, found)) return JoinPath(folder, name);
            path = JoinPath(path, found);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return path;
}

static bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes; the loop goes on from there.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, uint32_t modeIfNew) {
    mode_t mode = static_cast<mode_t>(modeIfNew);
    struct stat st;
    // An existing file keeps its permission bits, and modeIfNew is then ignored.
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner only, hence the fchmod. The fsync comes before the
    // rename so that the name never points to data not yet written out.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace platform
