/*
 * Maps whole files for reading, or a given number of bytes for reading and writing, and reports
 * which step failed with its error code. Both ways open and check the file, then hand the
 * descriptor to MapOpened, which closes it on failure or stores it in the MappedFile on success.
 * FlushMapped and Unmap then work from that record.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

// The view of an empty file: mmap refuses length 0, yet the file opened fine.
static uint8_t g_emptyView[1];

static MapResult Failure(MapStep step, int error) {
    MapResult r;
    r.failed = step;
    r.error = error;
    r.outOfMemory = error == ENOMEM;
    return r;
}

static MapResult MapOpened(int fd, uint64_t size, int protection, MappedFile& file) {
    uint8_t* view = g_emptyView;
    if (size > 0) {
        // MAP_SHARED makes writes through the view reach the file.
        void* p = ::mmap(nullptr, size, protection, MAP_SHARED, fd, 0);
        if (p == MAP_FAILED) {
            // Saved at once, because close may overwrite errno.
            int error = errno;
            ::close(fd);
            return Failure(MapStep::Map, error);
        }
        view = static_cast<uint8_t*>(p);
    }
    // Filled in only on success; after a failure the caller's record is as before.
    file.handle = fd;
    file.view = view;
    file.size = size;
    return MapResult{};
}

MapResult MapReadOnly(const std::string& path, MappedFile& file) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure(MapStep::Open, errno);
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    // Opening a directory for reading succeeds, so it is turned away here with EISDIR.
    if (error != 0) {
        ::close(fd);
        return Failure(MapStep::Open, error);
    }
    return MapOpened(fd, static_cast<uint64_t>(st.st_size), PROT_READ, file);
}

MapResult MapReadWrite(const std::string& path, uint64_t size, MappedFile& file) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(MapStep::Open, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int error = errno;
        ::close(fd);
        return Failure(MapStep::Open, error);
    }
    uint64_t have = static_cast<uint64_t>(st.st_size);
    // A file of 1000 bytes asked for as 4096 grows by 3096; a longer one is not cut, only its
    // first size bytes are mapped.
    if (have < size) {
        // Reserves disk space for the added part, so a full disk shows up here and not as a signal
        // on a later write. The error is returned, not put in errno.
        int error =
            ::posix_fallocate(fd, static_cast<off_t>(have), static_cast<off_t>(size - have));
        if (error != 0) {
            ::close(fd);
            return Failure(MapStep::Map, error);
        }
    }
    return MapOpened(fd, size, PROT_READ | PROT_WRITE, file);
}

bool FlushMapped(const MappedFile& file) {
    // An empty file's view was not made by mmap, so there is nothing to write out.
    if (file.handle < 0 || file.size == 0) return true;
    return ::msync(file.view, file.size, MS_SYNC) == 0;
}

void Unmap(MappedFile& file) {
    if (file.handle < 0) return;
    // g_emptyView is static storage and must not go to munmap, but the descriptor still needs
    // closing.
    if (file.size > 0) ::munmap(file.view, file.size);
    ::close(file.handle);
    file = MappedFile{};
}

}  // namespace platform
