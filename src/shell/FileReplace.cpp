/*
 * Replaces a file by writing a temporary one beside it and renaming that over the path, so a
 * reader finds the old or the new contents, not a mixture. A failure at any step removes the
 * temporary and leaves the old file in place.
 */
#include "shell/FileReplace.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // An interrupted call wrote nothing, so the same rest is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked for; the next round goes on behind them.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, mode_t modeIfNew) {
    mode_t mode = modeIfNew;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    // Being in the same folder keeps both names on one file system, which rename needs.
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp opens the file to its owner alone, hence the explicit mode. The sync comes before
    // the rename, so the path does not come to name data that is not yet on disk.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The close stands first in the expression so that it also runs after a failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}
